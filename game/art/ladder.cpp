// The prize ladder panel on the right: a head with the game's badge, fifteen
// rungs ruled in bright blue for the game to write the amounts into, an ear of
// wheat whose grains mark the rungs, and a shaded box at the foot.
//
// Each rung's row starts where the game puts its amount, longer amounts
// further left, so the row is exactly what the lit rung fills: a lit rung
// reads as one whole row. A dotted leader joins the row to its number.
#include "game/art/album.h"
#include "game/art/lettering.h"
#include "game/art/motifs.h"
#include "game/art/paint.h"
#include "game/layout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zk::art {

namespace {

constexpr int kWidth = 172, kHeight = 341;
constexpr int kFirstRule = 112, kRuleStep = 12, kRules = 16;
constexpr int kLastRule = kFirstRule + (kRules - 1) * kRuleStep;  // 292
constexpr int kNumbersRight = 80;                                 // the rung numbers end here, in one column

// Where the rung's amount starts, which a lit rung fills from.
int rowLeft(int rung) { return twipsToPixels(layout::kRungs[rung - 1].left); }
// The rule over a rung's row; the rule under it is the one over the rung below.
int ruleAbove(int rung) { return kLastRule - rung * kRuleStep; }
// A rule runs under the longer of the two rows it parts.
int ruleLeft(int rule) {
  const int below = 15 - rule, above = below + 1;  // rungs; 0 and 16 are none
  const int left = below >= 1 ? rowLeft(below) : kWidth;
  return above <= 15 ? std::min(left, rowLeft(above)) : left;
}

void paintField(cairo_t* cr) {
  setVerticalGradient(cr, 0, kHeight, rgb(8, 16, 92), rgb(0, 2, 60));
  cairo_paint(cr);
  // Light along the left edge, where the panel meets the play area.
  cairo_pattern_t* edge = cairo_pattern_create_linear(0, 0, 10, 0);
  addStop(edge, 0, colour::kLightBlue, 0.75);
  addStop(edge, 0.15, colour::kBrightBlue, 0.35);
  addStop(edge, 1, colour::kBrightBlue, 0);
  cairo_rectangle(cr, 0, 0, 10, kHeight);
  fillWith(cr, edge);
}

void paintHead(cairo_t* cr) {
  roundedRectPath(cr, 5.5, 4.5, kWidth - 10, 98, 10);
  cairo_pattern_t* glass = cairo_pattern_create_linear(0, 4, 0, 103);
  addStop(glass, 0, rgb(70, 110, 210));
  addStop(glass, 0.45, rgb(20, 36, 130));
  addStop(glass, 1, rgb(6, 10, 76));
  fillPreserveWith(cr, glass);
  setGoldGradient(cr, 4, 103);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);

  // The badge: a gold-rimmed sphere carrying the ear of wheat.
  paintGlow(cr, 6, 1.2, [](cairo_t* c) {
    cairo_arc(c, 38, 40, 30, 0, 2 * M_PI);
    setColour(c, colour::kBrightBlue);
    cairo_fill(c);
  });
  paintSphere(cr, 38, 40, 29, 3);
  paintWheatEar(cr, 36, 66, 48, 0.18);

  const Font big{Face::Sans, 15, true, 0.6};
  const Font small{Face::SansNarrow, 12, true, 0.8};
  Origin at = centredOn(cr, big, "VÝHRY", 118, 31);
  textPath(cr, big, "VÝHRY", at.x, at.baseline);
  setColour(cr, colour::kNavy, 0.6);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke_preserve(cr);
  setVerticalGradient(cr, at.baseline - 12, at.baseline, colour::kYellowLight, colour::kYellow);
  cairo_fill(cr);
  at = centredOn(cr, small, "V KORUNÁCH", 118, 51);
  textPath(cr, small, "V KORUNÁCH", at.x, at.baseline);
  setColour(cr, colour::kPaleBlue);
  cairo_fill(cr);

  // A gold divider with a jewel in the middle closes the head.
  cairo_pattern_t* line = cairo_pattern_create_linear(14, 0, kWidth - 14, 0);
  addStop(line, 0, colour::kGold, 0);
  addStop(line, 0.5, colour::kGoldLight, 1);
  addStop(line, 1, colour::kGold, 0);
  cairo_rectangle(cr, 14, 84, kWidth - 28, 1);
  fillWith(cr, line);
  cairo_move_to(cr, kWidth / 2.0, 80);
  cairo_line_to(cr, kWidth / 2.0 + 5, 84.5);
  cairo_line_to(cr, kWidth / 2.0, 89);
  cairo_line_to(cr, kWidth / 2.0 - 5, 84.5);
  cairo_close_path(cr);
  setGoldGradient(cr, 80, 89);
  cairo_fill(cr);
}

