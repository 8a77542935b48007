// The ladder and the win plaque as the player sees them in the real window,
// at scales 1 and 2: every lit rung fills its whole row, however far left its
// amount starts; the plaque grows over the window's rings with nothing round
// its own shape, and ends whole, sharp and clear of the ladder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "tests/window_harness.h"

namespace zk::testing {
namespace {

using Rect = Control::Rect;

Rect scaled(const Rect& r, int s) { return {r.x0 * s, r.y0 * s, r.x1 * s, r.y1 * s}; }

class ScaledWindow : public RealWindow, public ::testing::WithParamInterface<int> {
 protected:
  ScaledWindow() { scale = GetParam(); }

  // The intro, New game, then right answers up to question `n`, each
  // "Dobře ..." shrunk away; `atRung` sees the screen at every question.
  void playTo(int n, const std::function<void(int)>& atRung = nullptr) {
    ticks(101);
    click(form->nvhrpic);
    for (int question = 1; question < n; ++question) {
      if (atRung) atRung(question);
      click(rightImage());
      ticks(43);
    }
    if (atRung && n <= 15) atRung(n);
  }
};

// ---- the lit rung --------------------------------------------------------------

bool bright(std::uint32_t rgb) { return channelDistance(rgb, rgbOf(colour::brightBlue)) <= 12; }
// The highlight's fill or its text, or the blend of the two at a letter's edge.
bool lit(std::uint32_t rgb) {
  const int r = int(rgb >> 16), b = int(rgb & 0xFF);
  return std::abs(r - 53) <= 8 && b >= 185;
}

// A row of the ladder is what its two bright rules frame: the columns where
// both the rule over it and the rule under it run, out to the panel's edge.
TEST_P(ScaledWindow, EveryLitRungFillsItsWholeRow) {
  HraForm& f = *form;
  const int s = scale;
  // Each rung lit in turn, as the game reaches it.
  std::vector<Frame> litAt(16);
  playTo(15, [&](int rung) { litAt[std::size_t(rung)] = screen(); });
  ASSERT_EQ(f.penizebar.Top.get(), 0);
  const Rect ladder = scaled(f.penizebar.pixelRect(), s);

  for (int rung = 1; rung <= 15; ++rung) {
    // At question 1 every other rung is unlit; at question 2, rung 1.
    const Frame& unlit = litAt[rung == 1 ? 2 : 1];
    const int over = ladder.y0 + (292 - 12 * rung) * s, under = over + 12 * s;
    int from = ladder.x1;
    while (from > ladder.x0 && bright(unlit.at(from - 1, over)) && bright(unlit.at(from - 1, under))) --from;
    ASSERT_GE(ladder.x1 - from, 30 * s) << "rung " << rung << " has no ruled row";
    const Frame& shot = litAt[std::size_t(rung)];
    int dark = 0, firstDark = -1;
    for (int y = over + s; y < under; ++y)
      for (int x = from; x < ladder.x1; ++x)
        if (!lit(shot.at(x, y)) && dark++ == 0) firstDark = x;
    EXPECT_EQ(dark, 0) << "lit rung " << rung << " leaves " << dark << " pixels of its row dark, from x " << firstDark
                       << " (its row starts at " << from << ", its amount at "
                       << scaled(f.rungs[std::size_t(rung)]->pixelRect(), s).x0 << ")";
    if (HasFailure() || std::getenv("ZK_KEEP_SHOTS")) keepShot(shot, "rung" + std::to_string(rung));
  }
}

// ---- the win plaque --------------------------------------------------------------

// Pixels of the window's rest frame that the plaque leaves as they were,
// measured where the picture, shrunk to the plaque's size, is clear.
struct SeenThrough {
  int clear = 0;    // screen pixels over clear parts of the picture
  int changed = 0;  // of those, pixels that differ from the rest frame
};

SeenThrough seenThrough(const Frame& shot, const Frame& rest, const Image& picture, const Rect& where, int rightEnd) {
  SeenThrough seen;
  const int w = where.x1 - where.x0, h = where.y1 - where.y0;
  const int pw = picture.pixelWidth(), ph = picture.pixelHeight();
  for (int y = where.y0; y < where.y1; ++y)
    for (int x = where.x0; x < std::min(where.x1, rightEnd); ++x) {
      // The picture's pixels round the one that lands here, as a smoothing
      // filter may read them.
      const int px = (x - where.x0) * pw / w, py = (y - where.y0) * ph / h;
      bool clear = true;
      for (int dy = -2; dy <= 2 && clear; ++dy)
        for (int dx = -2; dx <= 2 && clear; ++dx) {
          const int sx = std::clamp(px + dx, 0, pw - 1), sy = std::clamp(py + dy, 0, ph - 1);
          clear = (picture.argb[std::size_t(sy * pw + sx)] >> 24) == 0;
        }
      if (!clear) continue;
      ++seen.clear;
      seen.changed += channelDistance(shot.at(x, y), rest.at(x, y)) > 2;
    }
  return seen;
}

TEST_P(ScaledWindow, ThePlaqueGrowsOverTheRingsAndEndsWholeSharpAndClearOfTheLadder) {
  HraForm& f = *form;
  const int s = scale;
  Frame rest;
  playTo(15, [&](int rung) {
    if (rung == 1) rest = screen();  // the rings with nothing over them
  });
  click(rightImage());
  ASSERT_EQ(f.otazka.Caption.get(), "16");
  ASSERT_TRUE(f.vyhra.Visible.get());
  const Image& picture = drawingFor(*f.vyhra.Picture.get(), s);  // what the window at this scale shows
  const Rect ladder = scaled(f.penizebar.pixelRect(), s);

  // Growing (past "Dobře ...", which shrinks away under it in 42 ticks):
  // round the plaque's own shape the rings show, at every size it passes.
  int done = 0;
  for (int grown : {50, 100, 150, 200}) {
    ticks(grown - done);
    done = grown;
    ASSERT_EQ(f.vyhra2.Caption.get(), "1");
    const Rect where = scaled(f.vyhra.pixelRect(), s);
    const Frame shot = screen();
    const SeenThrough seen = seenThrough(shot, rest, picture, where, ladder.x0);
    const int area = (std::min(where.x1, ladder.x0) - where.x0) * (where.y1 - where.y0);
    EXPECT_GE(seen.clear, area / 20) << "after " << grown << " ticks a box round the plaque hides the window";
    EXPECT_LE(seen.changed, seen.clear / 200)
        << "after " << grown << " ticks the plaque's clear parts hide " << seen.changed << " pixels of the window";
    if (HasFailure() || std::getenv("ZK_KEEP_SHOTS")) keepShot(shot, "grown" + std::to_string(grown));
  }

  // Grown: the picture is drawn for this size at this scale and shows pixel
  // for pixel over the rings, none of it under the ladder.
  ticks(20);
  ASSERT_EQ(f.vyhra2.Caption.get(), "0");
  const Rect where = scaled(f.vyhra.pixelRect(), s);
  const Frame grown = screen();
  EXPECT_EQ(picture.pixelWidth(), where.x1 - where.x0) << "the plaque is stretched, not drawn for its size";
  EXPECT_EQ(picture.pixelHeight(), where.y1 - where.y0) << "the plaque is stretched, not drawn for its size";
  if (picture.pixelWidth() == where.x1 - where.x0 && picture.pixelHeight() == where.y1 - where.y0) {
    int underLadder = 0, wrong = 0, solid = 0;
    Pixel firstWrong{-1, -1};
    for (int y = 0; y < picture.pixelHeight(); ++y)
      for (int x = 0; x < picture.pixelWidth(); ++x) {
        const std::uint32_t argb = picture.argb[std::size_t(y * picture.pixelWidth() + x)];
        const int sx = where.x0 + x, sy = where.y0 + y;
        if ((argb >> 24) == 0) continue;
        ++solid;
        if (sx >= ladder.x0) {
          ++underLadder;
          continue;
        }
        if (channelDistance(grown.at(sx, sy), over(argb, rest.at(sx, sy))) > 3 && wrong++ == 0) firstWrong = {sx, sy};
      }
    EXPECT_GT(solid, picture.pixelWidth() * picture.pixelHeight() / 2) << "hardly a plaque";
    EXPECT_EQ(underLadder, 0) << "the ladder covers part of the plaque";
    EXPECT_EQ(wrong, 0) << "the grown plaque is not shown pixel for pixel, first at " << firstWrong.x << ","
                        << firstWrong.y;
  }
  if (HasFailure() || std::getenv("ZK_KEEP_SHOTS")) keepShot(grown, "grown");
}

INSTANTIATE_TEST_SUITE_P(Scale, ScaledWindow, ::testing::Values(1, 2),
                         [](const auto& info) { return "scale" + std::to_string(info.param); });

}  // namespace
}  // namespace zk::testing
