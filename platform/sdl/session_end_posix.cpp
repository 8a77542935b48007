// On X11 the end of a session takes the X server with it, and with the
// server go the game's display mode and its keyboard grab: nothing is left
// for the game to put back, so it needs no hook.
#include "platform/sdl/session_end.h"

namespace zk::sdl {

void closeWithSession(SDL_Window*, std::function<void()>) {}

}  // namespace zk::sdl
