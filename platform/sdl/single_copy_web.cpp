// In the browser every page is a program of its own, with no display mode
// to leave behind when it ends: a second tab does the first no harm.
#include "platform/sdl/single_copy.h"

namespace zk::sdl {

bool claimOnlyCopy() { return true; }

}  // namespace zk::sdl
