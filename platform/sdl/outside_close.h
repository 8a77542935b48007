#pragma once
// A window destroyed by another program (a script's windowclose, a window
// manager gone wrong) is a close like any other: the game puts back the
// display mode and the keys and ends normally, instead of dying on the first
// drawing call that names the vanished window.
struct SDL_Window;

namespace zk::sdl {

// Starts watching this window; call once it exists.
void watchForOutsideClose(SDL_Window* window);
// True once the window has been found destroyed from outside.
bool closedFromOutside();

}  // namespace zk::sdl
