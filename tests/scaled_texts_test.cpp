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

class ScaledTexts : public RealWindow, public ::testing::WithParamInterface<int> {
 protected:
  ScaledTexts() { scale = GetParam(); }

  // Each label's text whole and sharp on the frame.
  void expectWholeAndSharp(const Frame& shot, const std::vector<const Control*>& labels, const char* moment) {
    for (const Control* label : labels) {
      const CaptionSeen seen = captionSeen(shot, *label, {}, scale);
      SCOPED_TRACE(std::string(moment) + ": " + label->name() + " \"" + label->Caption.get() + "\"");
      ASSERT_GT(seen.solid, 10 * scale * scale) << "hardly a text";
      EXPECT_EQ(seen.outside, 0) << "the text is cut off at its label's edge";
      EXPECT_GE(seen.shown, seen.solid * 9 / 10) << "the text is not drawn sharp at this scale";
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
