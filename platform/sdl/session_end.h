#pragma once
// When the system ends the player's session (log-off, shut-down), or the
// terminal the game was started from goes, while the game runs, the game
// closes as if its window had been closed, so the display mode and the keys
// are back before the program ends (session_end_posix.cpp,
// session_end_windows.cpp).
#include <functional>

struct SDL_Window;

namespace zk::sdl {

void closeWithSession(SDL_Window* window, std::function<void()> close);

}  // namespace zk::sdl
