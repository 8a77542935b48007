// The programs' icons: the game's sphere with its golden Z, and the settings
// tool's disc with the Z crossed by a wrench. Each is designed on a 32 × 32
// canvas; scale the context first to draw it at another size.
#pragma once

#include <cairo.h>

namespace zk::art {

void paintGameIcon(cairo_t* cr);
void paintSetupIcon(cairo_t* cr);

}  // namespace zk::art
