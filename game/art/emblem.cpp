// The game's emblem: a glowing sphere ringed by a gold orbit with the ear of
// wheat inside and the name across it; and its small cousin, the window icon.
#include "game/art/emblem.h"

#include "game/art/album.h"
#include "game/art/icons.h"
#include "game/art/lettering.h"
#include "game/art/motifs.h"
#include "game/art/paint.h"

#include <cmath>

namespace zk::art {

namespace {

void orbitPath(cairo_t* cr, double cx, double cy, double scale) {
  ellipsePath(cr, cx, cy + 3 * scale, 50 * scale, 10 * scale, -0.12);
}

// Lettering with a dark outline and a gold-to-yellow fill.
void goldLettering(cairo_t* cr, const Font& font, const char* text, double cx, double cy, double outline) {
  const Origin at = centredOn(cr, font, text, cx, cy);
  textPath(cr, font, text, at.x, at.baseline);
  setColour(cr, colour::kNavy, 0.85);
  cairo_set_line_width(cr, outline);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  const Ink ink = measure(cr, font, text);
  setVerticalGradient(cr, at.baseline + ink.y, at.baseline + ink.y + ink.h, colour::kYellowLight, colour::kGold);
  cairo_fill(cr);
}

}  // namespace

void paintEmblem(cairo_t* cr, double cx, double cy, double scale, bool withName) {
  const double r = 22 * scale;
  paintGlow(cr, 5 * scale, 0.8, [&](cairo_t* c) {
    cairo_arc(c, cx, cy, r, 0, 2 * M_PI);
    setColour(c, colour::kBrightBlue);
    cairo_fill(c);
  });
  // The far half of the orbit passes behind the sphere...
  orbitPath(cr, cx, cy, scale);
  setGoldGradient(cr, cy - 10 * scale, cy + 18 * scale);
  cairo_set_line_width(cr, 2.2 * scale);
  cairo_stroke(cr);
  paintSphere(cr, cx, cy, r, 2 * scale);
  paintWheatEar(cr, cx, cy + r * 0.85, r * 1.55, 0.08);
  // ...and the near half in front of it.
  cairo_save(cr);
  cairo_rectangle(cr, cx - 70 * scale, cy + 4 * scale, 140 * scale, 30 * scale);
  cairo_clip(cr);
  orbitPath(cr, cx, cy, scale);
  setColour(cr, colour::kNavy, 0.7);
  cairo_set_line_width(cr, 4 * scale);
  cairo_stroke_preserve(cr);
  setGoldGradient(cr, cy - 10 * scale, cy + 18 * scale);
  cairo_set_line_width(cr, 2.2 * scale);
  cairo_stroke(cr);
  cairo_restore(cr);
  if (!withName) return;
  goldLettering(cr, {Face::Sans, 15 * scale, true, 0.4 * scale}, "ZLATOKLAS", cx, cy + 22 * scale, 2 * scale);
  goldLettering(cr, {Face::Serif, 12 * scale, true, 2.5 * scale}, "III", cx, cy + 34 * scale, 2 * scale);
}

void drawEmblem(Album& album) {
  // The name sits high enough that the numeral keeps clear of the window's
  // bottom edge where the emblem comes to rest (see layout_checks.cpp).
  paintEmblem(album.add("log", 122, 73).cr(), 61, 24, 1.0, true);

  paintGameIcon(album.add("ikona", 32, 32, Cover::Cutout).cr());
}

// The window icon: the sphere with a bold Z across it.
void paintGameIcon(cairo_t* cr) {
  paintSphere(cr, 16, 16, 15.5, 1.6);
  goldLettering(cr, {Face::Sans, 22, true, 0}, "Z", 16, 16.5, 2.5);
}

}  // namespace zk::art
