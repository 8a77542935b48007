// The game window as the painter really draws it, into memory through SDL's
// software renderer: the lit rung of the ladder, the answer plates, picture
// boxes and labels that keep their drawing inside their rectangles, a window
// larger than the background, and the two kinds of poll bar.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/sdl/fonts.h"
#include "platform/sdl/painter.h"
#include "tests/hra_fixture.h"

namespace zk {
namespace {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& o, Rgb c) { return o << "(" << c.r << "," << c.g << "," << c.b << ")"; }

Rgb fromColour(Color c) { return {int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)}; }
Rgb fromArgb(std::uint32_t p) { return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)}; }
Rgb pictureAt(const Image& image, int x, int y) {
  return fromArgb(image.argb[std::size_t(y) * std::size_t(image.width) + std::size_t(x)]);
}

const Rgb kNavy = fromColour(colour::navy);
const Rgb kBrightBlue = fromColour(colour::brightBlue);
const Rgb kDeepBlue = fromColour(colour::deepBlue);

// One drawn frame of the window.
struct Shot {
  int width = 0, height = 0;
  std::vector<std::uint32_t> argb;
  Rgb at(int x, int y) const { return fromArgb(argb[std::size_t(y) * std::size_t(width) + std::size_t(x)]); }
};

// Pixels of a rectangle that differ between two frames of the same size.
int differences(const Shot& a, const Shot& b, Control::Rect r) {
  int n = 0;
  for (int y = std::max(0, r.y0); y < std::min(a.height, r.y1); ++y)
    for (int x = std::max(0, r.x0); x < std::min(a.width, r.x1); ++x) n += !(a.at(x, y) == b.at(x, y));
  return n;
}

// Pixels outside a rectangle that differ between two frames.
int differencesOutside(const Shot& a, const Shot& b, Control::Rect r) {
  int n = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) n += !r.contains(x, y) && !(a.at(x, y) == b.at(x, y));
  return n;
}

class Render : public testing::HraFixture {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    ASSERT_TRUE(sdl::fontFileFor(form.otaz.Font)) << "no Liberation Sans or DejaVu Sans installed";
    // As the game window does: auto-sized labels are measured with the real fonts.
    form.setMeasure([this](const Font& f, const std::string& text) { return fonts->measure(f, text); });
  }
  void TearDown() override {
    fonts.reset();
    TTF_Quit();
  }

  // scale: the form drawn that many times larger (the window's size times it).
  Shot paint(int width = 640, int height = 480, int scale = 1) {
    width *= scale;
    height *= scale;
    Shot shot{width, height, {}};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    EXPECT_NE(renderer, nullptr) << SDL_GetError();
    if (renderer) {
      {
        sdl::Painter painter(renderer);
        if (scale > 1) painter.setView(sdl::fitView(640, 480, width, height));
        painter.paint(form, width, height);
        SDL_RenderFlush(renderer);
      }
      for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(surface->pixels) +
                                                                 std::ptrdiff_t(y) * surface->pitch);
        shot.argb.insert(shot.argb.end(), row, row + width);
      }
      SDL_DestroyRenderer(renderer);
    }
    if (surface) SDL_FreeSurface(surface);
    return shot;
  }

  std::unique_ptr<sdl::FontCache> fonts = std::make_unique<sdl::FontCache>();
};

