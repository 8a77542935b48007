#include "game/art/plates.h"

#include "game/art/album.h"
#include "game/art/lettering.h"
#include "game/art/paint.h"

namespace zk::art {

namespace {

constexpr double kPoint = 9;  // how far the pointed ends reach in

// Fine diagonal lines across the lit plate, like light caught in ribbed glass.
void paintStripes(cairo_t* cr, int x, int y) {
  cairo_save(cr);
  cairo_set_line_width(cr, 1.2);
  for (int i = -kPlateHeight; i < kPlateWidth; i += 4) {
    cairo_move_to(cr, x + i, y + kPlateHeight);
    cairo_line_to(cr, x + i + kPlateHeight, y);
  }
  setColour(cr, colour::kWhite, 0.08);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void paintBody(cairo_t* cr, int x, int y, PlateLook look) {
  const bool lit = look != PlateLook::Dark;
  const double top = y + 1, bottom = y + kPlateHeight - 1;
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, top, 0, bottom);
  if (look == PlateLook::Right) {
    // Green glass, dark where the answer is written so its light blue reads.
    addStop(fill, 0.0, rgb(140, 230, 150));
    addStop(fill, 0.3, rgb(24, 128, 66));
    addStop(fill, 0.6, rgb(6, 70, 38));
    addStop(fill, 1.0, rgb(52, 168, 92));
  } else if (lit) {
    // Bright at the edges, deep blue where the light-blue answer is written.
    addStop(fill, 0.0, rgb(110, 165, 245));
    addStop(fill, 0.3, rgb(40, 66, 196));
    addStop(fill, 0.6, rgb(20, 28, 140));
    addStop(fill, 1.0, rgb(60, 100, 220));
  } else {
    addStop(fill, 0.0, rgb(44, 70, 160));
    addStop(fill, 0.45, rgb(14, 24, 104));
    addStop(fill, 0.55, rgb(6, 12, 84));
    addStop(fill, 1.0, rgb(26, 44, 132));
  }
  platePath(cr, x + 1, top, kPlateWidth - 2, bottom - top, kPoint);
  fillWith(cr, fill);

  cairo_save(cr);
  platePath(cr, x + 1, top, kPlateWidth - 2, bottom - top, kPoint);
  cairo_clip(cr);
  if (lit) paintStripes(cr, x, y);
  // A soft sheen on the upper half, brightest in the middle of the plate.
  cairo_pattern_t* sheen = cairo_pattern_create_linear(x, 0, x + kPlateWidth, 0);
  addStop(sheen, 0.0, colour::kWhite, 0.0);
  addStop(sheen, 0.5, colour::kWhite, lit ? 0.16 : 0.10);
  addStop(sheen, 1.0, colour::kWhite, 0.0);
  cairo_rectangle(cr, x, top, kPlateWidth, (bottom - top) * 0.45);
  fillWith(cr, sheen);
  cairo_restore(cr);
}

void paintRim(cairo_t* cr, int x, int y, PlateLook look) {
  platePath(cr, x + 1, y + 1, kPlateWidth - 2, kPlateHeight - 2, kPoint);
  cairo_set_line_width(cr, 1.3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  if (look == PlateLook::Right) setColour(cr, colour::kGoldLight, 1.0);
  else if (look == PlateLook::Lit) setColour(cr, colour::kWhite, 0.95);
  else setColour(cr, colour::kLightBlue, 0.9);
  cairo_stroke(cr);
}

void paintLetter(cairo_t* cr, int x, int y, const char* letter, PlateLook look) {
  const bool lit = look != PlateLook::Dark;
  const Font font{Face::Sans, 12, true, 0.5};
  // Centred on a fixed point so the letter never moves when the plate lights up.
  const Origin at = centredOn(cr, font, letter, x + 17, y + kPlateHeight / 2.0);
  if (lit) {
    // A drop shadow keeps the yellow crisp on the bright glass.
    textPath(cr, font, letter, at.x + 1, at.baseline + 1);
    setColour(cr, colour::kNavy, 0.8);
    cairo_fill(cr);
  }
  textPath(cr, font, letter, at.x, at.baseline);
  setColour(cr, lit ? colour::kYellow : colour::kGold);
  cairo_fill(cr);
}

}  // namespace

void paintAnswerPlate(cairo_t* cr, int x, int y, const char* letter, PlateLook look) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, kPlateWidth, kPlateHeight);
  cairo_clip(cr);
  paintBody(cr, x, y, look);
  paintRim(cr, x, y, look);
  paintLetter(cr, x, y, letter, look);
  cairo_restore(cr);
}

void drawAnswerPlates(Album& album) {
  for (const PlateSpot& spot : kPlateSpots) {
    paintAnswerPlate(album.add(spot.litName, kPlateWidth, kPlateHeight).cr(), 0, 0, spot.letter, PlateLook::Lit);
    paintAnswerPlate(album.add(spot.rightName, kPlateWidth, kPlateHeight).cr(), 0, 0, spot.letter, PlateLook::Right);
  }
}

}  // namespace zk::art
