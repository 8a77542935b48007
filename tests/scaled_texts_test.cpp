// Texts in a window drawn two and three times larger: the question, the four
// answers, both result messages, the poll's percentages and the friend's
// words are each whole inside their label and drawn from a font that large,
// pixel for pixel, not a small text blown up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "tests/window_harness.h"

namespace zk::testing {
namespace {

// A caption as a font `scale` times its size draws it, where the window at
// that scale draws the label.
struct TextSeen {
  int solid = 0;    // solid pixels of the text
  int outside = 0;  // of those, pixels beyond the label's edges: text cut off
  int shown = 0;    // of those inside, pixels the screen shows in the text's colour
};

TextSeen textSeen(const Frame& f, const Control& label, int scale) {
  TextSeen seen;
  sdl::FontCache fonts;
  TTF_Font* font = fonts.get(label.Font, scale);
  if (!font || label.Caption.get().empty()) return seen;
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, label.Caption.get().c_str(), SDL_Color{255, 255, 255, 255});
  SDL_Surface* text = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (rendered) SDL_FreeSurface(rendered);
  if (!text) return seen;
  const Control::Rect p = label.pixelRect();
  const Control::Rect r{p.x0 * scale, p.y0 * scale, p.x1 * scale, p.y1 * scale};
  int x0 = r.x0;
  if (label.Alignment == 1) x0 = r.x1 - text->w;
  if (label.Alignment == 2) x0 = r.x0 + ((r.x1 - r.x0) - text->w) / 2;
  const std::uint32_t colour = rgbOf(label.ForeColor);
  for (int y = 0; y < text->h; ++y)
    for (int x = 0; x < text->w; ++x) {
      const auto argb = static_cast<const std::uint32_t*>(text->pixels)[y * (text->pitch / 4) + x];
      if ((argb >> 24) < 230) continue;
      ++seen.solid;
      const int sx = x0 + x, sy = r.y0 + y;
      if (sx < r.x0 || sx >= r.x1 || sy < r.y0 || sy >= r.y1) {
        ++seen.outside;
        continue;
      }
      if (f.inside(sx, sy) && channelDistance(f.at(sx, sy), colour) <= 40) ++seen.shown;
    }
  SDL_FreeSurface(text);
  return seen;
}

class ScaledTexts : public RealWindow, public ::testing::WithParamInterface<int> {
 protected:
  ScaledTexts() { scale = GetParam(); }

  // Each label's text whole and sharp on the frame.
  void expectWholeAndSharp(const Frame& shot, const std::vector<const Control*>& labels, const char* moment) {
    for (const Control* label : labels) {
      const TextSeen seen = textSeen(shot, *label, scale);
      SCOPED_TRACE(std::string(moment) + ": " + label->name() + " \"" + label->Caption.get() + "\"");
      ASSERT_GT(seen.solid, 10 * scale * scale) << "hardly a text";
      EXPECT_EQ(seen.outside, 0) << "the text is cut off at its label's edge";
      EXPECT_GE(seen.shown, (seen.solid - seen.outside) * 9 / 10) << "the text is not drawn sharp at this scale";
    }
    if (HasFailure() || std::getenv("ZK_KEEP_SHOTS")) keepShot(shot, moment);
  }
};

TEST_P(ScaledTexts, AreWholeAndSharp) {
  HraForm& f = *form;
  ticks(101);
  click(f.nvhrpic);
  pushPointer(SDL_MOUSEMOTION, {300, 250});  // no plate lit under the answers
  expectWholeAndSharp(screen(), {&f.otaz, &f.aa, &f.bb, &f.cc, &f.dd}, "question");

  click(rightImage());
  ASSERT_EQ(f.kontrola.Caption.get(), "Dobře ...");
  expectWholeAndSharp(screen(), {&f.kontrola}, "right");
  ticks(43);

  click(f.napopub);
  for (int i = 0; i < 300 && f.nappub.Top.get() < 2040; ++i) ticks(1);
  ASSERT_GE(f.nappub.Top.get(), 2040) << "the audience panel is down";
  expectWholeAndSharp(screen(), {&f.sl1, &f.sl2, &f.sl3, &f.sl4}, "poll");

  click(f.napotel);
  for (int i = 0; i < 700 && f.telefon.Tag.get() == "zvet"; ++i) ticks(1);
  ASSERT_EQ(f.telefon.Tag.get(), "zmen") << "the bubble never finished growing";
  expectWholeAndSharp(screen(), {&f.telefon}, "phone");

  for (Control* answer : {&f.a, &f.b, &f.c, &f.d})
    if (answer != &rightImage()) {
      click(*answer);
      break;
    }
  ASSERT_EQ(f.kontrola.Caption.get(), "Prohrál jsi ...");
  ticks(100);  // the panel goes up off the message, which stands at full height again
  expectWholeAndSharp(screen(), {&f.kontrola}, "wrong");
}

INSTANTIATE_TEST_SUITE_P(Scale, ScaledTexts, ::testing::Values(2, 3),
                         [](const auto& info) { return "scale" + std::to_string(info.param); });

}  // namespace
}  // namespace zk::testing
