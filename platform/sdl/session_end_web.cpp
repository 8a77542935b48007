// In the browser the session ends with the page (a closed tab, another
// address): full screen and the keyboard lock go with it, and the settings
// were stored when they were saved, so nothing needs a hook.
#include "platform/sdl/session_end.h"

namespace zk::sdl {

void closeWithSession(SDL_Window*, std::function<void()>) {}

}  // namespace zk::sdl
