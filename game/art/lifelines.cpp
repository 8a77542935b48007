// The three lifelines: fifty-fifty, a call to a friend and the audience poll.
// Dark ovals stacked in one picture, and each one lit in a picture of its own.
#include "game/art/album.h"
#include "game/art/lettering.h"
#include "game/art/paint.h"

#include <cmath>

namespace zk::art {

namespace {

constexpr int kOvalW = 69, kOvalH = 29;
constexpr int kOvalPitch = 40;  // rows between the tops of the stacked ovals
// The oval keeps off the last column and row of its cell, so a lit oval shown
// a pixel off its dark one by any rounding still covers it whole.
constexpr double kCx = 34, kCy = 14, kRx = 33, kRy = 13;

enum class Lifeline { FiftyFifty, Phone, Audience };

void paintOval(cairo_t* cr, double top, bool lit) {
  const double cy = top + kCy;
  cairo_pattern_t* fill = cairo_pattern_create_radial(kCx, cy - 8, 2, kCx, cy, kRx);
  if (lit) {
    addStop(fill, 0, colour::kPaleBlue);
    addStop(fill, 0.45, colour::kBrightBlue);
    addStop(fill, 1, colour::kDeepBlue);
  } else {
    addStop(fill, 0, rgb(52, 80, 176));
    addStop(fill, 0.5, rgb(16, 28, 116));
    addStop(fill, 1, rgb(4, 8, 70));
  }
  ellipsePath(cr, kCx, cy, kRx, kRy);
  fillWith(cr, fill);
  // Sheen across the top half of the glass.
  ellipsePath(cr, kCx, cy - 5.5, kRx - 7, kRy - 6.5);
  cairo_pattern_t* sheen = cairo_pattern_create_linear(0, cy - 12, 0, cy);
  addStop(sheen, 0, colour::kWhite, lit ? 0.45 : 0.22);
  addStop(sheen, 1, colour::kWhite, 0);
  fillWith(cr, sheen);
  ellipsePath(cr, kCx, cy, kRx - 0.6, kRy - 0.6);
  cairo_set_line_width(cr, 1.2);
  setColour(cr, lit ? colour::kWhite : colour::kLightBlue);
  cairo_stroke(cr);
}

void paintFiftyFifty(cairo_t* cr, double cy, bool lit) {
  const Font font{Face::Sans, 12, true, 0.3};
  const Origin at = centredOn(cr, font, "50:50", kCx, cy);
  textPath(cr, font, "50:50", at.x, at.baseline);
  setColour(cr, colour::kNavy, 0.6);
  cairo_set_line_width(cr, 2);
  cairo_stroke_preserve(cr);
  setColour(cr, lit ? colour::kYellow : colour::kPaleBlue);
  cairo_fill(cr);
}

// One telephone handset lying with its grip arched upwards, centred on (x, y).
void handsetPath(cairo_t* cr, double x, double y, double tilt) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, tilt);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 4, 7.4, 1.12 * M_PI, 1.88 * M_PI);
  cairo_arc_negative(cr, 0, 4, 4.6, 1.82 * M_PI, 1.18 * M_PI);
  cairo_close_path(cr);
  // Ear cup and mouthpiece, splayed outwards at the ends of the grip.
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, side * 6.6, 3.6);
    cairo_rotate(cr, side * 0.35);
    roundedRectPath(cr, -3.2, -1.6, 6.4, 4.2, 1.6);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

void paintPhones(cairo_t* cr, double cy, bool lit) {
  for (int side : {-1, 1}) {
    handsetPath(cr, kCx + side * 11, cy - 1, side * 0.32);
    setColour(cr, colour::kNavy, 0.7);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke_preserve(cr);
    setColour(cr, lit ? colour::kWhite : colour::kPaleBlue);
    cairo_fill(cr);
  }
}

void paintAudience(cairo_t* cr, double cy, bool lit) {
  const double heights[] = {6, 11, 15, 8};
  const double base = std::round(cy + 7);
  for (int i = 0; i < 4; ++i) cairo_rectangle(cr, kCx - 11 + i * 6, base - heights[i], 4, heights[i]);
  cairo_rectangle(cr, kCx - 14, base, 28, 1.5);
  setColour(cr, colour::kNavy, 0.6);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke_preserve(cr);
  setVerticalGradient(cr, base - 15, base, lit ? colour::kWhite : colour::kPaleBlue,
                      lit ? colour::kYellow : colour::kLightBlue);
  cairo_fill(cr);
}

void paintLifeline(cairo_t* cr, double top, Lifeline which, bool lit) {
  paintOval(cr, top, lit);
  const double cy = top + kCy;
  switch (which) {
    case Lifeline::FiftyFifty:
      paintFiftyFifty(cr, cy, lit);
      break;
    case Lifeline::Phone:
      paintPhones(cr, cy, lit);
      break;
    case Lifeline::Audience:
      paintAudience(cr, cy, lit);
      break;
  }
}

}  // namespace

void drawLifelines(Album& album) {
  const Lifeline order[] = {Lifeline::FiftyFifty, Lifeline::Phone, Lifeline::Audience};
  const char* litNames[] = {"o50", "otel", "opub"};
  cairo_t* column = album.add("lognap", kOvalW, 109).cr();
  for (int i = 0; i < 3; ++i) paintLifeline(column, i * kOvalPitch, order[i], false);
  for (int i = 0; i < 3; ++i) paintLifeline(album.add(litNames[i], kOvalW, kOvalH).cr(), 0, order[i], true);
}

}  // namespace zk::art
