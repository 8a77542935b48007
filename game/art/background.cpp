// The window background: a navy field with two glowing orbits over the
// play area, light streaks on the left, the clock dial, the question bar,
// the four dark answer plates and the bright base line.
#include "game/art/album.h"
#include "game/art/console.h"
#include "game/art/paint.h"
#include "game/art/plates.h"

#include <cmath>
#include <cstdint>

namespace zk::art {

namespace {

constexpr int kWidth = 640, kHeight = 480;

// Two orbits crossing over the middle of the play area. The semi-axes are
// worked out from the box they must fill and their tilt.
void paintOrbits(cairo_t* cr) {
  const double cx = 286, cy = 182.5;  // middle of the box x 135..437, y 69..296
  const double halfW = 143, halfH = 106;
  const double tilt = 35 * M_PI / 180;
  const double c2 = std::cos(tilt) * std::cos(tilt), s2 = std::sin(tilt) * std::sin(tilt);
  const double a = std::sqrt((halfW * halfW * c2 - halfH * halfH * s2) / (c2 - s2));
  const double b = std::sqrt((halfH * halfH * c2 - halfW * halfW * s2) / (c2 - s2));

  softSpot(cr, cx, cy, 120, colour::kDeepBlue, 0.35);
  auto orbits = [&](cairo_t* c, double width) {
    ellipsePath(c, cx, cy, a, b, tilt);
    ellipsePath(c, cx, cy, a, b, -tilt);
    cairo_set_line_width(c, width);
    cairo_stroke(c);
  };
  paintGlow(cr, 7, 1.6, [&](cairo_t* c) {
    setColour(c, colour::kBrightBlue);
    orbits(c, 3);
  });
  setColour(cr, colour::kLightBlue);
  orbits(cr, 1.6);
  setColour(cr, colour::kPaleBlue, 0.8);
  orbits(cr, 0.7);
  // Where the orbits cross, the light gathers into small glints.
  const double across = 1 / std::sqrt(c2 / (a * a) + s2 / (b * b));
  const double down = 1 / std::sqrt(s2 / (a * a) + c2 / (b * b));
  const double glints[][2] = {{cx - across, cy}, {cx + across, cy}, {cx, cy - down}, {cx, cy + down}};
  for (const auto& g : glints) {
    softSpot(cr, g[0], g[1], 9, colour::kPaleBlue, 0.55);
    softSpot(cr, g[0], g[1], 2.5, colour::kWhite, 0.9);
  }
}

// Thin streaks of light running in from the left edge, like a comet's trail.
void paintStreaks(cairo_t* cr) {
  std::uint32_t seed = 20240611u;
  auto next = [&seed](int range) {
    seed = seed * 1664525u + 1013904223u;
    return int((seed >> 8) % std::uint32_t(range));
  };
  auto streaks = [&](cairo_t* c, double boost) {
    seed = 20240611u;
    for (int y = 252; y <= 353; y += 4 + next(5)) {
      const double length = 40 + next(170);
      const double strength = (0.35 + next(60) / 100.0) * boost;
      cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, length, 0);
      addStop(p, 0, colour::kLightBlue, std::min(1.0, strength));
      addStop(p, 0.6, colour::kMidBlue, std::min(1.0, strength * 0.5));
      addStop(p, 1, colour::kMidBlue, 0);
      cairo_rectangle(c, 0, y, length, next(3) == 0 ? 2 : 1);
      fillWith(c, p);
    }
  };
  paintGlow(cr, 4, 1.2, [&](cairo_t* c) { streaks(c, 1.0); });
  streaks(cr, 0.9);
}

// A bright line under the answer plates, fading out at its right end.
void paintBaseLine(cairo_t* cr) {
  const double x1 = 505;
  cairo_pattern_t* across = cairo_pattern_create_linear(0, 456, 0, 461);
  addStop(across, 0.0, colour::kMidBlue, 0.25);
  addStop(across, 0.3, colour::kLightBlue, 0.8);
  addStop(across, 0.5, colour::kWhite, 1.0);
  addStop(across, 0.7, colour::kLightBlue, 0.8);
  addStop(across, 1.0, colour::kMidBlue, 0.25);
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, x1, 0);
  addStop(fade, 0.0, colour::kWhite, 1);
  addStop(fade, 0.85, colour::kWhite, 1);
  addStop(fade, 1.0, colour::kWhite, 0);
  cairo_save(cr);
  cairo_rectangle(cr, 0, 456, x1, 5);
  cairo_clip(cr);
  cairo_set_source(cr, across);
  cairo_mask(cr, fade);
  cairo_restore(cr);
  cairo_pattern_destroy(across);
  cairo_pattern_destroy(fade);
}

void paintPlates(cairo_t* cr) {
  for (const PlateSpot& spot : kPlateSpots) {
    // The plate's rectangle starts as clean navy, exactly like its lit picture.
    cairo_rectangle(cr, spot.x, spot.y, kPlateWidth, kPlateHeight);
    setColour(cr, colour::kNavy);
    cairo_fill(cr);
    paintAnswerPlate(cr, spot.x, spot.y, spot.letter, PlateLook::Dark);
  }
}

}  // namespace

void drawBackground(Album& album) {
  cairo_t* cr = album.add("pozadi", kWidth, kHeight).cr();
  paintOrbits(cr);
  paintStreaks(cr);
  paintDial(cr);
  paintQuestionBar(cr);
  paintBaseLine(cr);
  paintPlates(cr);
  // The bottom row carries the game's own lettering pictures: keep it plain.
  cairo_rectangle(cr, 0, 462, kWidth, kHeight - 462);
  setColour(cr, colour::kNavy);
  cairo_fill(cr);
}

}  // namespace zk::art
