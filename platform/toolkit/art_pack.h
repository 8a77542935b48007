#pragma once
// The artwork is drawn at build time for windows at scale 1 and 2 and linked
// into the program as one pack of compressed pictures; this hands them out
// by name, decoding each the first time it is asked for, at one scale only.
#include <string_view>

#include "platform/toolkit/picture.h"

namespace zk {

// The scale the window is drawn at (1 unless set). Set it before the first
// picture is taken. Each picture then comes at the largest scale the pack
// holds that divides it evenly (for 3 that is 1, for 4 it is 2), so the
// window enlarges it by whole pixels.
void setArtScale(int scale);
int artScale();

// Throws std::runtime_error when the pack has no picture of that name.
Picture artPicture(std::string_view name);

}  // namespace zk
