#include "game/art/console.h"

#include "game/art/paint.h"

#include <cmath>

namespace zk::art {

namespace {

constexpr double kRimOuter = 44, kRimInner = 39.5;
constexpr double kBarX = 100, kBarY = 361, kBarW = 535, kBarH = 24;

void barPath(cairo_t* cr) { platePath(cr, kBarX + 0.5, kBarY + 0.5, kBarW - 1, kBarH - 1, 11); }

// The dial holds the question bar on a gold rod that ends in a collar
// clasping the bar's left end.
void paintArm(cairo_t* cr) {
  cairo_rectangle(cr, kDialX + 30, 369, 100 - kDialX - 28, 8);
  setGoldGradient(cr, 369, 377);
  cairo_fill(cr);
  cairo_rectangle(cr, kDialX + 30, 369.5, 100 - kDialX - 28, 7);
  setColour(cr, colour::kGoldDark, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// Drawn after the bar so it sits over the bar's end.
void paintCollar(cairo_t* cr) {
  roundedRectPath(cr, 97.5, 359.5, 9, 27, 2.5);
  cairo_pattern_t* metal = cairo_pattern_create_linear(97, 0, 107, 0);
  addStop(metal, 0, colour::kGoldDark);
  addStop(metal, 0.35, colour::kGoldLight);
  addStop(metal, 0.6, colour::kGold);
  addStop(metal, 1, colour::kGoldDark);
  fillPreserveWith(cr, metal);
  setColour(cr, colour::kGoldDark);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void paintTicks(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 30; ++i) {
    const double angle = i * 2 * M_PI / 30;
    const bool major = i % 5 == 0;
    const double r0 = major ? 31.5 : 34, r1 = 37;
    cairo_move_to(cr, kDialX + r0 * std::cos(angle), kDialY + r0 * std::sin(angle));
    cairo_line_to(cr, kDialX + r1 * std::cos(angle), kDialY + r1 * std::sin(angle));
    cairo_set_line_width(cr, major ? 1.8 : 1.0);
    if (major) setColour(cr, colour::kGoldLight, 0.95);
    else setColour(cr, colour::kLightBlue, 0.7);
    cairo_stroke(cr);
  }
}

}  // namespace

void paintDial(cairo_t* cr) {
  paintArm(cr);
  paintGlow(cr, 6, 1.0, [](cairo_t* c) {
    setColour(c, colour::kBrightBlue);
    cairo_arc(c, kDialX, kDialY, kRimOuter, 0, 2 * M_PI);
    cairo_set_line_width(c, 3);
    cairo_stroke(c);
  });
  // Gold rim, light on top and dark below like turned metal.
  cairo_arc(cr, kDialX, kDialY, kRimOuter, 0, 2 * M_PI);
  setGoldGradient(cr, kDialY - kRimOuter, kDialY + kRimOuter);
  cairo_fill(cr);
  cairo_arc(cr, kDialX, kDialY, kRimInner + 1, 0, 2 * M_PI);
  setColour(cr, colour::kGoldDark);
  cairo_fill(cr);
  // The face: deep blue, lit from its middle so the digits stand out.
  cairo_pattern_t* face = cairo_pattern_create_radial(kDialX, kDialY - 6, 2, kDialX, kDialY, kRimInner);
  // Dark enough that the game's mid-blue digits stand out.
  addStop(face, 0.0, rgb(14, 24, 100));
  addStop(face, 0.7, rgb(4, 8, 70));
  addStop(face, 1.0, rgb(1, 2, 44));
  cairo_arc(cr, kDialX, kDialY, kRimInner, 0, 2 * M_PI);
  fillWith(cr, face);
  paintTicks(cr);
  // A glassy reflection over the upper part of the face.
  cairo_save(cr);
  cairo_arc(cr, kDialX, kDialY, kRimInner - 1, 0, 2 * M_PI);
  cairo_clip(cr);
  ellipsePath(cr, kDialX + 2, kDialY - 24, 30, 14);
  cairo_pattern_t* sheen = cairo_pattern_create_linear(0, kDialY - 38, 0, kDialY - 10);
  addStop(sheen, 0, colour::kWhite, 0.16);
  addStop(sheen, 1, colour::kWhite, 0.0);
  fillWith(cr, sheen);
  cairo_restore(cr);
}

void paintQuestionBar(cairo_t* cr) {
  paintGlow(cr, 6, 1.3, [](cairo_t* c) {
    barPath(c);
    setColour(c, colour::kBrightBlue);
    cairo_set_line_width(c, 3);
    cairo_stroke(c);
  });
  cairo_pattern_t* body = cairo_pattern_create_linear(0, kBarY, 0, kBarY + kBarH);
  addStop(body, 0.0, rgb(58, 92, 190));
  addStop(body, 0.35, rgb(12, 24, 110));
  addStop(body, 0.75, rgb(4, 10, 78));
  addStop(body, 1.0, rgb(24, 44, 140));
  barPath(cr);
  fillWith(cr, body);
  // Sheen along the top, strongest where the question is read.
  cairo_save(cr);
  barPath(cr);
  cairo_clip(cr);
  cairo_pattern_t* sheen = cairo_pattern_create_linear(kBarX, 0, kBarX + kBarW, 0);
  addStop(sheen, 0.0, colour::kWhite, 0.0);
  addStop(sheen, 0.4, colour::kWhite, 0.16);
  addStop(sheen, 1.0, colour::kWhite, 0.0);
  cairo_rectangle(cr, kBarX, kBarY + 1, kBarW, 6);
  fillWith(cr, sheen);
  cairo_restore(cr);
  barPath(cr);
  setColour(cr, colour::kLightBlue);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  paintCollar(cr);
}

}  // namespace zk::art
