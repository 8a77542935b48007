#pragma once
// The artwork is drawn at build time for windows at scale 1 and 2 and linked
// into the program as one pack of compressed pictures; this hands them out
// by name, decoding each drawing the first time it is asked for.
#include <string_view>

#include "platform/toolkit/picture.h"

namespace zk {

// The picture drawn for scale 1; a window at a larger scale gets, through
// drawingFor, the drawing for the largest scale the pack holds that divides
// its own (for 3 that is 1, for 4 it is 2) and enlarges it by whole pixels.
// Asked again, the same picture. Throws std::runtime_error when the pack has
// no picture of that name.
Picture artPicture(std::string_view name);

}  // namespace zk
