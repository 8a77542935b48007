#include "platform/sdl/outside_close.h"

// On Windows another program can only ask the window to close, which arrives
// as an ordinary close; nothing to watch for.
namespace zk::sdl {

void watchForOutsideClose(SDL_Window*) {}
bool closedFromOutside() { return false; }

}  // namespace zk::sdl
