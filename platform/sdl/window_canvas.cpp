#include "platform/sdl/window_canvas.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace zk::sdl {

namespace {

bool onWayland() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "wayland") == 0;
}

// The window's own software surface, updated rectangle by rectangle.
class WindowSurfaceCanvas : public WindowCanvas {
 public:
  explicit WindowSurfaceCanvas(SDL_Window* window) : window_(window) {}
  SDL_Surface* renew() override { return SDL_GetWindowSurface(window_); }
  bool show(const SDL_Rect* rects, int count) override {
    return (count == 0 ? SDL_UpdateWindowSurface(window_) : SDL_UpdateWindowSurfaceRects(window_, rects, count)) == 0;
  }

 private:
  SDL_Window* window_;
};

// A surface of our own at the window's real pixels; what changed is copied
// into a texture of the same size, which the renderer shows 1:1.
class RendererCanvas : public WindowCanvas {
 public:
  explicit RendererCanvas(SDL_Window* window) : window_(window) {}
  ~RendererCanvas() override {
    drop();
    if (renderer_) SDL_DestroyRenderer(renderer_);
  }

  SDL_Surface* renew() override {
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) return nullptr;
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    if (w <= 0 || h <= 0) return nullptr;
    if (surface_ && surface_->w == w && surface_->h == h) return surface_;
    drop();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!surface_ || !texture_) {
      drop();
      return nullptr;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    return surface_;
  }

  bool show(const SDL_Rect* rects, int count) override {
    if (!surface_ || !texture_) return false;
    const auto* pixels = static_cast<const Uint8*>(surface_->pixels);
    const int pitch = surface_->pitch;
    if (count == 0) {
      if (SDL_UpdateTexture(texture_, nullptr, pixels, pitch) != 0) return false;
    } else {
      for (int i = 0; i < count; ++i) {
        const SDL_Rect& r = rects[i];
        if (SDL_UpdateTexture(texture_, &r, pixels + r.y * pitch + r.x * 4, pitch) != 0) return false;
      }
    }
    if (SDL_RenderCopy(renderer_, texture_, nullptr, nullptr) != 0) return false;
    SDL_RenderPresent(renderer_);
    return true;
  }

 private:
  void drop() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (surface_) SDL_FreeSurface(surface_);
    texture_ = nullptr;
    surface_ = nullptr;
  }

  SDL_Window* window_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Surface* surface_ = nullptr;
};

}  // namespace

void chooseVideoDriver() {
  // SDL 2 goes through XWayland on a Wayland desktop unless told otherwise,
  // and there a scaled output only enlarges the window's 1x picture, softly.
  // Natively the window learns the output's scale and draws with the
  // pictures made for its real pixels. X11 stays the second choice (a
  // compositor without a seat, say); a driver the player names wins.
  if (std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland,x11");
}

void chooseDrawingPath() {
  // The window surface without OpenGL wherever SDL has one; measured on
  // machines without a GPU, the GL path adds about 90 MB and ten times the
  // CPU per redraw. On Wayland this hint changes nothing we use.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!onWayland()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
}

bool displayModesAreReal() { return !onWayland(); }

std::unique_ptr<WindowCanvas> makeCanvas(SDL_Window* window) {
  if (onWayland()) return std::make_unique<RendererCanvas>(window);
  return std::make_unique<WindowSurfaceCanvas>(window);
}

}  // namespace zk::sdl
