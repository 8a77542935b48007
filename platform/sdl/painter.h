#pragma once
// Draws a form onto an SDL renderer: the background picture, then every
// image and label from the bottom of the stack up, then the picture boxes
// with their children clipped to them.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/sdl/fonts.h"
#include "platform/toolkit/form.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace zk::sdl {

// Where the form lies in the window: its pixels are `scale` window pixels
// wide and high, and its top-left corner is at (x, y). Outside the form's
// own size the window is its back colour.
struct View {
  int scale = 1;
  int x = 0, y = 0;
  int toX(int formX) const { return x + formX * scale; }
  int toY(int formY) const { return y + formY * scale; }
  Control::Rect toWindow(const Control::Rect& r) const { return {toX(r.x0), toY(r.y0), toX(r.x1), toY(r.y1)}; }
  // The form pixel under a window pixel (floor, so the left of the form is negative).
  int fromX(int windowX) const { return floorDiv(windowX - x); }
  int fromY(int windowY) const { return floorDiv(windowY - y); }
  int floorDiv(int v) const { return v >= 0 ? v / scale : -((-v + scale - 1) / scale); }
};

// The view of a form of that many pixels in a window of that many: the
// largest whole scale at which it fits, centred (at scale 1 too: a
// full-screen window a little larger than the form shows it in the middle).
View fitView(int formWidth, int formHeight, int windowWidth, int windowHeight);

class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  void setView(View view) { view_ = view; }
  const View& view() const { return view_; }
  // Draws the whole window; the caller presents.
  void paint(const Form& form, int windowWidth, int windowHeight);
  // Draws only what lies in these rectangles, in the form's own pixels.
  void paint(const Form& form, int windowWidth, int windowHeight, const std::vector<Control::Rect>& region);
  FontCache& fonts() { return fonts_; }

 private:
  struct Clip {
    int x0, y0, x1, y1;
  };
  void paintArea(const Form& form, Clip area);
  void paintControl(const Control& c, Clip clip, const Form& form);
  void paintPicture(const Image& picture, const Control::Rect& r, bool stretch, Clip clip);
  void paintWindowArea(const Form& form, Clip area);
  void paintLabel(const Control& c, const Control::Rect& r, Clip clip);
  void paintCheckBox(const Control& c, const Control::Rect& r, bool focused);
  void paintButton(const Control& c, const Control::Rect& r, bool focused);
  void setClip(Clip clip);
  SDL_Texture* pictureTexture(const Image& image);
  // wrapWidth: lines no wider than this many pixels, broken between words (0: one line).
  SDL_Texture* textTexture(const Font& font, const std::string& text, Color colour, int& w, int& h, int wrapWidth = 0);
  void trimTextCache();

  SDL_Renderer* renderer_;
  View view_;
  FontCache fonts_;
  std::unordered_map<const Image*, SDL_Texture*> pictures_;
  struct TextEntry {
    SDL_Texture* texture;
    int w, h;
    std::uint64_t lastFrame;
  };
  std::unordered_map<std::string, TextEntry> texts_;
  std::uint64_t frame_ = 0;
};

}  // namespace zk::sdl
