#pragma once
// Where a window's picture is drawn and how it reaches the screen, chosen by
// SDL's video driver.
//
// X11 (and every other driver with a software surface of its own): the
// window's own surface, presented without OpenGL, which on machines without
// a GPU would cost the llvmpipe rasteriser's memory and CPU on every redraw.
//
// Wayland: SDL 2.26 has no software surface there; it offers the window's
// surface only through an accelerated texture at the window's logical size,
// which on a scaled output the compositor then enlarges softly. So the
// window is drawn into a surface of our own at its real pixels and shown
// through an SDL renderer, a texture the size of that surface copied 1:1.
#include <memory>

struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;

namespace zk::sdl {

// Before SDL's video starts: which video driver to try first.
void chooseVideoDriver();

// Sets SDL's hints for the driver in use; called once SDL's video is up and
// before any window is made.
void chooseDrawingPath();

// Whether the display really changes to another mode. A Wayland compositor
// only pretends: it enlarges a small picture to the output, softly.
bool displayModesAreReal();

class WindowCanvas {
 public:
  virtual ~WindowCanvas() = default;
  // A surface of the window's present size in pixels to draw the window
  // into; the one before may be gone. Null when the window has none now.
  virtual SDL_Surface* renew() = 0;
  // Shows these rectangles of the surface, all of it when count is 0;
  // false when SDL dropped the surface meanwhile.
  virtual bool show(const SDL_Rect* rects, int count) = 0;
};

// The canvas of this window for the video driver in use.
std::unique_ptr<WindowCanvas> makeCanvas(SDL_Window* window);

}  // namespace zk::sdl
