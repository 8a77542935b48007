// The game's emblem, shared by the title corner and the settings tool.
#pragma once

#include <cairo.h>

namespace zk::art {

// The sphere with its gold orbit and ear of wheat, centred on (cx, cy); at
// scale 1 it is about 120 x 70 pixels with the name, which `withName` adds below.
void paintEmblem(cairo_t* cr, double cx, double cy, double scale, bool withName);

}  // namespace zk::art
