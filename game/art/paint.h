// Shared drawing helpers for the artwork generator: the game's colours,
// shapes and the soft glow that gives the screens their lit-from-inside look.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

#include "game/colours.h"

namespace zk::art {

struct Rgb {
  double r, g, b;
};

constexpr Rgb rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

// Mix two colours: t = 0 gives a, t = 1 gives b.
Rgb mix(Rgb a, Rgb b, double t);

// A colour of the game window (&H00BBGGRR&).
constexpr Rgb windowColour(std::uint32_t bgr) {
  return rgb(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

namespace colour {
inline constexpr Rgb kNavy = windowColour(zk::colour::navy);
inline constexpr Rgb kLightBlue = windowColour(zk::colour::lightBlue);
inline constexpr Rgb kMidBlue = windowColour(zk::colour::midBlue);
inline constexpr Rgb kPaleBlue = windowColour(zk::colour::paleBlue);
inline constexpr Rgb kBrightBlue = windowColour(zk::colour::brightBlue);
inline constexpr Rgb kDeepBlue = windowColour(zk::colour::deepBlue);
inline constexpr Rgb kWhite = windowColour(zk::colour::white);
inline constexpr Rgb kGold = rgb(214, 168, 52);
inline constexpr Rgb kGoldLight = rgb(255, 232, 150);
inline constexpr Rgb kGoldDark = rgb(122, 84, 18);
inline constexpr Rgb kYellow = rgb(255, 222, 40);
inline constexpr Rgb kYellowLight = rgb(255, 246, 170);
inline constexpr Rgb kInk = rgb(4, 8, 40);  // outlines on pointers and icons
}  // namespace colour

void setColour(cairo_t* cr, Rgb c, double alpha = 1.0);

// Fills the current path with a pattern and lets the pattern go; the
// Preserve form keeps the path for an outline drawn after.
void fillWith(cairo_t* cr, cairo_pattern_t* pattern);
void fillPreserveWith(cairo_t* cr, cairo_pattern_t* pattern);
void addStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0);

// Fills the whole target with one colour, replacing what was there.
void flood(cairo_t* cr, Rgb c);

// Paths (they only build the path; the caller fills or strokes it).
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void pillPath(cairo_t* cr, double x, double y, double w, double h);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0.0);
// A long plate with pointed ends, the shape of the answer plates and the question bar.
void platePath(cairo_t* cr, double x, double y, double w, double h, double point);

// Vertical gradient from `top` (at y0) to `bottom` (at y1), set as the source.
void setVerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);
// A metal gold rim: light at the top, dark at the bottom, set as the source.
void setGoldGradient(cairo_t* cr, double y0, double y1);

// Draws something into a scratch layer, blurs it and adds it to the target as
// light, so bright outlines seem to glow. `radius` is the blur radius in pixels.
void paintGlow(cairo_t* target, double radius, double strength, const std::function<void(cairo_t*)>& draw);

// Blurs an ARGB32 image in place (three box passes, close to a Gaussian).
void blurSurface(cairo_surface_t* surface, int radius);

// A soft round highlight (radial glow fading to nothing).
void softSpot(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha);

}  // namespace zk::art