TEST_F(Render, HighlightedRungIsBrightBlueWithDeepBlueTextAndTheOthersAreNot) {
  form.penizebar.Top = 0;
  const Shot shot = paint();
  EXPECT_EQ(shot.at(468 + 130, 281), kBrightBlue);

  // Every pixel of the lit rung is the back colour, the text colour or a
  // blend of the two: nothing of the ladder picture shows through.
  Control::Rect rung = form.rungs[1]->pixelRect();
  rung.x1 = std::min(rung.x1, form.penizebar.pixelRect().x1);
  const auto near = [](Rgb p, Rgb q) {
    return std::abs(p.r - q.r) <= 3 && std::abs(p.g - q.g) <= 3 && std::abs(p.b - q.b) <= 3;
  };
  int back = 0, text = 0, other = 0;
  for (int y = rung.y0; y < rung.y1; ++y) {
    for (int x = rung.x0; x < rung.x1; ++x) {
      const Rgb p = shot.at(x, y);
      // How far the pixel lies from the back colour towards the text colour.
      const double t = double(kBrightBlue.g - p.g) / double(kBrightBlue.g - kDeepBlue.g);
      const Rgb onTheWay{int(std::lround(kBrightBlue.r + t * (kDeepBlue.r - kBrightBlue.r))), p.g,
                         int(std::lround(kBrightBlue.b + t * (kDeepBlue.b - kBrightBlue.b)))};
      if (p == kBrightBlue) {
        ++back;
      } else if (near(p, kDeepBlue)) {
        ++text;
      } else if (t < 0 || t > 1 || !near(p, onTheWay)) {
        ++other;
        ADD_FAILURE() << "rung 1 at (" << x << "," << y << ") is " << p;
      }
    }
  }
  const int area = (rung.x1 - rung.x0) * (rung.y1 - rung.y0);
  EXPECT_GT(back, area / 2);
  EXPECT_GE(text, 8) << "the amount is not drawn in deep blue";
  EXPECT_EQ(other, 0);

  // Rung 2 stands on the ladder picture, not on a bright-blue fill.
  const Control::Rect second = form.rungs[2]->pixelRect();
  int secondBack = 0;
  for (int y = second.y0; y < second.y1; ++y)
    for (int x = second.x0; x < std::min(second.x1, 640); ++x) secondBack += shot.at(x, y) == kBrightBlue;
  EXPECT_LT(secondBack, area / 2);
}

TEST_F(Render, AnswerImageShowsThePlateOfTheBackgroundAtRestAndItsLitPictureWhenLit) {
  const Control::Rect r = form.a.pixelRect();
  const Image& background = *form.Picture;
  const Shot rest = paint();
  int unlike = 0, plate = 0;
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0; x < r.x1; ++x) {
      unlike += !(rest.at(x, y) == pictureAt(background, x, y));
      plate += !(rest.at(x, y) == kNavy);
    }
  EXPECT_EQ(unlike, 0) << "the background does not show through the empty answer image";
  EXPECT_GT(plate, (r.x1 - r.x0) * (r.y1 - r.y0) / 2) << "no plate under answer A";

  form.a.Picture = form.oa.Picture;
  const Image& lit = *form.oa.Picture.get();
  const Shot shot = paint();
  unlike = 0;
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0; x < r.x1; ++x) unlike += !(shot.at(x, y) == pictureAt(lit, x - r.x0, y - r.y0));
  EXPECT_EQ(unlike, 0) << "answer A does not show the lit plate pixel for pixel";
  EXPECT_GT(differences(rest, shot, r), 0) << "the lit plate looks like the unlit one";
}

TEST_F(Render, PictureBoxKeepsItsChildrenInside) {
  form.nappub.Top = 0;
  const Shot without = paint();
  form.nappub.Visible = true;
  const Shot normal = paint();
  // Children that run out of the panel at the bottom, the left and the right.
  form.sloupb.Height = 3000;
  form.sloupa.Left = -600;
  form.sl4.Left = 2600;
  const Shot overflowing = paint();

  const Control::Rect box = form.nappub.pixelRect();
  EXPECT_EQ(differencesOutside(without, normal, box), 0);
  EXPECT_EQ(differencesOutside(without, overflowing, box), 0) << "a child of the audience panel is drawn outside it";
  // Inside, the lengthened bar is drawn down to the panel's edge.
  const Control::Rect bar = form.sloupb.pixelRect();
  const Control::Rect belowBar{bar.x0, twipsToPixels(form.nappub.Top + 210 + 1000), bar.x1, box.y1};
  EXPECT_GT(differences(normal, overflowing, belowBar), 0);
}

