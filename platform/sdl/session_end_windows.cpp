// Windows asks each window before the session ends (WM_QUERYENDSESSION) and
// then says that it ends (WM_ENDSESSION); once that message is answered the
// program may be ended at any moment. SDL passes neither on, so the game
// window's procedure is wrapped: the close runs inside WM_ENDSESSION itself,
// and a quit event ends the loop if the program lives on.
#include <SDL.h>
#include <SDL_syswm.h>
#include <windows.h>

#include "platform/sdl/session_end.h"

namespace zk::sdl {

namespace {

WNDPROC sdlProcedure = nullptr;
std::function<void()> closeGame;

LRESULT CALLBACK sessionProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ENDSESSION && wParam && closeGame) {
    std::function<void()> close = std::move(closeGame);
    closeGame = nullptr;
    close();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return 0;
  }
  return CallWindowProcW(sdlProcedure, window, message, wParam, lParam);
}

}  // namespace

void closeWithSession(SDL_Window* window, std::function<void()> close) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WINDOWS) return;
  closeGame = std::move(close);
  sdlProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(info.info.win.window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&sessionProcedure)));
}

}  // namespace zk::sdl
