// A still of the game screen put together from the pictures, to judge by eye
// whether the pieces line up where the game will lay them.
#pragma once

#include "game/art/album.h"

#include <cairo.h>

namespace zk::art {

// A 640 x 480 image; the caller destroys it.
cairo_surface_t* composeMockScreen(const Album& album);

}  // namespace zk::art
