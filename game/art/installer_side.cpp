/*
 * The installer's side picture is painted in layers, back to front: a navy gradient, a soft spot,
 * faint glowing orbits, the emblem with its name, then a gold rule with the kind of game lettered
 * under it. It is painted into an RGB24 image with no alpha channel and written as a PNG. Any
 * cairo error comes back as a message, and an empty string means success.
 */
#include "game/art/installer_side.h"

#include "game/art/emblem.h"
#include "game/art/lettering.h"
#include "game/art/paint.h"

#include <cairo.h>

#include <cmath>

namespace zk::art {

namespace {

void paintSide(cairo_t* cr) {
  constexpr double w = kInstallerSideWidth, h = kInstallerSideHeight;
  // The spot, both orbits and the emblem all share emblemY, so they stay centred on one point.
  constexpr double cx = w / 2, emblemY = 118;
  // Navy, a little lighter where the emblem stands, as the game's window is
  // around its orbits.
  setVerticalGradient(cr, 0, h, colour::kNavy, mix(colour::kNavy, colour::kDeepBlue, 0.35));
  // With no path set, cairo_paint covers the whole surface with the gradient.
  cairo_paint(cr);
  softSpot(cr, cx, emblemY, 95, colour::kDeepBlue, 0.5);
  // Two faint orbits crossing behind the emblem.
  paintGlow(cr, 4, 0.9, [&](cairo_t* c) {
    // Both tilted ellipses go into one path and are stroked together.
    for (double tilt : {1.05, -1.05}) ellipsePath(c, cx, emblemY, 118, 34, tilt);
    setColour(c, colour::kBrightBlue, 0.8);
    cairo_set_line_width(c, 2);
    cairo_stroke(c);
  });
  // Thin crisp orbits drawn over their own glow.
  for (double tilt : {1.05, -1.05}) ellipsePath(cr, cx, emblemY, 118, 34, tilt);
  setColour(cr, colour::kLightBlue, 0.55);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);

  paintEmblem(cr, cx, emblemY, 1.3, true);

  // A gold rule and the kind of game below it.
  setGoldGradient(cr, 236, 238);
  cairo_rectangle(cr, 28, 236, w - 56, 1.5);
  cairo_fill(cr);
  const char* kind = "VĚDOMOSTNÍ HRA";
  // The width given is w - 36, which leaves 18 units clear on either side.
  const Font font = fitWidth(cr, Font{Face::Sans, 12, true, 1.5}, kind, w - 36);
  const Origin at = centredOn(cr, font, kind, cx, 256);
  textPath(cr, font, kind, at.x, at.baseline);
  setColour(cr, colour::kPaleBlue);
  cairo_fill(cr);
}

}  // namespace

std::string writeInstallerSide(const std::filesystem::path& png) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kInstallerSideWidth, kInstallerSideHeight);
  cairo_t* cr = cairo_create(surface);
  paintSide(cr);
  // The status is read while the context still exists, and the PNG is written only if it reports
  // success.
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png(surface, png.string().c_str());
  cairo_surface_destroy(surface);
  return status == CAIRO_STATUS_SUCCESS ? std::string()
                                        : "cannot write " + png.string() + ": " + cairo_status_to_string(status);
}

}  // namespace zk::art