// Beside the rungs grows an ear of wheat, one grain per rung, and each rung
// carries its number. Rungs 5, 10 and 15, the safe ones, shine in gold.
void paintRungMarks(cairo_t* cr) {
  const double stalkX = 30;
  cairo_move_to(cr, stalkX, kLastRule + 2);
  cairo_curve_to(cr, stalkX - 2, 240, stalkX + 2, 170, stalkX, kFirstRule + 2);
  cairo_set_line_width(cr, 1.4);
  setColour(cr, colour::kGoldDark);
  cairo_stroke(cr);
  const Font numberFont{Face::Sans, 10, true, 0};
  const double digitHeight = measure(cr, numberFont, "0").h;
  for (int rung = 1; rung <= 15; ++rung) {
    const double y = kLastRule - (rung - 0.5) * kRuleStep;
    const bool safe = rung % 5 == 0;
    const int side = rung % 2 ? 1 : -1;
    const double size = 1.0 - rung * 0.015;  // grains get smaller towards the top
    cairo_save(cr);
    cairo_translate(cr, stalkX + side * 4.2 * size, y - 1);
    cairo_rotate(cr, side * 0.9);
    cairo_scale(cr, 2.8 * size, 5.8 * size);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(stalkX - 8, y - 5, stalkX + 8, y + 5);
    addStop(p, 0, safe ? colour::kYellowLight : colour::kGold);
    addStop(p, 1, safe ? colour::kGold : colour::kGoldDark);
    fillWith(cr, p);

    const std::string number = std::to_string(rung);
    const Ink ink = measure(cr, numberFont, number);
    textPath(cr, numberFont, number, std::round(kNumbersRight - ink.w - ink.x), std::floor(y + digitHeight / 2 + 0.5));
    setColour(cr, safe ? colour::kYellow : colour::kMidBlue);
    cairo_fill(cr);
    // The leader: faint dots from the number to the row, a bright one at its door.
    const int door = rowLeft(rung) - 4;
    for (int x = door - 4; x > kNumbersRight + 3; x -= 4) {
      cairo_rectangle(cr, x - 0.5, y - 0.5, 1, 1);
      setColour(cr, colour::kMidBlue, 0.6);
      cairo_fill(cr);
    }
    cairo_arc(cr, door, y, 1.3, 0, 2 * M_PI);
    setColour(cr, safe ? colour::kGold : colour::kMidBlue);
    cairo_fill(cr);
  }
  // The top grain crowns the ear above the highest rung.
  ellipsePath(cr, stalkX, kFirstRule - 1, 2, 4.5);
  setColour(cr, colour::kYellowLight);
  cairo_fill(cr);
}

void paintRules(cairo_t* cr) {
  // Each row is darkened a little so its amount reads well, from where its
  // amount starts.
  for (int rung = 1; rung <= 15; ++rung) {
    cairo_rectangle(cr, rowLeft(rung), ruleAbove(rung), kWidth - rowLeft(rung), kRuleStep);
    setColour(cr, rgb(0, 0, 40), 0.45);
    cairo_fill(cr);
  }
  for (int i = 0; i < kRules; ++i) {
    cairo_rectangle(cr, ruleLeft(i), kFirstRule + i * kRuleStep, kWidth - ruleLeft(i), 1);
    setColour(cr, colour::kBrightBlue);
    cairo_fill(cr);
  }
}

void paintFootBox(cairo_t* cr) {
  const double top = kLastRule + 6;
  roundedRectPath(cr, 5.5, top + 0.5, kWidth - 10, kHeight - top + 8, 8);
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, top, 0, kHeight);
  addStop(shade, 0, colour::kMidBlue);
  addStop(shade, 0.5, colour::kDeepBlue);
  addStop(shade, 1, rgb(10, 14, 90));
  fillPreserveWith(cr, shade);
  setGoldGradient(cr, top, kHeight);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_save(cr);
  roundedRectPath(cr, 6, top + 1, kWidth - 11, kHeight - top, 8);
  cairo_clip(cr);
  cairo_rectangle(cr, 6, top + 1, kWidth - 11, 10);
  cairo_pattern_t* sheen = cairo_pattern_create_linear(0, top + 1, 0, top + 12);
  addStop(sheen, 0, colour::kWhite, 0.3);
  addStop(sheen, 1, colour::kWhite, 0);
  fillWith(cr, sheen);
  cairo_restore(cr);
}

}  // namespace

void drawLadder(Album& album) {
  cairo_t* cr = album.add("penizebar", kWidth, kHeight).cr();
  paintField(cr);
  paintHead(cr);
  paintRungMarks(cr);
  paintRules(cr);
  paintFootBox(cr);
}

}  // namespace zk::art