TEST_F(Render, LabelTextNeverLeavesTheLabel) {
  const std::string longText =
      "Která řeka protéká Českými Budějovicemi, Prahou, Mělníkem, Ústím nad Labem a Děčínem, a kam nakonec ústí?";
  struct Case {
    Control* label;
    int alignment;
  };
  for (Case c :
       {Case{&form.otaz, 2}, Case{&form.otaz, 0}, Case{&form.otaz, 1}, Case{&form.datcas, 1}, Case{&form.aa, 2}}) {
    SCOPED_TRACE(c.label->name() + " aligned " + std::to_string(c.alignment));
    const int oldAlignment = c.label->Alignment;
    c.label->Alignment = c.alignment;
    c.label->Caption = "";
    const Shot empty = paint();
    c.label->Caption = longText;
    const Shot full = paint();
    const Control::Rect r = c.label->pixelRect();
    EXPECT_GT(differences(empty, full, r), 0) << "the text is not drawn at all";
    EXPECT_EQ(differencesOutside(empty, full, r), 0);
    // The pixels just beside the label are still the background's.
    for (int y = r.y0; y < r.y1; ++y) {
      EXPECT_EQ(full.at(r.x0 - 1, y), pictureAt(*form.Picture, r.x0 - 1, y));
      EXPECT_EQ(full.at(r.x1, y), pictureAt(*form.Picture, r.x1, y));
    }
    c.label->Caption = "";
    c.label->Alignment = oldAlignment;
  }
}

// The date and time as different locales write them show whole, at scale 1
// and 2: what the label shows is, pixel for pixel, the whole text drawn at
// some size with room to spare, nothing of it lying left of the label. The
// Czech form is drawn at the label's own size.
TEST_F(Render, DateAndTimeShowWholeInEveryLocalesForm) {
  Control& label = form.datcas;
  const Font natural = label.Font;
  const int left = label.Left, width = label.Width;
  // The label at a given size, widened far to the left, without shrinking.
  const auto wholeAt = [&](double points, const std::string& text, int scale) {
    const bool shrinks = label.ShrinkToFit;
    label.ShrinkToFit = false;
    Font f = natural;
    f.points = points;
    label.Font = f;
    label.Left = left - 3000;
    label.Width = width + 3000;
    label.Caption = text;
    const Shot shot = paint(640, 480, scale);
    label.ShrinkToFit = shrinks;
    label.Font = natural;
    label.Left = left;
    label.Width = width;
    return shot;
  };
  for (int scale : {1, 2}) {
    for (const char* text :
         {"13.12.2026 07:51:24", "12/13/2026 07:58:19 AM", "2026-12-13 07:58:19", "13/12/2026 07:58:19 odp."}) {
      SCOPED_TRACE(std::string(text) + " at scale " + std::to_string(scale));
      label.Caption = text;
      const Shot shown = paint(640, 480, scale);
      const Control::Rect f = label.pixelRect();
      const Control::Rect r{f.x0 * scale, f.y0 * scale, f.x1 * scale, f.y1 * scale};
      const Control::Rect leftOfIt{r.x0 - 200 * scale, r.y0, r.x0, r.y1};
      const Shot blank = wholeAt(natural.points, "", scale);
      double sizeShown = 0;
      bool whole = false;
      for (double points = natural.points; points > 4 && sizeShown == 0; points -= 0.75) {
        const Shot drawn = wholeAt(points, text, scale);
        if (differences(drawn, shown, r) != 0) continue;
        sizeShown = points;
        whole = differences(drawn, blank, leftOfIt) == 0;
      }
      ASSERT_NE(sizeShown, 0) << "the label shows no size of the text";
      EXPECT_TRUE(whole) << "the text is cut at the label's left edge (shown at " << sizeShown << " pt)";
      if (std::string(text) == "13.12.2026 07:51:24") {
        EXPECT_EQ(sizeShown, natural.points);
      }
    }
  }
  label.Caption = "";
}

