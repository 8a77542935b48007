// Pictures of the settings tool: its window background, with the emblem
// faint behind the check boxes, and its icon, the game's Z crossed by a wrench.
#include "game/art/album.h"
#include "game/art/emblem.h"
#include "game/art/icons.h"
#include "game/art/lettering.h"
#include "game/art/paint.h"

#include <cmath>

namespace zk::art {

namespace {

constexpr int kWidth = 182, kHeight = 104;

void paintSetupBackground(cairo_t* cr) {
  cairo_pattern_t* field = cairo_pattern_create_radial(kWidth / 2.0, kHeight / 2.0, 5, kWidth / 2.0, kHeight / 2.0,
                                                       kWidth / 1.6);
  addStop(field, 0, rgb(22, 34, 126));
  addStop(field, 1, rgb(4, 8, 72));
  cairo_set_source(cr, field);
  cairo_paint(cr);
  cairo_pattern_destroy(field);

  // The emblem, faint: drawn apart and laid on at low strength so the
  // white labels over it stay easy to read.
  cairo_push_group(cr);
  paintEmblem(cr, kWidth / 2.0, kHeight / 2.0 - 2, 1.0, false);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.22);

  // A lighter frame with a bevel: bright outer line, darker inner one.
  cairo_rectangle(cr, 1, 1, kWidth - 2, kHeight - 2);
  setColour(cr, colour::kMidBlue);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_rectangle(cr, 0.5, 0.5, kWidth - 1, kHeight - 1);
  setColour(cr, colour::kLightBlue);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_rectangle(cr, 3.5, 3.5, kWidth - 7, kHeight - 7);
  setColour(cr, colour::kBrightBlue, 0.5);
  cairo_stroke(cr);
}

void wrenchPath(cairo_t* cr) {
  // Laid along the x axis, centred on the origin: an open jaw at each end.
  roundedRectPath(cr, -10, -1.5, 20, 3.0, 1.0);
  for (int side : {-1, 1}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, side * 11, 0, 3.9, 0, 2 * M_PI);
    cairo_close_path(cr);
  }
}

}  // namespace

void paintSetupIcon(cairo_t* cr) {
  cairo_arc(cr, 16, 16, 15.5, 0, 2 * M_PI);
  cairo_pattern_t* disc = cairo_pattern_create_radial(11, 10, 1, 16, 16, 15.5);
  addStop(disc, 0, colour::kPaleBlue);
  addStop(disc, 0.35, colour::kBrightBlue);
  addStop(disc, 1, colour::kDeepBlue);
  fillPreserveWith(cr, disc);
  setColour(cr, colour::kInk);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);

  const Font font{Face::Sans, 20, true, 0};
  const Origin at = centredOn(cr, font, "Z", 16, 16);
  textPath(cr, font, "Z", at.x, at.baseline);
  setColour(cr, colour::kNavy, 0.8);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke_preserve(cr);
  setColour(cr, colour::kYellow);
  cairo_fill(cr);

  // The wrench across the disc, silver with bites out of its jaws. The
  // bites are cut by a clip, everything but two notches, which keeps the
  // icon plain paths when it is written as SVG; the notches wind against
  // the outer square, so the plain winding rule leaves them out (SVG
  // readers ignore cairo's even-odd rule on a clip).
  cairo_save(cr);
  cairo_translate(cr, 16, 16);
  cairo_rotate(cr, -M_PI / 4);
  cairo_rectangle(cr, -20, -20, 40, 40);
  for (int side : {-1, 1}) {
    const double x = side * 11 - 1.6 + side * 2.2, y = -1.7, w = 3.4 + 2, h = 3.4;
    cairo_move_to(cr, x, y);
    cairo_rel_line_to(cr, 0, h);
    cairo_rel_line_to(cr, w, 0);
    cairo_rel_line_to(cr, 0, -h);
    cairo_close_path(cr);
  }
  cairo_clip(cr);
  wrenchPath(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  setColour(cr, colour::kInk);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* steel = cairo_pattern_create_linear(0, -5, 0, 5);
  addStop(steel, 0, rgb(245, 247, 252));
  addStop(steel, 0.5, rgb(180, 186, 200));
  addStop(steel, 1, rgb(110, 116, 132));
  fillWith(cr, steel);
  cairo_restore(cr);
}

void drawSetupArt(Album& album) {
  paintSetupBackground(album.add("setup_pozadi", kWidth, kHeight).cr());
  paintSetupIcon(album.add("setup_ikona", 32, 32, Cover::Cutout).cr());
}

}  // namespace zk::art
