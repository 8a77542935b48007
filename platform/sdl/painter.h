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

class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Draws the whole form; the caller presents.
  void paint(const Form& form, int windowWidth, int windowHeight);
  // Draws only what lies in these window rectangles.
  void paint(const Form& form, int windowWidth, int windowHeight, const std::vector<Control::Rect>& region);
  FontCache& fonts() { return fonts_; }

 private:
  struct Clip { int x0, y0, x1, y1; };
  void paintArea(const Form& form, Clip area);
  void paintControl(const Control& c, Clip clip, const Form& form);
  void paintPicture(const Image& image, const Control::Rect& r, bool stretch, Clip clip);
  void paintLabel(const Control& c, const Control::Rect& r, Clip clip);
  void paintCheckBox(const Control& c, const Control::Rect& r, bool focused);
  void paintButton(const Control& c, const Control::Rect& r, bool focused);
  void setClip(Clip clip);
  SDL_Texture* pictureTexture(const Image& image);
  SDL_Texture* textTexture(const Font& font, const std::string& text, Color colour, int& w, int& h);
  void trimTextCache();

  SDL_Renderer* renderer_;
  FontCache fonts_;
  std::unordered_map<const Image*, SDL_Texture*> pictures_;
  struct TextEntry { SDL_Texture* texture; int w, h; std::uint64_t lastFrame; };
  std::unordered_map<std::string, TextEntry> texts_;
  std::uint64_t frame_ = 0;
};

}  // namespace zk::sdl
