// The two mouse pointers: the plain arrow and the pointing hand shown over
// an answer. Both are cut out, with a dark outline so they read on any colour.
#include "game/art/album.h"
#include "game/art/paint.h"
#include "game/layout.h"

#include <cmath>

namespace zk::art {

namespace {

void paintArrow(cairo_t* cr) {
  // Corners measured from the tip, through pixel centres so the outline is crisp.
  const double corners[][2] = {{0, 0}, {0, 12}, {3, 9.2}, {5.4, 13.6}, {7.4, 12.6}, {5.1, 8.4}, {9, 8.4}};
  const double x0 = layout::kArrowTip.left + 0.5, y0 = layout::kArrowTip.top + 0.5;
  for (const auto& c : corners) cairo_line_to(cr, x0 + c[0], y0 + c[1]);
  cairo_close_path(cr);
  cairo_pattern_t* fill = cairo_pattern_create_linear(x0, y0, x0 + 6, y0 + 12);
  addStop(fill, 0, colour::kPaleBlue);
  addStop(fill, 0.4, colour::kBrightBlue);
  addStop(fill, 1, colour::kDeepBlue);
  fillPreserveWith(cr, fill);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 1);
  setColour(cr, colour::kInk);
  cairo_stroke(cr);
}

// The hand is drawn pointing straight up with the fingertip at the origin,
// then turned to point up and to the left.
void fingerPath(cairo_t* cr) { roundedRectPath(cr, -2.3, 0, 4.6, 13, 2.3); }

void fistPath(cairo_t* cr) { roundedRectPath(cr, -2.6, 9.5, 13.3, 9.5, 3.2); }

void thumbPath(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, -2.2, 14);
  cairo_rotate(cr, 0.5);
  roundedRectPath(cr, -2.3, -4.5, 4.6, 8, 2.3);
  cairo_restore(cr);
}

void cuffPath(cairo_t* cr) { roundedRectPath(cr, -3.2, 18.6, 14, 5.2, 1.2); }

void outlineAndFill(cairo_t* cr, cairo_pattern_t* fill) {
  setColour(cr, colour::kInk);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke_preserve(cr);
  cairo_set_source(cr, fill);
  cairo_fill(cr);
}

void paintHand(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, layout::kFingerTip.left + 0.5, layout::kFingerTip.top + 0.5);
  cairo_rotate(cr, -M_PI / 4);
  cairo_scale(cr, 1.08, 1.08);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

  cairo_pattern_t* skin = cairo_pattern_create_linear(-3, 0, 10, 0);
  addStop(skin, 0, colour::kPaleBlue);
  addStop(skin, 0.35, colour::kBrightBlue);
  addStop(skin, 1, colour::kDeepBlue);
  cairo_pattern_t* cloth = cairo_pattern_create_linear(0, 18.6, 0, 23.8);
  addStop(cloth, 0, rgb(236, 238, 244));
  addStop(cloth, 1, rgb(140, 144, 158));

  thumbPath(cr);
  outlineAndFill(cr, skin);
  fistPath(cr);
  outlineAndFill(cr, skin);
  // The three curled fingers, knuckles up.
  for (double x : {2.0, 4.9, 7.8}) {
    roundedRectPath(cr, x, 7.4, 2.9, 6.2, 1.4);
    outlineAndFill(cr, skin);
  }
  fingerPath(cr);
  outlineAndFill(cr, skin);
  cuffPath(cr);
  outlineAndFill(cr, cloth);
  cairo_pattern_destroy(skin);
  cairo_pattern_destroy(cloth);
  cairo_restore(cr);
}

}  // namespace

void drawPointers(Album& album) {
  paintArrow(album.add("sipka", 32, 32, Cover::Cutout).cr());
  paintHand(album.add("ruka", 32, 32, Cover::Cutout).cr());
}

}  // namespace zk::art
