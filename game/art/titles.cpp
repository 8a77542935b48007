// Lettering pictures: the game's title line, the credit line, the menu words
// at the foot of the screen and the plaque for the player who wins it all.
#include "game/art/album.h"
#include "game/art/lettering.h"
#include "game/art/paint.h"
#include "game/art/plaque.h"

#include <cmath>

namespace zk::art {

namespace {

void paintTitleLine(cairo_t* cr) {
  const Font font{Face::Sans, 15, true, 2.5};
  const char* title = "ZLATOKLAS III";
  const Ink ink = measure(cr, font, title);
  const double x = 9, baseline = 14;
  textPath(cr, font, title, x, baseline);
  setColour(cr, colour::kNavy);
  cairo_set_line_width(cr, 2);
  cairo_stroke_preserve(cr);
  setVerticalGradient(cr, baseline + ink.y, baseline, colour::kYellowLight, colour::kYellow);
  cairo_fill(cr);
  // A gold thread runs on from the name and fades out.
  const double from = x + ink.x + ink.w + 8;
  cairo_pattern_t* thread = cairo_pattern_create_linear(from, 0, 258, 0);
  addStop(thread, 0, colour::kGold, 0.9);
  addStop(thread, 1, colour::kGold, 0);
  cairo_rectangle(cr, from, baseline - 5, 258 - from, 1);
  fillWith(cr, thread);
}

void paintCredit(cairo_t* cr) {
  const char* text = "ZLATOKLAS III · VĚDOMOSTNÍ HRA";
  const Font font = fitWidth(cr, {Face::Sans, 9, true, 0.6}, text, 179);
  const Origin at = centredOn(cr, font, text, 91.5, 6);
  textPath(cr, font, text, at.x, at.baseline);
  setColour(cr, colour::kMidBlue);
  cairo_fill(cr);
}

// The menu words share one baseline so they line up side by side.
void paintMenuWord(cairo_t* cr, const char* word, int width, Rgb ink) {
  const Font font{Face::Sans, 10, true, 0.6};
  const Ink box = measure(cr, font, word);
  textPath(cr, font, word, std::round((width - box.w) / 2 - box.x), 10);
  setColour(cr, ink);
  cairo_fill(cr);
}

// A four-pointed twinkle.
void sparkle(cairo_t* cr, double x, double y, double r) {
  cairo_move_to(cr, x, y - r);
  cairo_curve_to(cr, x, y, x, y, x + r, y);
  cairo_curve_to(cr, x, y, x, y, x, y + r);
  cairo_curve_to(cr, x, y, x, y, x - r, y);
  cairo_curve_to(cr, x, y, x, y, x, y - r);
  cairo_close_path(cr);
  setColour(cr, colour::kYellowLight, 0.95);
  cairo_fill(cr);
}

// The win plaque grows from a small box to the size it ends at; it is drawn
// for that size, so at its end it shows pixel for pixel, and while it grows
// the window shrinks it. Round its own shape it is clear, so the window's
// rings show round it at every size. Its right part, where the prize ladder
// lies over the grown plaque, stays clear too.
void paintWinnerPlaque(cairo_t* cr) {
  const double x = 8, y = 8, w = kPlaqueClearOfLadder - 24, h = kPlaqueHeight - 16;
  // A soft light round the plaque, inside the picture.
  paintGlow(cr, 5, 0.9, [&](cairo_t* c) {
    roundedRectPath(c, x, y, w, h, 28);
    setColour(c, colour::kBrightBlue);
    cairo_set_line_width(c, 5);
    cairo_stroke(c);
  });
  roundedRectPath(cr, x, y, w, h, 28);
  cairo_pattern_t* glow = cairo_pattern_create_radial(x + w / 2, y + h / 2, 10, x + w / 2, y + h / 2, w / 1.6);
  addStop(glow, 0, rgb(40, 64, 170));
  addStop(glow, 0.6, rgb(10, 20, 100));
  addStop(glow, 1, rgb(2, 4, 66));
  fillPreserveWith(cr, glow);
  setGoldGradient(cr, y, y + h);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  roundedRectPath(cr, x + 12, y + 12, w - 24, h - 24, 18);
  setColour(cr, colour::kGold, 0.5);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);

  struct Line {
    const char* text;
    Font font;
    double cy;
  };
  const Line lines[] = {
      {"GRATULUJEME!", {Face::Sans, 44, true, 1.5}, 84},
      {"VYHRÁL JSI", {Face::Sans, 28, true, 1}, 148},
      {"10 000 000 Kč", {Face::Sans, 36, true, 1}, 204},
  };
  for (const Line& line : lines) {
    const Font font = fitWidth(cr, line.font, line.text, w - 56);
    const Origin at = centredOn(cr, font, line.text, x + w / 2, line.cy);
    const Ink ink = measure(cr, font, line.text);
    textPath(cr, font, line.text, at.x, at.baseline);
    setColour(cr, colour::kNavy, 0.9);
    cairo_set_line_width(cr, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setVerticalGradient(cr, at.baseline + ink.y, at.baseline + ink.y + ink.h, colour::kYellowLight, colour::kGold);
    cairo_fill(cr);
  }
  sparkle(cr, x + 30, y + 30, 12);
  sparkle(cr, x + w - 30, y + 30, 12);
  sparkle(cr, x + 30, y + h - 30, 8);
  sparkle(cr, x + w - 30, y + h - 30, 8);
}

}  // namespace

void drawTitles(Album& album) {
  paintTitleLine(album.add("log2", 258, 17).cr());
  paintCredit(album.add("vizit", 183, 12).cr());
  paintWinnerPlaque(album.add("vyhra", kPlaqueWidth, kPlaqueHeight, Cover::Cutout).cr());
  const Rgb dim = mix(colour::kLightBlue, colour::kNavy, 0.45);
  paintMenuWord(album.add("onh", 67, 12).cr(), "NOVÁ HRA", 67, colour::kLightBlue);
  paintMenuWord(album.add("onh2", 67, 12).cr(), "NOVÁ HRA", 67, dim);
  paintMenuWord(album.add("okon", 45, 12).cr(), "KONEC", 45, colour::kLightBlue);
  paintMenuWord(album.add("okon2", 45, 12).cr(), "KONEC", 45, dim);
}

}  // namespace zk::art
