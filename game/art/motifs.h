// The game's recurring motifs: the golden ear of wheat that gives it its name
// and the glowing blue sphere it stands on.
#pragma once

#include <cairo.h>

namespace zk::art {

// An ear of wheat growing from (baseX, baseY) for `length` pixels, leaning by
// `angle` radians from upright (positive leans right). `shine` 0..1 brightens it.
void paintWheatEar(cairo_t* cr, double baseX, double baseY, double length, double angle, double shine = 1.0);

// A glass sphere lit from the upper left, with a gold rim of `rim` pixels (0: none).
void paintSphere(cairo_t* cr, double cx, double cy, double r, double rim);

}  // namespace zk::art
