// The canvas in the browser: the window's surface (in the program's memory)
// is put on the page's canvas rectangle by rectangle. SDL's own update puts
// the whole surface, converting every pixel in script, whatever changed: a
// 1280 × 960 conversion for each tick of the clock's text, and for every
// frame while anything moves. Only what changed goes now.
#include <SDL.h>
#include <emscripten.h>

#include "platform/sdl/window_canvas.h"

namespace zk::sdl {

namespace {

// Puts the rectangle x, y, w, h of a 32-bit surface (`pitch` bytes a row) on
// the canvas at the same place, opaque. The canvas wants the bytes R, G, B,
// A: a surface whose red is its low byte (0xXXBBGGRR, SDL's choice here)
// needs only the alpha set; one whose red is the third byte has red and blue
// swapped as well.
EM_JS(void, putOnCanvas, (const void* pixels, int pitch, int redLow, int x, int y, int w, int h), {
  const canvas = Module.canvas;
  const ctx = canvas && canvas.getContext("2d");
  if (!ctx || w <= 0 || h <= 0) return;
  const image = ctx.createImageData(w, h);
  const out = new Uint32Array(image.data.buffer);
  const words = pitch >> 2;
  let from = (pixels >> 2) + y * words + x;
  let to = 0;
  for (let row = 0; row < h; ++row, from += words) {
    if (redLow) {
      for (let col = 0; col < w; ++col) out[to++] = HEAPU32[from + col] | 0xFF000000;
    } else {
      for (let col = 0; col < w; ++col) {
        const v = HEAPU32[from + col];
        out[to++] = 0xFF000000 | ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >>> 16) & 0xFF);
      }
    }
  }
  ctx.putImageData(image, x, y);
});

class PageCanvas : public WindowCanvas {
 public:
  explicit PageCanvas(SDL_Window* window) : window_(window) {}

  SDL_Surface* renew() override {
    surface_ = SDL_GetWindowSurface(window_);
    return surface_;
  }

  bool show(const SDL_Rect* rects, int count) override {
    if (!surface_ || surface_ != SDL_GetWindowSurface(window_)) return false;
    const SDL_PixelFormat& format = *surface_->format;
    const bool redLow = format.Rmask == 0x000000FF && format.Bmask == 0x00FF0000;
    const bool redHigh = format.Rmask == 0x00FF0000 && format.Bmask == 0x000000FF;
    // Any other layout: SDL's own way, the whole surface.
    if (format.BytesPerPixel != 4 || !(redLow || redHigh)) return SDL_UpdateWindowSurface(window_) == 0;
    const auto put = [&](const SDL_Rect& r) {
      putOnCanvas(surface_->pixels, surface_->pitch, redLow, r.x, r.y, r.w, r.h);
    };
    if (count == 0) put(SDL_Rect{0, 0, surface_->w, surface_->h});
    for (int i = 0; i < count; ++i) put(rects[i]);
    return true;
  }

 private:
  SDL_Window* window_;
  SDL_Surface* surface_ = nullptr;
};

}  // namespace

void chooseVideoDriver() {}  // the page's canvas is the only display
void chooseDrawingPath() {}  // one path: the surface, put on the canvas by us

// The browser never changes the display's mode; full screen is the page's.
bool displayModesAreReal() { return false; }

std::unique_ptr<WindowCanvas> makeCanvas(SDL_Window* window) { return std::make_unique<PageCanvas>(window); }

}  // namespace zk::sdl
