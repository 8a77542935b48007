#pragma once
// The game as a player has it, in the test's own process: the real window
// on SDL's offscreen video driver, the real sound on the disk audio driver
// (recorded into a temporary folder, playing in real time), a scripted random
// source and a clock the test moves. Input goes in as SDL events, so the
// window's own event handling runs; what is seen is read back from the
// window's own surface.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/hra_form.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/form_window.h"
#include "platform/sdl_sound.h"
#include "tests/hra_fixture.h"
#include "tests/temp_folder.h"

namespace zk::testing {

// Sets an environment variable for the life of the object.
class EnvFor {
 public:
  EnvFor(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~EnvFor() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }
  EnvFor(const EnvFor&) = delete;
  EnvFor& operator=(const EnvFor&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// One picture of the window: 0xRRGGBB per pixel.
struct Frame {
  int w = 0, h = 0;
  std::vector<std::uint32_t> rgb;
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  std::uint32_t at(int x, int y) const { return rgb[std::size_t(y * w + x)]; }
};

// What the window's surface holds now.
inline Frame grab(SDL_Window* window) {
  Frame f;
  SDL_Surface* s = SDL_GetWindowSurface(window);
  if (!s) return f;
  f.w = s->w;
  f.h = s->h;
  f.rgb.resize(std::size_t(f.w * f.h));
  SDL_LockSurface(s);
  const int bpp = s->format->BytesPerPixel;
  for (int y = 0; y < f.h; ++y)
    for (int x = 0; x < f.w; ++x) {
      const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * bpp;
      std::uint32_t v = 0;
      std::memcpy(&v, p, std::size_t(std::min(bpp, 4)));
      Uint8 r, g, b;
      SDL_GetRGB(v, s->format, &r, &g, &b);
      f.rgb[std::size_t(y * f.w + x)] = (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
    }
  SDL_UnlockSurface(s);
  return f;
}

// Keeps a frame as build/test-shots/<test>-<what>.bmp, for a failing check.
inline void keepShot(const Frame& f, const std::string& what) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name() + "-" + what;
  for (char& ch : name)
    if (ch == '/') ch = '_';
  const std::filesystem::path folder = std::filesystem::path(ZK_BINARY_DIR) / "test-shots";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::vector<std::uint32_t> pixels = f.rgb;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), f.w, f.h, 32, f.w * 4, SDL_PIXELFORMAT_RGB888);
  if (!s) return;
  const std::string file = (folder / (name + ".bmp")).string();
  if (SDL_SaveBMP(s, file.c_str()) == 0) std::cerr << "kept " << file << "\n";
  SDL_FreeSurface(s);
}

// The largest difference of one colour channel.
inline int channelDistance(std::uint32_t a, std::uint32_t b) {
  int d = 0;
  for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  return d;
}

// A game colour (&H00BBGGRR&) as 0xRRGGBB.
inline std::uint32_t rgbOf(Color c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

// Blends an ARGB picture pixel over what lies under it.
inline std::uint32_t over(std::uint32_t argb, std::uint32_t under) {
  const int a = int(argb >> 24);
  std::uint32_t out = 0;
  for (int shift : {0, 8, 16}) {
    const int top = int((argb >> shift) & 0xFF), bottom = int((under >> shift) & 0xFF);
    out |= std::uint32_t((top * a + bottom * (255 - a) + 127) / 255) << shift;
  }
  return out;
}

// How much of a caption the player can see: its solid pixels (as the font
// renders the text on its own, for a window at `scale`) that show the
// label's colour at the place the label draws them.
struct CaptionSeen {
  int solid = 0;    // solid pixels of the text inside the label and not hidden by `hidden`
  int shown = 0;    // of those, the pixels the screen shows in the text's colour
  int outside = 0;  // solid pixels of the text beyond the label's edges: cut off
};

inline CaptionSeen captionSeen(const Frame& f, const Control& label, const std::vector<Control::Rect>& hidden = {},
                               int scale = 1) {
  CaptionSeen seen;
  sdl::FontCache fonts;
  TTF_Font* font = fonts.get(label.Font, scale);
  if (!font || label.Caption.get().empty()) return seen;
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, label.Caption.get().c_str(), white);
  SDL_Surface* text = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (rendered) SDL_FreeSurface(rendered);
  if (!text) return seen;
  const Control::Rect p = label.pixelRect();
  const Control::Rect r{p.x0 * scale, p.y0 * scale, p.x1 * scale, p.y1 * scale};
  int x0 = r.x0;
  if (label.Alignment == 1) x0 = r.x1 - text->w;
  if (label.Alignment == 2) x0 = r.x0 + ((r.x1 - r.x0) - text->w) / 2;
  const std::uint32_t colour = rgbOf(label.ForeColor);
  for (int y = 0; y < text->h; ++y)
    for (int x = 0; x < text->w; ++x) {
      const auto argb = static_cast<const std::uint32_t*>(text->pixels)[y * (text->pitch / 4) + x];
      if ((argb >> 24) < 230) continue;
      const int sx = x0 + x, sy = r.y0 + y;
      if (sx < r.x0 || sx >= r.x1 || sy < r.y0 || sy >= r.y1) {
        ++seen.outside;
        continue;
      }
      if (!f.inside(sx, sy)) continue;
      bool covered = false;
      for (const auto& h : hidden) covered |= sx >= h.x0 && sx < h.x1 && sy >= h.y0 && sy < h.y1;
      if (covered) continue;
      ++seen.solid;
      if (channelDistance(f.at(sx, sy), colour) <= 40) ++seen.shown;
    }
  SDL_FreeSurface(text);
  return seen;
}

class RealWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sdl::initVideo("zk_tests")) << "SDL's offscreen video or a font is missing";
    sound = std::make_unique<SdlSound>(ZK_BINARY_DIR);
    ASSERT_TRUE(sound->open()) << "the disk audio driver did not open";
    form = std::make_unique<HraForm>(
        HraServices{*sound, random, [] { return std::string("13.12.2026 10:00:00"); }, nullptr});
    window = std::make_unique<sdl::FormWindow>(*form, scale);
    form->setClock([this] { return nowUs; });  // the test moves the clock itself
    sound->setHold([this] {
      const bool going = window->holdForSound();
      if (onHold) std::exchange(onHold, nullptr)();
      return going;
    });
    {
      // Windowed, and without music unless a test asks for it.
      writeBytes(folder.file("setup.dat"), settings);
      InFolder inside(folder.path());
      window->show();
    }
  }
  void TearDown() override {
    window.reset();
    form.reset();
    sound.reset();
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  Uint32 windowId() const { return SDL_GetWindowID(window->window()); }
  // An event at the window pixel over a pixel of the form.
  void pushPointer(Uint32 type, Pixel p) {
    p = {p.x * scale + scale / 2, p.y * scale + scale / 2};
    SDL_Event ev{};
    ev.type = type;
    if (type == SDL_MOUSEMOTION) {
      ev.motion.windowID = windowId();
      ev.motion.x = p.x;
      ev.motion.y = p.y;
    } else {
      ev.button.windowID = windowId();
      ev.button.button = SDL_BUTTON_LEFT;
      ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      ev.button.clicks = 1;
      ev.button.x = p.x;
      ev.button.y = p.y;
    }
    ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
    window->pump();
  }
  void hover(const Control& c) { pushPointer(SDL_MOUSEMOTION, centreOf(c)); }
  // A click as the player makes it: there, down and up.
  void click(const Control& c) {
    const Pixel p = centreOf(c);
    pushPointer(SDL_MOUSEMOTION, p);
    pushPointer(SDL_MOUSEBUTTONDOWN, p);
    pushPointer(SDL_MOUSEBUTTONUP, p);
  }
  // Ticks of the ticker, each drawn as the window draws it.
  void ticks(int n) {
    for (int i = 0; i < n; ++i) {
      form->ovld_Timer();
      window->pump();
    }
  }
  Frame screen() const { return grab(window->window()); }

  // The answer image of the marked letter.
  Control& rightImage() {
    HraForm& f = *form;
    if (f.aa.Tag.get() == "ano") return f.a;
    if (f.bb.Tag.get() == "ano") return f.b;
    if (f.cc.Tag.get() == "ano") return f.c;
    return f.d;
  }

  int scale = 1;                     // window pixels to a pixel of the form; set before SetUp
  std::string settings = "0,0\r\n";  // setup.dat as the game reads it; set before SetUp
  TempFolder folder;
  std::string recording = folder.file("sound.raw");
  EnvFor video{"SDL_VIDEODRIVER", "offscreen"};
  EnvFor audio{"SDL_AUDIODRIVER", "disk"};
  EnvFor audioFile{"SDL_DISKAUDIOFILE", recording};
  std::unique_ptr<SdlSound> sound;
  ScriptedRandom random;
  std::unique_ptr<HraForm> form;
  std::unique_ptr<sdl::FormWindow> window;
  std::int64_t nowUs = 0;
  // Runs once, inside the next synchronous sound's hold, after the window has
  // shown what changed: the moment the sound starts.
  std::function<void()> onHold;
};

}  // namespace zk::testing
