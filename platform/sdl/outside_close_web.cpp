// In the browser nobody but the page itself can take the canvas away.
#include "platform/sdl/outside_close.h"

namespace zk::sdl {

void watchForOutsideClose(SDL_Window*) {}

bool closedFromOutside() { return false; }

}  // namespace zk::sdl
