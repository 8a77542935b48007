/*
 * Paints the two recurring motifs straight onto a caller's cairo context: an ear of wheat built
 * from a curved stalk, five pairs of ellipse grains with awns and a single top grain, and a blue
 * sphere with an optional gold rim. Both lean on the paint helpers for colours, gradients and
 * pattern cleanup. The ear wraps its work in save and restore so its translation and rotation
 * never reach the caller; the sphere keeps the caller's transform and saves only around its clip.
 */
#include "game/art/motifs.h"

#include "game/art/paint.h"

#include <cmath>

namespace zk::art {

void paintWheatEar(cairo_t* cr, double baseX, double baseY, double length, double angle, double shine) {
  cairo_save(cr);
  cairo_translate(cr, baseX, baseY);
  cairo_rotate(cr, angle);
  // Upright from here on: the ear grows towards negative y.
  const double headStart = length * 0.38;  // the bare stalk below the grains
  const double grain = length * 0.115;
  // At shine 1 the light tone is kGoldLight and the dark one lies halfway from kGoldDark to kGold;
  // at shine 0 they fall back to kGold and kGoldDark.
  const Rgb light = mix(colour::kGold, colour::kGoldLight, shine);
  const Rgb dark = mix(colour::kGoldDark, colour::kGold, shine * 0.5);

  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, 0, -length * 0.3, 0, -length * 0.6, 0, -length * 0.93);
  cairo_set_line_width(cr, std::max(0.8, length * 0.035));
  setColour(cr, dark);
  cairo_stroke(cr);

  // Grains in pairs up the stalk, each with a whisker of an awn.
  const int pairs = 5;
  for (int i = 0; i < pairs; ++i) {
    const double t = double(i) / pairs;
    // For length 100 the pairs sit at y = -38, -48, -58, -68 and -78, and shrink from 11.5 to
    // about 8.9 tall, leaving -88 for the top grain.
    const double y = -headStart - t * (length * 0.5);
    const double size = grain * (1.0 - 0.28 * t);
    for (int side : {-1, 1}) {
      cairo_save(cr);
      cairo_translate(cr, side * size * 0.42, y);
      cairo_rotate(cr, side * 0.42);
      cairo_move_to(cr, 0, -size * 0.9);
      cairo_line_to(cr, side * size * 0.25, -size * 2.1);
      cairo_set_line_width(cr, std::max(0.5, length * 0.012));
      setColour(cr, light, 0.7);
      cairo_stroke(cr);
      // The unit circle scaled here becomes an ellipse size*0.42 wide and size tall; the path
      // outlives the restore below, but the gradient built after it lies in the ear's frame, not
      // the grain's.
      cairo_scale(cr, size * 0.42, size);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      cairo_pattern_t* p = cairo_pattern_create_linear(-size, y - size, size, y + size);
      addStop(p, 0, colour::kGoldLight);
      addStop(p, 0.5, light);
      addStop(p, 1, dark);
      // Keeping the path lets the dark outline stroke the same ellipse.
      fillPreserveWith(cr, p);
      setColour(cr, colour::kGoldDark, 0.8);
      cairo_set_line_width(cr, std::max(0.4, length * 0.008));
      cairo_stroke(cr);
    }
  }
  // The top grain.
  const double topY = -headStart - length * 0.5;
  const double tip = grain * 0.7;
  ellipsePath(cr, 0, topY, tip * 0.42, tip);
  setColour(cr, colour::kGoldLight);
  cairo_fill(cr);
  cairo_restore(cr);
}

void paintSphere(cairo_t* cr, double cx, double cy, double r, double rim) {
  // The rim is a full gold disc; shrinking r by the rim leaves it showing as a ring around the
  // body painted next.
  if (rim > 0) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setGoldGradient(cr, cy - r, cy + r);
    cairo_fill(cr);
    r -= rim;
  }
  // The bright inner circle sits up and to the left: for r = 40 it is centred 14 left and 16 above
  // the middle, with radius 2.
  cairo_pattern_t* body = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r);
  addStop(body, 0.0, colour::kPaleBlue);
  addStop(body, 0.3, colour::kBrightBlue);
  addStop(body, 0.75, colour::kDeepBlue);
  addStop(body, 1.0, rgb(10, 14, 90));
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  fillWith(cr, body);
  // A thin crescent of reflected light along the lower edge.
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  // Clipping to the sphere keeps the wide crescent stroke from spilling past its edge.
  cairo_clip(cr);
  // Cairo's angles run clockwise with y down, so 0.15π to 0.85π is the lower arc.
  cairo_arc(cr, cx, cy + r * 0.08, r * 0.97, 0.15 * M_PI, 0.85 * M_PI);
  cairo_set_line_width(cr, std::max(0.8, r * 0.08));
  setColour(cr, colour::kLightBlue, 0.45);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace zk::art
