/*
 * Implements the shared drawing helpers on top of cairo. Colours pass straight into cairo's rgba
 * calls; the fill helpers take ownership of the pattern they are given and destroy it once it is
 * set, while the gradient setters build and release their own. The path builders only add
 * sub-paths. The glow runs in three stages: draw into a full-size ARGB32 scratch layer under the
 * target's transform, blur that layer in place with repeated box passes, then add it onto the
 * target.
 */
#include "game/art/paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace zk::art {

// Straight per-channel interpolation with no clamping; black to white at t = 0.25 gives a grey of
// 0.25.
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

void setColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void fillWith(cairo_t* cr, cairo_pattern_t* pattern) {
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  // Releasing the pattern right after setting it works because the context keeps its own reference
  // while it is the source.
  cairo_pattern_destroy(pattern);
}

void fillPreserveWith(cairo_t* cr, cairo_pattern_t* pattern) {
  cairo_set_source(cr, pattern);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(pattern);
}

void addStop(cairo_pattern_t* p, double offset, Rgb c, double alpha) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

void flood(cairo_t* cr, Rgb c) {
  cairo_save(cr);
  // SOURCE replaces every pixel, alpha included, instead of blending over what was there.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  setColour(cr, c);
  cairo_paint(cr);
  cairo_restore(cr);
}

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Clamping keeps the corner arcs from overlapping: a 40 x 10 box asked for radius 8 gets 5,
  // which makes the ends fully round.
  r = std::min({r, w / 2, h / 2});
  // A fresh sub-path stops the first arc from joining a line to the previous current point.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void pillPath(cairo_t* cr, double x, double y, double w, double h) { roundedRectPath(cr, x, y, w, h, h / 2); }

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  // Scaling the unit circle yields the ellipse; the restore puts the matrix back while the path
  // stays.
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void platePath(cairo_t* cr, double x, double y, double w, double h, double point) {
  const double mid = y + h / 2;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x, mid);
  cairo_line_to(cr, x + point, y);
  cairo_line_to(cr, x + w - point, y);
  cairo_line_to(cr, x + w, mid);
  cairo_line_to(cr, x + w - point, y + h);
  cairo_line_to(cr, x + point, y + h);
  cairo_close_path(cr);
}

void setVerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  addStop(p, 0, top);
  addStop(p, 1, bottom);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void setGoldGradient(cairo_t* cr, double y0, double y1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  addStop(p, 0.0, colour::kGoldLight);
  addStop(p, 0.45, colour::kGold);
  addStop(p, 0.55, mix(colour::kGold, colour::kGoldDark, 0.4));
  addStop(p, 1.0, colour::kGoldLight);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

namespace {

// One box-blur pass over every channel, along rows or along columns.
void boxPass(std::vector<std::uint32_t>& px, int w, int h, int r, bool horizontal) {
  const int lines = horizontal ? h : w;
  const int len = horizontal ? w : h;
  // Each line is copied first so the running sums read original values, not ones already written
  // back.
  std::vector<std::uint32_t> line(len);
  for (int l = 0; l < lines; ++l) {
    auto at = [&](int i) -> std::uint32_t& { return horizontal ? px[l * w + i] : px[i * w + l]; };
    for (int i = 0; i < len; ++i) line[i] = at(i);
    // Running sums of the window [i-r, i+r]; positions off either end add nothing, yet the divisor
    // stays span, so edges fade towards zero.
    int sum[4] = {0, 0, 0, 0};
    auto take = [&](int i, int sign) {
      if (i < 0 || i >= len) return;
      for (int c = 0; c < 4; ++c) sum[c] += sign * int((line[i] >> (8 * c)) & 0xFF);
    };
    for (int i = -r; i <= r; ++i) take(i, 1);
    const int span = 2 * r + 1;
    for (int i = 0; i < len; ++i) {
      std::uint32_t out = 0;
      // Adding half the span rounds to nearest: with r = 1, a sum of 10 gives (10+1)/3 = 3.
      for (int c = 0; c < 4; ++c) out |= std::uint32_t((sum[c] + span / 2) / span) << (8 * c);
      at(i) = out;
      // Slide the window one step: drop the value leaving on the left, add the one entering on the
      // right.
      take(i - r, -1);
      take(i + r + 1, 1);
    }
  }
}

}  // namespace

void blurSurface(cairo_surface_t* surface, int radius) {
  if (radius <= 0) return;
  // Flush before reading the raw pixels and mark dirty after writing, so cairo and the raw data
  // agree.
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<std::uint32_t> px(std::size_t(w) * h);
  // The stride may exceed w*4 bytes, so rows are copied one at a time.
  for (int y = 0; y < h; ++y) std::copy_n(reinterpret_cast<std::uint32_t*>(data + y * stride), w, px.begin() + y * w);
  // Three box passes of a third of the radius each approximate a Gaussian.
  const int r = std::max(1, radius / 3 + (radius % 3 ? 1 : 0));
  for (int pass = 0; pass < 3; ++pass) {
    boxPass(px, w, h, r, true);
    boxPass(px, w, h, r, false);
  }
  for (int y = 0; y < h; ++y) std::copy_n(px.begin() + y * w, w, reinterpret_cast<std::uint32_t*>(data + y * stride));
  cairo_surface_mark_dirty(surface);
}

void paintGlow(cairo_t* target, double radius, double strength, const std::function<void(cairo_t*)>& draw) {
  cairo_surface_t* t = cairo_get_target(target);
  const int w = cairo_image_surface_get_width(t);
  const int h = cairo_image_surface_get_height(t);
  // The layer matches the target's pixel size, so the glow lines up pixel for pixel.
  cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* lc = cairo_create(layer);
  cairo_matrix_t m;
  cairo_get_matrix(target, &m);
  // Copying the matrix lets the drawing land on the same pixels it would on the target.
  cairo_set_matrix(lc, &m);
  draw(lc);
  cairo_destroy(lc);
  // The radius is in the picture's own units; a picture drawn larger blurs as much further.
  blurSurface(layer, int(std::lround(radius * m.xx)));

  cairo_save(target);
  // Identity so the layer is laid at device (0, 0), the same pixels it was drawn on.
  cairo_identity_matrix(target);
  cairo_set_operator(target, CAIRO_OPERATOR_ADD);
  cairo_set_source_surface(target, layer, 0, 0);
  // A strength above 1 adds the blurred light more than once.
  for (double left = strength; left > 0.001; left -= 1.0) cairo_paint_with_alpha(target, std::min(left, 1.0));
  cairo_restore(target);
  cairo_surface_destroy(layer);
}

// Full alpha at the centre, 35% at half the radius and none at the edge; save and restore give the
// caller back its source.
void softSpot(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  addStop(p, 0, c, alpha);
  addStop(p, 0.5, c, alpha * 0.35);
  addStop(p, 1, c, 0);
  cairo_save(cr);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(p);
}

}  // namespace zk::art