TEST_F(Render, BackgroundStaysTopLeftAndTheRestOfALargerWindowIsNavy) {
  const Image& background = *form.Picture;
  ASSERT_EQ(background.width, 640);
  ASSERT_EQ(background.height, 480);
  struct Size {
    int width, height;
  };
  for (Size size : {Size{640, 480}, Size{800, 600}, Size{1280, 1024}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    const Shot shot = paint(size.width, size.height);
    // Only the pixels where no shown control lies tell the window's own look.
    std::vector<bool> covered(std::size_t(size.width) * std::size_t(size.height), false);
    for (const Control* c : form.controls()) {
      if (c->kind() == Kind::Timer || !c->shown()) continue;
      const Control::Rect r = c->pixelRect();
      for (int y = std::max(0, r.y0); y < std::min(size.height, r.y1); ++y)
        for (int x = std::max(0, r.x0); x < std::min(size.width, r.x1); ++x)
          covered[std::size_t(y) * std::size_t(size.width) + std::size_t(x)] = true;
    }
    int wrongInside = 0, wrongOutside = 0, outside = 0;
    for (int y = 0; y < size.height; ++y)
      for (int x = 0; x < size.width; ++x) {
        if (covered[std::size_t(y) * std::size_t(size.width) + std::size_t(x)]) continue;
        if (x < 640 && y < 480) {
          wrongInside += !(shot.at(x, y) == pictureAt(background, x, y));
        } else {
          ++outside;
          wrongOutside += !(shot.at(x, y) == kNavy);
        }
      }
    EXPECT_EQ(wrongInside, 0) << "the background is not drawn at its own size from the top-left corner";
    EXPECT_EQ(wrongOutside, 0) << "beyond the background the window is not navy";
    if (size.width > 640) {
      EXPECT_GT(outside, (size.width - 640) * size.height / 2);
    }
  }
}

TEST_F(Render, UnstretchedBarShowsItsTopAtFullScaleStretchedBarIsSqueezedWhole) {
  form.nappub.Top = 0;
  form.nappub.Visible = true;
  form.sloupa.Height = 700;
  form.sloupb.Height = 700;
  const Shot shot = paint();
  const Image& bar = *form.sloupa.Picture.get();
  ASSERT_EQ(bar.width, 20);
  ASSERT_EQ(bar.height, 67);
  const auto rowMatches = [&](int shotX, int shotY, int barRow) {
    for (int i = 0; i < bar.width; ++i)
      if (!(shot.at(shotX + i, shotY) == pictureAt(bar, i, barRow))) return false;
    return true;
  };

  const Control::Rect a = form.sloupa.pixelRect();
  ASSERT_EQ(a.x1 - a.x0, bar.width);
  const int rows = a.y1 - a.y0;  // 700 twips: 47 of the picture's 67 rows
  ASSERT_EQ(rows, 47);
  for (int j = 0; j < rows; ++j) EXPECT_TRUE(rowMatches(a.x0, a.y0 + j, j)) << "sloupa row " << j;
  // The rows sloupa leaves out differ from the ones it shows last, so a
  // squeezed bar cannot pass for a cropped one.
  ASSERT_FALSE(rowMatches(a.x0, a.y1 - 1, bar.height - 1));

  const Control::Rect b = form.sloupb.pixelRect();
  ASSERT_EQ(b.y1 - b.y0, rows);
  for (int j = 0; j < rows; ++j) {
    // Each drawn row is the picture row nearest its place in the squeezed bar.
    const int nearest = (2 * j + 1) * bar.height / (2 * rows);
    bool found = false;
    for (int r = std::max(0, nearest - 1); r <= std::min(bar.height - 1, nearest + 1) && !found; ++r)
      found = rowMatches(b.x0, b.y0 + j, r);
    EXPECT_TRUE(found) << "sloupb row " << j << " is not picture row " << nearest;
  }
  EXPECT_TRUE(rowMatches(b.x0, b.y1 - 1, bar.height - 1) || rowMatches(b.x0, b.y1 - 1, bar.height - 2))
      << "the squeezed bar does not end with the bottom of the picture";
}

}  // namespace
}  // namespace zk
