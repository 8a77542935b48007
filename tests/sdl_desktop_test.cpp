// What puts the player's display mode back: the game keeps no note of the
// earlier mode. The desktop makes the window full screen, with a mode of its
// own when the display offers one, and SDL switches back to the desktop's
// mode when that window leaves full screen; so the restore hangs on the
// desktop remembering that it went full screen, and leaving full screen then,
// and only then. Run on SDL's dummy video driver,
// whose one display offers a single 1024 x 768 mode.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "platform/sdl/sdl_desktop.h"

namespace zk::sdl {
namespace {

class DesktopOnDummyVideo : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("SDL_VIDEODRIVER")) oldDriver_ = old;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktopMode), 0) << SDL_GetError();
    window = SDL_CreateWindow("zk", 0, 0, 640, 480, SDL_WINDOW_BORDERLESS);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    desktop.attach(window);
  }
  void TearDown() override {
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (oldDriver_) setenv("SDL_VIDEODRIVER", oldDriver_->c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
  }
  bool fullScreen() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0; }
  SDL_DisplayMode currentMode() const {
    SDL_DisplayMode m{};
    SDL_GetCurrentDisplayMode(0, &m);
    return m;
  }

  SDL_DisplayMode desktopMode{};
  SDL_Window* window = nullptr;
  SdlDesktop desktop;
  std::optional<std::string> oldDriver_;
};

struct RestoreCase {
  const char* name;
  bool asked;        // the game asked for full screen
  bool modeOffered;  // ... in the display's own mode, or in one it lacks
};

void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }

class RestoreTable : public DesktopOnDummyVideo, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreTable, LeavesFullScreenOnlyAfterItsOwnSwitch) {
  const RestoreCase& c = GetParam();
  if (c.asked) {
    const int w = c.modeOffered ? desktopMode.w : desktopMode.w + 7;
    const int h = c.modeOffered ? desktopMode.h : desktopMode.h + 3;
    desktop.SetResolution(float(w), float(h));
    ASSERT_TRUE(fullScreen());
    const Uint32 kind = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (c.modeOffered) {
      // A mode of its own, which SDL puts back on leaving full screen.
      EXPECT_EQ(kind, Uint32(SDL_WINDOW_FULLSCREEN));
      SDL_DisplayMode own{};
      ASSERT_EQ(SDL_GetWindowDisplayMode(window, &own), 0);
      EXPECT_EQ(own.w, w);
      EXPECT_EQ(own.h, h);
    } else {
      EXPECT_EQ(kind, Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP)) << "no mode the display lacks";
    }
  } else {
    // Someone else's full screen is not the game's to undo.
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

  desktop.restoreDisplay();
  EXPECT_EQ(fullScreen(), !c.asked);
  const SDL_DisplayMode now = currentMode();
  EXPECT_EQ(now.w, desktopMode.w);
  EXPECT_EQ(now.h, desktopMode.h);

  // A second close finds nothing left to put back.
  SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  desktop.restoreDisplay();
  EXPECT_TRUE(fullScreen()) << "restored twice";
}

INSTANTIATE_TEST_SUITE_P(Modes, RestoreTable,
                         ::testing::Values(RestoreCase{"mode_offered", true, true},
                                           RestoreCase{"mode_lacking", true, false},
                                           RestoreCase{"never_asked", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zk::sdl
