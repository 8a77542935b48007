#include "platform/sdl/sdl_desktop.h"

#include <SDL.h>

#include <cmath>
#include <iostream>

#include "platform/sdl/window_canvas.h"

namespace zk::sdl {

bool SdlDesktop::lockKeys(bool on) {
  if (!window_) return false;
  SDL_SetHint(SDL_HINT_GRAB_KEYBOARD, "1");
  SDL_SetWindowKeyboardGrab(window_, on ? SDL_TRUE : SDL_FALSE);
  return SDL_GetWindowKeyboardGrab(window_) == (on ? SDL_TRUE : SDL_FALSE);
}

void SdlDesktop::maximize() {
  if (window_) SDL_MaximizeWindow(window_);
}

void SdlDesktop::SetResolution(float width, float height) {
  if (!window_) return;
  if (!displayModesAreReal()) {
    fullScreenAtDesktopSize();  // drawn by the game itself in the output's real pixels
    return;
  }
  const int w = int(std::lround(width)), h = int(std::lround(height));
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
  // Of the modes of that size take the first (SDL lists the best first).
  SDL_DisplayMode wanted{};
  bool found = false;
  for (int i = 0, n = SDL_GetNumDisplayModes(display); i < n && !found; ++i) {
    SDL_DisplayMode m{};
    if (SDL_GetDisplayMode(display, i, &m) == 0 && m.w == w && m.h == h) {
      wanted = m;
      found = true;
    }
  }
  if (!found) {
    std::cerr << "tarvo: the display offers no " << w << " x " << h << " mode; playing full screen at its own size\n";
    fullScreenAtDesktopSize();
    return;
  }
  // Without a window manager nobody moves or sizes a full-screen window: it
  // would stay centred on the old, larger screen, mostly beyond the new one,
  // and at the size it opened at. Put it in the display's top-left corner at
  // the mode's size: the game in its own mode is played at scale 1, whatever
  // scale its window opened at on the larger desktop.
  SDL_Rect bounds{};
  if (SDL_GetDisplayBounds(display, &bounds) == 0) SDL_SetWindowPosition(window_, bounds.x, bounds.y);
  SDL_SetWindowSize(window_, w, h);
  // A full-screen window with its own mode: SDL switches the display and
  // puts the earlier mode back when the window leaves full screen.
  SDL_SetWindowDisplayMode(window_, &wanted);
  if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) == 0) {
    SDL_DisplayMode now{};
    if (SDL_GetCurrentDisplayMode(display, &now) == 0 && now.w == w && now.h == h) {
      switched_ = true;
      return;
    }
    // The system kept its mode after all; SDL puts back whatever it changed.
    SDL_SetWindowFullscreen(window_, 0);
  }
  std::cerr << "tarvo: the display refused " << w << " x " << h << "; playing full screen at its own size\n";
  fullScreenAtDesktopSize();
}

void SdlDesktop::fullScreenAtDesktopSize() {
  // Full screen without a mode of its own: the display stays as it is, and
  // the window shows the game as large as it fits, centred on navy. The
  // window is laid over the display by hand first, for without a window
  // manager nobody else would; with one, full screen then keeps panels off it.
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
  SDL_Rect bounds{};
  if (SDL_GetDisplayBounds(display, &bounds) != 0) return;
  SDL_SetWindowPosition(window_, bounds.x, bounds.y);
  SDL_SetWindowSize(window_, bounds.w, bounds.h);
  if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) desktopFullScreen_ = true;
}

void SdlDesktop::restoreDisplay() {
  if (!window_ || !(switched_ || desktopFullScreen_)) return;
  SDL_SetWindowFullscreen(window_, 0);
  switched_ = false;
  desktopFullScreen_ = false;
}

}  // namespace zk::sdl
