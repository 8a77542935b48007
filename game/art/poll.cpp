// The audience poll: a calm striped panel and the bar the game stretches
// over it, one per answer.
#include "game/art/album.h"
#include "game/art/paint.h"

namespace zk::art {

namespace {

constexpr int kPanelW = 185, kPanelH = 97;
constexpr int kBarW = 20, kBarH = 67;
// Left edges of the four bars the game draws from y = 14.
constexpr int kBarColumns[] = {24, 62, 101, 140};

void paintPanel(cairo_t* cr) {
  paintGlow(cr, 4, 1.4, [](cairo_t* c) {
    roundedRectPath(c, 3, 3, kPanelW - 6, kPanelH - 6, 10);
    setColour(c, colour::kBrightBlue);
    cairo_set_line_width(c, 2);
    cairo_stroke(c);
  });
  roundedRectPath(cr, 3.5, 3.5, kPanelW - 7, kPanelH - 7, 10);
  setVerticalGradient(cr, 3, kPanelH - 3, rgb(30, 50, 150), rgb(4, 8, 72));
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // Gentle diagonal stripes: two shades of the same blue, barely apart.
  cairo_set_line_width(cr, 3);
  for (int i = -kPanelH; i < kPanelW; i += 7) {
    cairo_move_to(cr, i, kPanelH);
    cairo_line_to(cr, i + kPanelH, 0);
  }
  setColour(cr, colour::kLightBlue, 0.07);
  cairo_stroke(cr);
  cairo_restore(cr);
  setColour(cr, colour::kLightBlue);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// Dark wells behind the bars, deep enough to hold the figures under them.
void paintWells(cairo_t* cr) {
  for (int x : kBarColumns) {
    roundedRectPath(cr, x - 2.5, 11.5, kBarW + 5, 74, 3);
    setColour(cr, rgb(0, 0, 40), 0.55);
    cairo_fill_preserve(cr);
    setColour(cr, colour::kMidBlue, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

void paintBar(cairo_t* cr) {
  setVerticalGradient(cr, 0, kBarH, rgb(24, 34, 150), colour::kPaleBlue);
  cairo_paint(cr);
  // Rounded glass: light side edges and a bright streak left of the middle.
  cairo_pattern_t* glass = cairo_pattern_create_linear(0, 0, kBarW, 0);
  addStop(glass, 0.0, colour::kPaleBlue, 0.9);
  addStop(glass, 0.08, colour::kWhite, 0.15);
  addStop(glass, 0.3, colour::kWhite, 0.35);
  addStop(glass, 0.5, colour::kWhite, 0.05);
  addStop(glass, 0.92, colour::kNavy, 0.15);
  addStop(glass, 1.0, colour::kPaleBlue, 0.9);
  cairo_set_source(cr, glass);
  cairo_paint(cr);
}

}  // namespace

void drawPoll(Album& album) {
  cairo_t* panel = album.add("nappub", kPanelW, kPanelH).cr();
  paintPanel(panel);
  paintWells(panel);
  paintBar(album.add("sloup", kBarW, kBarH).cr());
}

}  // namespace zk::art
