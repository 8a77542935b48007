#include "platform/sdl/outside_close.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace zk::sdl {

namespace {

Window watched = 0;
bool gone = false;
XErrorHandler previous = nullptr;

// Xlib reports a request about a vanished window as an error, and its default
// answer is to end the program with status 1. Errors about our own window
// mean it is gone; once it is, every later request that still names it (or
// what hung on it) fails the same way and is expected.
int onXError(Display* display, XErrorEvent* error) {
  const bool aboutAWindow = error->error_code == BadWindow || error->error_code == BadDrawable;
  if (aboutAWindow && (gone || error->resourceid == watched)) {
    gone = true;
    return 0;
  }
  return previous ? previous(display, error) : 0;
}

}  // namespace

void watchForOutsideClose(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  watched = info.info.x11.window;
  if (!previous) previous = XSetErrorHandler(onXError);
}

bool closedFromOutside() { return gone; }

}  // namespace zk::sdl
