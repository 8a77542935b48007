// Shared drawing helpers for the artwork generator: the game's colours,
// shapes and the soft glow that gives the screens their lit-from-inside look.
#pragma once

#include <cairo.h>

#include <functional>

namespace zk::art {

struct Rgb {
    double r, g, b;
};

constexpr Rgb rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

// Mix two colours: t = 0 gives a, t = 1 gives b.
Rgb mix(Rgb a, Rgb b, double t);

namespace colour {
inline constexpr Rgb kNavy = rgb(0, 0, 64);
inline constexpr Rgb kLightBlue = rgb(128, 171, 223);
inline constexpr Rgb kMidBlue = rgb(66, 107, 204);
inline constexpr Rgb kPaleBlue = rgb(181, 213, 232);
inline constexpr Rgb kBrightBlue = rgb(53, 142, 238);
inline constexpr Rgb kDeepBlue = rgb(52, 60, 192);
inline constexpr Rgb kWhite = rgb(255, 255, 255);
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
void paintGlow(cairo_t* target, double radius, double strength,
               const std::function<void(cairo_t*)>& draw);

// Blurs an ARGB32 image in place (three box passes, close to a Gaussian).
void blurSurface(cairo_surface_t* surface, int radius);

// A soft round highlight (radial glow fading to nothing).
void softSpot(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha);

}  // namespace zk::art
