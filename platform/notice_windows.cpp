// A message box: a program of the Windows subsystem has no console for
// stderr. It needs no window of ours and works before SDL is started.
#include <SDL.h>

#include "platform/notice.h"

namespace zk {

void tellPlayer(const std::string& program, const std::string& message) {
  const std::string title = program == "setup" ? "Tarvo - SETUP" : "Zlatoklas III";
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), message.c_str(), nullptr);
}

}  // namespace zk
