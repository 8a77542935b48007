#pragma once
// The desktop under SDL: the key lock is the window's keyboard grab, and
// full-screen play switches the display mode of the window's screen.
#include "platform/desktop.h"

struct SDL_Window;

namespace zk::sdl {

class SdlDesktop : public Desktop {
 public:
  void attach(SDL_Window* window) { window_ = window; }
  bool lockKeys(bool on) override;
  void maximize() override;
  void SetResolution(float width, float height) override;
  void restoreDisplay() override;
  void endProgram() override { ended_ = true; }
  bool ended() const { return ended_; }

 private:
  void fullScreenAtDesktopSize();

  SDL_Window* window_ = nullptr;
  bool switched_ = false;           // the display is in the game's mode
  bool desktopFullScreen_ = false;  // full screen in the desktop's own mode
  bool ended_ = false;
};

}  // namespace zk::sdl
