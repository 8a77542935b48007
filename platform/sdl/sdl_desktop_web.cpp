// The desktop in the browser. There is no display mode to switch: full-screen
// play asks the browser to show the page full screen, which it grants only
// in answer to the player's click or key, so the page asks on the first one
// (web/page.js); the canvas then fills the screen at the largest whole
// scale, centred on navy. Refused or left (Escape), the game plays on in the
// browser's window the same way. The key lock is the browser's keyboard
// lock, which takes the system's keys (Escape included) only in full screen.
#include <emscripten.h>

#include "platform/sdl/sdl_desktop.h"

namespace zk::sdl {

namespace {

EM_JS(int, pageLockKeys, (int on), { return Module.zkLockKeys ? Module.zkLockKeys(!!on) : 0; });
EM_JS(void, pageFullScreen, (int on), {
  if (Module.zkFullScreen) Module.zkFullScreen(!!on);
});

}  // namespace

bool SdlDesktop::lockKeys(bool on) { return pageLockKeys(on) != 0; }

void SdlDesktop::maximize() {}  // the page is as large as the browser's window already

void SdlDesktop::SetResolution(float, float) { pageFullScreen(1); }

void SdlDesktop::restoreDisplay() { pageFullScreen(0); }

}  // namespace zk::sdl
