// The toolkit: geometry in twips, pictures, stacking, pointer routing and timers.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/toolkit/form.h"

namespace zk {
namespace {

Picture solid(int w, int h) {
  auto image = std::make_shared<Image>();
  image->width = w;
  image->height = h;
  image->argb.assign(std::size_t(w) * std::size_t(h), 0xFF102030);
  return image;
}

Control& box(Form& f, const std::string& name, Kind kind, int left, int top, int width, int height) {
  Control& c = f.add(name, kind);
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  return c;
}

TEST(Twips, EveryTenTwipStepFromTheGridMovesOnePixelAndGridSizesStayExact) {
  // The pointer feedback moves a control by 10 twips and back: the player
  // must see that as one pixel wherever the control stands, above or left of
  // the window included.
  Form f("f");
  Control& c = box(f, "c", Kind::Image, 0, 0, 1530, 315);
  for (int k = -700; k <= 700; ++k) {
    c.Left = 15 * k;
    c.Top = 15 * k;
    const Control::Rect rest = c.pixelRect();
    ASSERT_EQ(rest.x0, k) << "a position on the grid is that pixel";
    for (int step : {10, -10}) {
      c.Left = 15 * k + step;
      c.Top = 15 * k + step;
      const Control::Rect moved = c.pixelRect();
      ASSERT_EQ(moved.x0 - rest.x0, step / 10) << "left " << 15 * k << " moved by " << step;
      ASSERT_EQ(moved.y0 - rest.y0, step / 10) << "top " << 15 * k << " moved by " << step;
      ASSERT_EQ(moved.x1 - moved.x0, 102) << "a width of 1530 twips is 102 pixels wherever it stands";
      ASSERT_EQ(moved.y1 - moved.y0, 21);
    }
  }
  // Off the grid: the nearest pixel, the same on both sides of zero.
  struct Case {
    int twips, pixels;
  };
  for (Case k : {Case{7, 0}, Case{8, 1}, Case{-7, 0}, Case{-8, -1}, Case{5930, 395}, Case{5940, 396}, Case{-35, -2},
                 Case{-6000, -400}}) {
    EXPECT_EQ(twipsToPixels(k.twips), k.pixels) << k.twips;
  }
}

TEST(Pictures, ImageTakesPictureSizeUnlessStretchedAndEmptyPictureKeepsSize) {
  Form f("f");
  Control& plain = box(f, "plain", Kind::Image, 0, 0, 3000, 3000);
  Control& stretched = box(f, "stretched", Kind::Image, 0, 0, 3000, 3000);
  stretched.Stretch = true;
  Control& empty = box(f, "empty", Kind::Image, 0, 0, 100, 100);

  plain.Picture = solid(20, 67);
  EXPECT_EQ(plain.Width, 300);
  EXPECT_EQ(plain.Height, 1005);
  stretched.Picture = solid(20, 67);
  EXPECT_EQ(stretched.Width, 3000);

  // Copying another image's picture shares it; copying an empty one empties.
  plain.Picture = stretched.Picture.get();
  EXPECT_EQ(plain.Picture.get(), stretched.Picture.get());
  plain.Picture = empty.Picture.get();
  EXPECT_EQ(plain.Picture.get(), nullptr);
  EXPECT_EQ(plain.Width, 300) << "the empty picture leaves the size alone";

  // A smaller size crops: the picture keeps its own size.
  plain.Picture = stretched.Picture.get();
  plain.Height = 700;
  EXPECT_EQ(plain.Picture.get()->height, 67);
  EXPECT_EQ(plain.pixelRect().y1, 47);  // 700 twips: 46 2/3 pixels
}

TEST(Dirty, OnlyRealVisibleChangesAskForADraw) {
  Form f("f");
  Control& shown = box(f, "shown", Kind::Label, 0, 0, 100, 100);
  Control& hidden = box(f, "hidden", Kind::Label, 0, 0, 100, 100);
  hidden.Visible = false;
  f.clearDirty();

  shown.Caption = "";
  shown.Left = 0;
  EXPECT_FALSE(f.dirty()) << "same value";
  shown.Tag = "ano";
  EXPECT_FALSE(f.dirty()) << "tags are never shown";
  hidden.Caption = "3";
  hidden.Top = 500;
  EXPECT_FALSE(f.dirty()) << "invisible";
  shown.Caption = "x";
  EXPECT_TRUE(f.dirty());
  f.clearDirty();
  hidden.Visible = true;
  EXPECT_TRUE(f.dirty());
}

TEST(Dirty, AMoveOwesWhereTheControlWasAndWhereItIsNow) {
  Form f("f");
  Control& moving = box(f, "moving", Kind::Image, 0, 0, 150, 150);      // 0..10 px
  Control& other = box(f, "other", Kind::Label, 3000, 3000, 150, 150);  // 200..210 px
  f.clearDirty();
  EXPECT_FALSE(f.fullRedraw());

  moving.Left = 1500;  // now 100..110 px: the old and the new place, apart
  other.Caption = "x";
  using R = Control::Rect;
  auto same = [](const R& a, const R& b) { return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1; };
  ASSERT_EQ(f.dirtyRects().size(), 3u);
  EXPECT_TRUE(same(f.dirtyRects()[0], R{0, 0, 10, 10}));
  EXPECT_TRUE(same(f.dirtyRects()[1], R{100, 0, 110, 10}));
  EXPECT_TRUE(same(f.dirtyRects()[2], R{200, 200, 210, 210}));

  // A small step overlaps its last place: the two merge into one rectangle.
  f.clearDirty();
  moving.Left = 1560;
  ASSERT_EQ(f.dirtyRects().size(), 1u);
  EXPECT_TRUE(same(f.dirtyRects()[0], R{100, 0, 114, 10}));
}

struct Log {
  std::vector<std::string> events;
  void bind(Control& c) {
    c.MouseMove = [this, &c] { events.push_back(c.name() + ".move"); };
    c.MouseDown = [this, &c] { events.push_back(c.name() + ".down"); };
    c.MouseUp = [this, &c] { events.push_back(c.name() + ".up"); };
    c.Click = [this, &c] { events.push_back(c.name() + ".click"); };
  }
};

TEST(Routing, TopmostLiveControlTakesInputElseTheWindow) {
  Form f("f");
  Log log;
  f.MouseMove = [&] { log.events.push_back("window.move"); };
  Control& top = box(f, "top", Kind::Image, 0, 0, 1500, 1500);          // 0..100 px
  Control& under = box(f, "under", Kind::Label, 750, 750, 1500, 1500);  // 50..150 px
  log.bind(top);
  log.bind(under);

  f.pointerMove(60, 60);    // both: the one listed first is on top
  f.pointerMove(120, 120);  // only under
  f.pointerMove(300, 300);  // nothing: the window
  top.Enabled = false;
  f.pointerMove(60, 60);  // disabled passes to the one beneath
  under.Visible = false;
  f.pointerMove(60, 60);  // invisible too, so the window
  EXPECT_EQ(log.events,
            (std::vector<std::string>{"top.move", "under.move", "window.move", "under.move", "window.move"}));
}

TEST(Routing, PressedControlGetsReleaseAnywhereAndClickOnlyOverIt) {
  Form f("f");
  Log log;
  Control& button = box(f, "button", Kind::Image, 0, 0, 1500, 1500);
  Control& other = box(f, "other", Kind::Image, 3000, 0, 1500, 1500);
  log.bind(button);
  log.bind(other);

  f.pointerDown(10, 10);
  f.pointerMove(250, 10);  // held: the pressed control keeps the pointer
  f.pointerUp(250, 10);    // released over another control: no click
  f.pointerDown(10, 10);
  f.pointerUp(20, 20);
  EXPECT_EQ(log.events, (std::vector<std::string>{"button.down", "button.move", "button.up", "button.down", "button.up",
                                                  "button.click"}));
}

TEST(Routing, PictureBoxesLieAboveImagesAndClipTheirChildren) {
  Form f("f");
  Log log;
  Control& pictureBox = box(f, "panel", Kind::PictureBox, 1500, 1500, 1500, 1500);  // 100..200 px
  Control& child = f.addChild(pictureBox, "child", Kind::Image);
  child.Left = 750;  // 150 px in the window, running past the box
  child.Top = 0;
  child.Width = 3000;
  child.Height = 1500;
  Control& image = box(f, "image", Kind::Image, 0, 0, 6000, 6000);  // listed after, but drawn and hit below
  log.bind(pictureBox);
  log.bind(child);
  log.bind(image);

  f.pointerMove(160, 110);  // the child
  f.pointerMove(120, 110);  // the box itself
  f.pointerMove(250, 110);  // child runs past the box here but is clipped: the image
  f.pointerMove(50, 50);    // the image
  EXPECT_EQ(log.events, (std::vector<std::string>{"child.move", "panel.move", "image.move", "image.move"}));
  EXPECT_EQ(child.pixelRect().x0, 150);
  EXPECT_EQ(child.pixelRect().y0, 100);
}

struct FakeClock {
  std::int64_t us = 0;
};

TEST(Timers, PaceAndNoDrift) {
  Form f("f");
  FakeClock clock;
  f.setClock([&] { return clock.us; });
  Control& fast = f.add("fast", Kind::Timer);
  Control& slow = f.add("slow", Kind::Timer);
  int fastTicks = 0, slowTicks = 0;
  fast.Timer = [&] { ++fastTicks; };
  slow.Timer = [&] { ++slowTicks; };
  fast.Interval = 1;
  slow.Interval = 1000;
  f.startTimers();
  EXPECT_EQ(f.nextDeadline(), kMinTimerPeriodUs);

  // Wake a little late every time, as a real loop does; the deadlines keep
  // their grid, so lateness never adds up.
  for (int i = 0; i < 64 * 10; ++i) {
    clock.us = f.nextDeadline() + 700;
    f.runTimers();
  }
  EXPECT_EQ(fastTicks, 640);
  EXPECT_EQ(slowTicks, 10);
  EXPECT_EQ(f.nextDeadline(), 641 * kMinTimerPeriodUs);
}

TEST(Timers, MissedPeriodsCollapseIntoOneEventOnTheSameGrid) {
  Form f("f");
  FakeClock clock;
  f.setClock([&] { return clock.us; });
  Control& t = f.add("t", Kind::Timer);
  int ticks = 0;
  t.Timer = [&] { ++ticks; };
  t.Interval = 1000;
  f.startTimers();
  clock.us = 3'500'000;  // held up for three and a half seconds
  f.runTimers();
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(f.nextDeadline(), 4'000'000);
  t.Enabled = false;
  EXPECT_EQ(f.nextDeadline(), -1);
  clock.us = 4'200'000;
  t.Enabled = true;  // a timer switched on starts a fresh period
  EXPECT_EQ(f.nextDeadline(), 5'200'000);
}

// A resting fast timer: its ticks are skipped while it rests, the loop is
// told to sleep to the first period at or after the rest's end, and when
// something wakes it early its ticks resume on the grid they always had.
TEST(Timers, RestingTimerSkipsTicksKeepsItsGridAndWakesAtTheRestsEnd) {
  Form f("f");
  FakeClock clock;
  f.setClock([&] { return clock.us; });
  Control& fast = f.add("fast", Kind::Timer);
  fast.Interval = 1;
  std::vector<std::int64_t> fired;
  fast.Timer = [&] { fired.push_back(clock.us); };
  std::int64_t restEnd = 0;  // 0: busy
  fast.RestsUntil = [&] { return restEnd; };
  f.startTimers();
  const std::int64_t p = kMinTimerPeriodUs;

  restEnd = 1'000'000;                  // at rest until the next whole second
  EXPECT_EQ(f.nextDeadline(), 64 * p);  // the grid point at 1 s exactly
  restEnd = 1'000'001;
  EXPECT_EQ(f.nextDeadline(), 65 * p);  // the first one after it
  // Woken by input at 0.3 s: no tick runs, and the deadline moves on along the grid.
  clock.us = 300'000;
  f.runTimers();
  EXPECT_TRUE(fired.empty());
  // Something starts moving: the next tick is the next grid point, within one period.
  restEnd = 0;
  EXPECT_EQ(f.nextDeadline(), 20 * p);
  clock.us = f.nextDeadline();
  f.runTimers();
  EXPECT_EQ(fired, (std::vector<std::int64_t>{20 * p}));
  // A rest already over counts as busy.
  restEnd = 1;
  clock.us = f.nextDeadline();
  f.runTimers();
  EXPECT_EQ(fired.size(), 2u);
  // At rest for good: no deadline at all, so the loop waits for input only.
  restEnd = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(f.nextDeadline(), -1);
  // A slower timer beside it still wakes the loop.
  Control& slow = f.add("slow", Kind::Timer);
  slow.Interval = 1000;
  EXPECT_EQ(f.nextDeadline(), clock.us + 1'000'000);
}

TEST(Keyboard, TabMovesFocusSpaceTogglesEnterPressesTheFocusedButtonOrTheDefault) {
  Form f("f");
  Control& check = box(f, "check", Kind::CheckBox, 0, 0, 255, 255);
  Control& ok = box(f, "ok", Kind::Button, 0, 500, 1000, 255);
  Control& cancel = box(f, "cancel", Kind::Button, 0, 1000, 1000, 255);
  std::vector<std::string> clicks;
  ok.Click = [&] { clicks.push_back("ok"); };
  cancel.Click = [&] { clicks.push_back("cancel"); };
  f.defaultButton = &ok;
  f.cancelButton = &cancel;

  f.key(Key::Tab);
  EXPECT_EQ(f.focused(), &check);
  f.key(Key::Space);
  EXPECT_EQ(check.Value, 1);
  f.key(Key::Enter);  // a check box has the focus: Enter is the default button's
  f.key(Key::ShiftTab);
  EXPECT_EQ(f.focused(), &cancel);
  f.key(Key::Enter);  // the focused button, never the default behind it
  f.key(Key::Escape);
  EXPECT_EQ(clicks, (std::vector<std::string>{"ok", "cancel", "cancel"}));
  f.pointerDown(5, 5);
  f.pointerUp(5, 5);
  EXPECT_EQ(check.Value, 0) << "a click toggles a check box";
}

TEST(Pointer, TheSecondPressOfADoubleClickNeitherPressesNorClicks) {
  Form f("f");
  Control& plate = box(f, "plate", Kind::Image, 0, 0, 1500, 300);
  std::vector<std::string> events;
  plate.MouseDown = [&] { events.push_back("down"); };
  plate.MouseUp = [&] { events.push_back("up"); };
  plate.Click = [&] { events.push_back("click"); };
  f.pointerDown(5, 5);
  f.pointerUp(5, 5);
  f.pointerDown(5, 5, true);
  f.pointerUp(5, 5);
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click", "up"}));
  events.clear();
  f.pointerDown(5, 5);  // a later press is a click again
  f.pointerUp(5, 5);
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"}));

  // Quick presses on two controls are a click on each.
  Control& other = box(f, "other", Kind::Image, 0, 600, 1500, 300);
  other.Click = [&] { events.push_back("other click"); };
  events.clear();
  f.pointerDown(5, 45, true);
  f.pointerUp(5, 45);
  EXPECT_EQ(events, (std::vector<std::string>{"other click"}));

  // A key between the two presses (Enter closing a message, a shortcut)
  // makes the second a click of its own.
  for (auto between :
       {std::function<void()>([&] { f.key(Key::Enter); }), std::function<void()>([&] { f.shortcutDown('x'); })}) {
    f.pointerDown(5, 5);
    f.pointerUp(5, 5);
    between();
    events.clear();
    f.pointerDown(5, 5, true);
    f.pointerUp(5, 5);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"}));
  }
}

}  // namespace
}  // namespace zk
