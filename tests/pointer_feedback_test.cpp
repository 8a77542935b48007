// How the buttons of the game window answer the pointer: lit under it, sunk
// while pressed, back on release and before their click acts, put to rest by
// the bare window; and the emblem that a click sends away. Input goes through
// the window's own routing, at the pixels where the controls lie.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/hra_fixture.h"

namespace zk::testing {
namespace {

constexpr Pixel kBareWindow{300, 300};      // nothing lies there
constexpr Pixel kLifelinePanelGap{30, 58};  // the panel between the 50:50 and phone ovals

constexpr const char* kButtons[] = {"a", "b", "c", "d", "napo50", "napotel", "napopub", "nvhrpic", "kon"};
constexpr const char* kAnswerTexts[] = {"aa", "bb", "cc", "dd"};
constexpr int kMarkerTop = 1234;  // a text height no handler ever writes

class PointerFeedback : public StartedGameFixture {
 protected:
  Control& named(const std::string& name) {
    Control* c = form.find(name);
    if (!c) throw std::logic_error("no control " + name);
    return *c;
  }
  void moveTo(Pixel p) { form.pointerMove(p.x, p.y); }
  void moveOnto(const Control& c) {
    const Pixel p = centreOf(c);
    ASSERT_EQ(form.controlAt(p.x, p.y), &c) << c.name() << " must take the pointer there";
    moveTo(p);
  }
  // Every button takes the pointer at once. In play New game closes before
  // the answers open, so the answers are opened here; the intro opens the
  // lifelines.
  void everyButtonLive() {
    ticks(101);
    for (const char* name : kButtons) named(name).Enabled = true;
  }
  // Each button shows a picture of its own size that no handler would give it,
  // and each answer text stands at a height no handler writes, so that any
  // change a handler makes shows and anything it leaves alone can be told.
  void markEverything() {
    markers.clear();
    for (const char* name : kButtons) {
      Control& button = named(name);
      auto image = std::make_shared<Image>();
      image->width = button.Width / kTwipsPerPixel;
      image->height = button.Height / kTwipsPerPixel;
      image->argb.assign(std::size_t(image->width * image->height), 0xFF00FF00);
      markers[name] = image;
      button.Picture = Picture(image);
    }
    for (const char* name : kAnswerTexts) named(name).Top = kMarkerTop;
  }
  std::map<std::string, Picture> markers;
};

// ---- hovering ------------------------------------------------------------------

struct HoverCase {
  const char* button;
  const char* litBy;  // the source whose picture it takes
  std::vector<std::string> cleared;
  const char* text;  // its answer text, raised to its lit height
  int textTop;
};

TEST_F(PointerFeedback, EachHoverLightsItsButtonClearsOnlyItsNeighboursAndRaisesOnlyItsText) {
  const std::vector<HoverCase> table{
      {"a", "oa", {"c"}, "aa", 5990},
      {"b", "ob", {"d"}, "bb", 6000},
      {"c", "oc", {"a", "d"}, "cc", 6420},
      {"d", "od", {"b", "c"}, "dd", 6420},
      {"napo50", "o50", {"napotel"}, nullptr, 0},
      {"napotel", "otel", {"napo50", "napopub"}, nullptr, 0},
      {"napopub", "opub", {"napotel"}, nullptr, 0},
      {"nvhrpic", "onh2", {}, nullptr, 0},
      {"kon", "okon2", {}, nullptr, 0},
  };
  everyButtonLive();
  ASSERT_EQ(form.onic.Picture.get(), nullptr) << "onic is the empty picture";
  for (const HoverCase& row : table) {
    SCOPED_TRACE(row.button);
    markEverything();
    ASSERT_NE(named(row.litBy).Picture.get(), nullptr);
    ASSERT_NO_FATAL_FAILURE(moveOnto(named(row.button)));

    for (const char* name : kButtons) {
      const Picture shown = named(name).Picture;
      if (name == std::string(row.button)) EXPECT_EQ(shown, named(row.litBy).Picture.get()) << name << " lit";
      else if (std::find(row.cleared.begin(), row.cleared.end(), name) != row.cleared.end())
        EXPECT_EQ(shown, form.onic.Picture.get()) << name << " cleared";
      else EXPECT_EQ(shown, markers[name]) << name << " not touched";
    }
    for (const char* name : kAnswerTexts) {
      const bool raised = row.text && name == std::string(row.text);
      EXPECT_EQ(named(name).Top.get(), raised ? row.textTop : kMarkerTop) << name;
    }
  }
}

struct PassCase {
  const char* from;
  const char* to;
  bool fromStaysLit;
};

TEST_F(PointerFeedback, MovingDirectlyFromOneButtonToAnotherClearsOnlyTheNewOnesNeighbours) {
  // clang-format off
  const std::vector<PassCase> table{
      {"a", "b", true},           {"b", "a", true},
      {"c", "d", false},          {"d", "c", false},
      {"a", "c", false},          {"b", "d", false},
      {"napo50", "napopub", true}, {"napopub", "napo50", true},
      {"napo50", "napotel", false}, {"napotel", "napopub", false},
      // Answers and lifelines never clear each other.
      {"a", "napo50", true},      {"napo50", "d", true},
  };
  // clang-format on
  everyButtonLive();
  const std::map<std::string, std::string> litBy{
      {"a", "oa"}, {"b", "ob"}, {"c", "oc"}, {"d", "od"}, {"napo50", "o50"}, {"napotel", "otel"}, {"napopub", "opub"}};
  for (const PassCase& row : table) {
    SCOPED_TRACE(std::string(row.from) + " to " + row.to);
    moveTo(kBareWindow);
    ASSERT_NO_FATAL_FAILURE(moveOnto(named(row.from)));
    ASSERT_NO_FATAL_FAILURE(moveOnto(named(row.to)));
    EXPECT_EQ(named(row.to).Picture.get(), named(litBy.at(row.to)).Picture.get());
    EXPECT_EQ(named(row.from).Picture.get(), row.fromStaysLit ? named(litBy.at(row.from)).Picture.get() : nullptr);
  }
}

TEST_F(PointerFeedback, TheBareWindowPutsEveryButtonAndTextToRest) {
  // At start the lettering shows its resting picture, not the lit one. The
  // two are told apart by their pixels (the art must differ for a hover to
  // show at all), so a button that started lit, or art whose lit and resting
  // lettering were the same, fails here.
  struct Lettering {
    Control* button;
    Control* rest;
    Control* lit;
  };
  for (const Lettering& l :
       {Lettering{&form.nvhrpic, &form.onh, &form.onh2}, Lettering{&form.kon, &form.okon, &form.okon2}}) {
    SCOPED_TRACE(l.button->name());
    ASSERT_TRUE(l.button->Picture.get() && l.rest->Picture.get() && l.lit->Picture.get());
    ASSERT_NE(l.rest->Picture.get()->argb, l.lit->Picture.get()->argb) << "resting and lit lettering look alike";
    EXPECT_EQ(l.button->Picture.get()->argb, l.rest->Picture.get()->argb);
    EXPECT_NE(l.button->Picture.get()->argb, l.lit->Picture.get()->argb);
  }
  everyButtonLive();
  markEverything();

  // The lifeline panel takes the pointer itself and puts nothing to rest.
  ASSERT_EQ(form.controlAt(kLifelinePanelGap.x, kLifelinePanelGap.y), &form.lognap);
  moveTo(kLifelinePanelGap);
  for (const char* name : kButtons) EXPECT_EQ(named(name).Picture.get(), markers[name]) << name;

  ASSERT_EQ(form.controlAt(kBareWindow.x, kBareWindow.y), nullptr);
  moveTo(kBareWindow);
  for (const char* name : {"napo50", "napotel", "napopub", "a", "b", "c", "d"})
    EXPECT_EQ(named(name).Picture.get(), nullptr) << name;
  // From the markers (each a picture of its own) back to the resting
  // lettering, not to the lit one nor left as it was.
  EXPECT_EQ(form.nvhrpic.Picture.get(), form.onh.Picture.get());
  EXPECT_NE(form.nvhrpic.Picture.get(), form.onh2.Picture.get());
  EXPECT_EQ(form.kon.Picture.get(), form.okon.Picture.get());
  EXPECT_NE(form.kon.Picture.get(), form.okon2.Picture.get());
  EXPECT_EQ(form.aa.Top.get(), 6000);
  EXPECT_EQ(form.bb.Top.get(), 6010);
  EXPECT_EQ(form.cc.Top.get(), 6440);
  EXPECT_EQ(form.dd.Top.get(), 6440);
}

// ---- pressing and releasing ---------------------------------------------------------

struct PressCase {
  const char* button;
  int pressedLeft, pressedTop, restLeft, restTop;
  const char* text;  // an answer's text: lit, pressed and released heights
  int litTextTop, pressedTextTop, releasedTextTop;
};

TEST_F(PointerFeedback, APressedButtonSinksAndComesBackOnReleaseAnywhere) {
  const std::vector<PressCase> table{
      {"a", 2490, 5940, 2490, 5930, "aa", 5990, 6000, 6000}, {"b", 5430, 5950, 5430, 5940, "bb", 6000, 6010, 6000},
      {"c", 3050, 6370, 3050, 6360, "cc", 6420, 6440, 6440}, {"d", 4870, 6370, 4870, 6360, "dd", 6420, 6440, 6440},
      {"napo50", 60, 390, 40, 370, nullptr, 0, 0, 0},        {"napotel", 60, 990, 40, 970, nullptr, 0, 0, 0},
      {"napopub", 60, 1590, 40, 1570, nullptr, 0, 0, 0},     {"nvhrpic", 130, 6970, 120, 6960, nullptr, 0, 0, 0},
      {"kon", 1690, 6970, 1680, 6960, nullptr, 0, 0, 0},
  };
  everyButtonLive();
  int clicks = 0;
  for (const char* name : kButtons) named(name).Click = [&clicks] { ++clicks; };

  for (const PressCase& row : table) {
    SCOPED_TRACE(row.button);
    Control& button = named(row.button);
    const Pixel p = centreOf(button);
    ASSERT_NO_FATAL_FAILURE(moveOnto(button));
    if (row.text) {
      EXPECT_EQ(named(row.text).Top.get(), row.litTextTop) << "lit";
    }

    form.pointerDown(p.x, p.y);
    EXPECT_EQ(button.Left.get(), row.pressedLeft);
    EXPECT_EQ(button.Top.get(), row.pressedTop);
    if (row.text) {
      EXPECT_EQ(named(row.text).Top.get(), row.pressedTextTop) << "pressed";
    }

    // Dragged off and released over the bare window: back in place, no click.
    moveTo(kBareWindow);
    form.pointerUp(kBareWindow.x, kBareWindow.y);
    EXPECT_EQ(button.Left.get(), row.restLeft);
    EXPECT_EQ(button.Top.get(), row.restTop);
    if (row.text) {
      EXPECT_EQ(named(row.text).Top.get(), row.releasedTextTop) << "released";
    }
    moveTo(kBareWindow);
  }
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerFeedback, AClickActsWithItsButtonAlreadyBackInPlace) {
  ticks(101);
  std::vector<std::string> events;
  // Wraps the handlers of a button: notes each event, and where the button
  // (and its answer text) stands when the click runs, then does the real work.
  auto watch = [&](Control& button, Control* text) {
    auto note = [&events, &button](std::function<void()>& handler, const char* what) {
      handler = [&events, &button, what, real = handler] {
        events.push_back(button.name() + "." + what);
        if (real) real();
      };
    };
    note(button.MouseDown, "down");
    note(button.MouseUp, "up");
    button.Click = [&events, &button, text, real = button.Click] {
      events.push_back(button.name() + ".click at " + std::to_string(button.Left) + "," + std::to_string(button.Top) +
                       (text ? " text " + std::to_string(text->Top) : ""));
      if (real) real();
    };
  };
  watch(form.nvhrpic, nullptr);
  watch(form.b, &form.bb);
  watch(form.napo50, nullptr);
  watch(form.kon, nullptr);

  scriptFirstQuestion('B');
  click(form.nvhrpic);
  ASSERT_EQ(form.bb.Tag.get(), "ano");
  click(form.napo50);
  ASSERT_TRUE(form.b.Enabled.get()) << "50:50 leaves the right answer";
  click(form.b);
  click(form.kon);

  EXPECT_EQ(events, (std::vector<std::string>{"nvhrpic.down", "nvhrpic.up", "nvhrpic.click at 120,6960", "napo50.down",
                                              "napo50.up", "napo50.click at 40,370", "b.down", "b.up",
                                              "b.click at 5430,5940 text 6000", "kon.down", "kon.up",
                                              "kon.click at 1680,6960"}));
  EXPECT_TRUE(form.unloaded()) << "End did its real work";
}

// ---- disabled buttons ---------------------------------------------------------------

TEST_F(PointerFeedback, DisabledAnswersPassTheirMovesToTheWindow) {
  ticks(101);
  // Before New game the answers are closed: the pointer over one is over the window.
  ASSERT_NO_FATAL_FAILURE(moveOnto(form.napo50));
  ASSERT_EQ(form.napo50.Picture.get(), form.o50.Picture.get());
  const Pixel overB = centreOf(form.b);
  EXPECT_EQ(form.controlAt(overB.x, overB.y), nullptr);
  moveTo(overB);
  EXPECT_EQ(form.b.Picture.get(), nullptr) << "a closed answer does not light";
  EXPECT_EQ(form.napo50.Picture.get(), nullptr) << "the window put the lifeline to rest";

  // A used lifeline keeps its lit look; over it the pointer is on the panel beneath.
  click(form.napo50);
  ASSERT_FALSE(form.napo50.Enabled.get());
  EXPECT_EQ(form.napo50.Picture.get(), form.o50.Picture.get()) << "disabled while lit, still lit";
  const Pixel overUsed = centreOf(form.napo50);
  EXPECT_EQ(form.controlAt(overUsed.x, overUsed.y), &form.lognap);
  moveTo(overUsed);
  EXPECT_EQ(form.napo50.Picture.get(), form.o50.Picture.get());
  moveTo(kBareWindow);
  EXPECT_EQ(form.napo50.Picture.get(), nullptr);
}

// ---- the emblem -------------------------------------------------------------------

TEST_F(PointerFeedback, ClickingTheEmblemHidesItForGoodWhileTheTickerKeepsMovingIt) {
  ticks(10);  // still sliding in from the bottom right corner
  ASSERT_EQ(form.ko.Caption.get(), "ano");
  const Pixel onEmblem{600, 475};
  ASSERT_EQ(form.controlAt(onEmblem.x, onEmblem.y), &form.log);

  form.pointerDown(onEmblem.x, onEmblem.y);
  form.pointerUp(onEmblem.x, onEmblem.y);
  EXPECT_FALSE(form.log.Visible.get());

  const int left = form.log.Left, top = form.log.Top;
  ticks(10);
  EXPECT_EQ(form.log.Left.get(), left - 150) << "the hidden emblem slides on";
  EXPECT_EQ(form.log.Top.get(), top - 150);
  ticks(200);
  EXPECT_EQ(form.ko.Caption.get(), "") << "and arrives";
  EXPECT_FALSE(form.log.Visible.get());
  const Pixel arrived = centreOf(form.log);
  EXPECT_NE(form.controlAt(arrived.x, arrived.y), &form.log) << "a hidden emblem takes no pointer";
}

}  // namespace
}  // namespace zk::testing
