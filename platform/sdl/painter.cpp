#include "platform/sdl/painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace zk::sdl {

namespace {

constexpr std::size_t kTextCacheLimit = 256;

SDL_Color sdlColour(Color c) {
  return SDL_Color{Uint8(c & 0xFF), Uint8((c >> 8) & 0xFF), Uint8((c >> 16) & 0xFF), 255};
}

void fill(SDL_Renderer* r, Color c, int x0, int y0, int x1, int y1) {
  SDL_Color s = sdlColour(c);
  SDL_SetRenderDrawColor(r, s.r, s.g, s.b, 255);
  SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
  SDL_RenderFillRect(r, &rect);
}

// A frame `width` pixels wide inside the rectangle.
void frame(SDL_Renderer* r, Color c, int x0, int y0, int x1, int y1, int width = 1) {
  SDL_Color s = sdlColour(c);
  SDL_SetRenderDrawColor(r, s.r, s.g, s.b, 255);
  for (int i = 0; i < width; ++i) {
    SDL_Rect rect{x0 + i, y0 + i, x1 - x0 - 2 * i, y1 - y0 - 2 * i};
    SDL_RenderDrawRect(r, &rect);
  }
}

bool opaque(const Image& image) {
  return std::all_of(image.argb.begin(), image.argb.end(), [](std::uint32_t p) { return (p >> 24) == 0xFF; });
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

Painter::~Painter() {
  for (auto& [image, texture] : pictures_) SDL_DestroyTexture(texture);
  for (auto& [key, entry] : texts_) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* Painter::pictureTexture(const Image& image) {
  auto it = pictures_.find(&image);
  if (it != pictures_.end()) return it->second;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.pixelWidth(),
                                     image.pixelHeight());
  if (t) {
    SDL_UpdateTexture(t, nullptr, image.argb.data(), image.pixelWidth() * 4);
    SDL_SetTextureBlendMode(t, opaque(image) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }
  pictures_.emplace(&image, t);
  return t;
}

SDL_Texture* Painter::textTexture(const Font& font, const std::string& text, Color colour, int& w, int& h,
                                  int wrapWidth) {
  std::string key = text;
  key += '\x1f';
  key += font.face + '\x1f' + std::to_string(font.points * view_.scale) + (font.bold ? "b" : "") +
         (font.italic ? "i" : "") + '\x1f' + std::to_string(colour) + '\x1f' + std::to_string(wrapWidth);
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TTF_Font* f = fonts_.get(font, view_.scale);
    if (!f) return nullptr;
    SDL_Surface* s = wrapWidth > 0
                         ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), sdlColour(colour), Uint32(wrapWidth))
                         : TTF_RenderUTF8_Blended(f, text.c_str(), sdlColour(colour));
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    TextEntry entry{t, s->w, s->h, frame_};
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    it = texts_.emplace(std::move(key), entry).first;
  }
  it->second.lastFrame = frame_;
  w = it->second.w;
  h = it->second.h;
  return it->second.texture;
}

void Painter::trimTextCache() {
  if (texts_.size() <= kTextCacheLimit) return;
  // Keep what this frame drew; the clock's old seconds go.
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (it->second.lastFrame != frame_) {
      SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

void Painter::setClip(Clip clip) {
  SDL_Rect rect{clip.x0, clip.y0, std::max(0, clip.x1 - clip.x0), std::max(0, clip.y1 - clip.y0)};
  SDL_RenderSetClipRect(renderer_, &rect);
}

View fitView(int formWidth, int formHeight, int windowWidth, int windowHeight) {
  View v;
  if (formWidth <= 0 || formHeight <= 0) return v;
  v.scale = std::max(1, std::min(windowWidth / formWidth, windowHeight / formHeight));
  v.x = std::max(0, (windowWidth - formWidth * v.scale) / 2);
  v.y = std::max(0, (windowHeight - formHeight * v.scale) / 2);
  return v;
}

// The form keeps to its own size at every scale: the margin around it shows
// the back colour, and a hidden field placed beyond the form's edge (the
// game keeps some there) never reaches the screen.
void Painter::paint(const Form& form, int windowWidth, int windowHeight) {
  setClip({0, 0, windowWidth, windowHeight});
  fill(renderer_, form.BackColor, 0, 0, windowWidth, windowHeight);
  paint(form, windowWidth, windowHeight, {Control::Rect{0, 0, twipsToPixels(form.Width), twipsToPixels(form.Height)}});
}

void Painter::paint(const Form& form, int windowWidth, int windowHeight, const std::vector<Control::Rect>& region) {
  ++frame_;
  const Control::Rect own = view_.toWindow({0, 0, twipsToPixels(form.Width), twipsToPixels(form.Height)});
  const Clip bounds{std::max(0, own.x0), std::max(0, own.y0), std::min(windowWidth, own.x1),
                    std::min(windowHeight, own.y1)};
  for (const Control::Rect& formRect : region) {
    const Control::Rect r = view_.toWindow(formRect);
    Clip area{std::max(bounds.x0, r.x0), std::max(bounds.y0, r.y0), std::min(bounds.x1, r.x1),
              std::min(bounds.y1, r.y1)};
    if (area.x0 < area.x1 && area.y0 < area.y1) paintArea(form, area);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  trimTextCache();
}

void Painter::paintArea(const Form& form, Clip area) {
  setClip(area);
  fill(renderer_, form.BackColor, area.x0, area.y0, area.x1, area.y1);
  if (form.Picture) {
    SDL_Rect dst{view_.x, view_.y, form.Picture->width * view_.scale, form.Picture->height * view_.scale};
    if (SDL_Texture* t = pictureTexture(drawingFor(*form.Picture, view_.scale))) {
      SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
      SDL_RenderCopy(renderer_, t, nullptr, &dst);
    }
  }
  const auto& stack = form.controls();
  // Images and labels first, bottom of the stack up ...
  for (auto it = stack.rbegin(); it != stack.rend(); ++it)
    if ((*it)->kind() != Kind::PictureBox) paintControl(**it, area, form);
  // ... then the picture boxes, which lie above them all.
  for (auto it = stack.rbegin(); it != stack.rend(); ++it)
    if ((*it)->kind() == Kind::PictureBox) paintControl(**it, area, form);
}

void Painter::paintControl(const Control& c, Clip clip, const Form& form) {
  if (c.kind() == Kind::Timer || !c.Visible) return;
  const Control::Rect r = view_.toWindow(c.pixelRect());
  Clip own{std::max(clip.x0, r.x0), std::max(clip.y0, r.y0), std::min(clip.x1, r.x1), std::min(clip.y1, r.y1)};
  if (own.x0 >= own.x1 || own.y0 >= own.y1) return;
  switch (c.kind()) {
    case Kind::Image:
      if (c.Picture.get()) paintPicture(*c.Picture.get(), r, c.Stretch, own);
      break;
    case Kind::Label:
      paintLabel(c, r, own);
      break;
    case Kind::PictureBox: {
      setClip(own);
      fill(renderer_, c.BackColor, r.x0, r.y0, r.x1, r.y1);
      if (c.Picture.get()) paintPicture(*c.Picture.get(), r, false, own);
      const auto& children = c.children();
      for (auto it = children.rbegin(); it != children.rend(); ++it) paintControl(**it, own, form);
      break;
    }
    case Kind::CheckBox:
      setClip(own);
      paintCheckBox(c, r, form.focused() == &c);
      break;
    case Kind::Button:
      setClip(own);
      paintButton(c, r, form.focused() == &c);
      break;
    case Kind::Timer:
      break;
  }
}

void Painter::paintPicture(const Image& picture, const Control::Rect& r, bool stretch, Clip clip) {
  const Image& image = drawingFor(picture, view_.scale);
  SDL_Texture* t = pictureTexture(image);
  if (!t) return;
  setClip(clip);
  // Without stretching the picture keeps its own size and the control crops it.
  const int n = view_.scale;
  SDL_Rect dst = stretch ? SDL_Rect{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0}
                         : SDL_Rect{r.x0, r.y0, image.width * n, image.height * n};
  // A picture shown smaller both ways (the win plaque as it grows) or blown
  // up is smoothed; one squeezed only in height (the poll bars) keeps whole
  // rows, and one drawn for a smaller scale than the window's is enlarged by
  // whole pixels.
  const bool enlarged = dst.w > image.width * n || dst.h > image.height * n;
  const bool shrunk = dst.w < image.width * n && dst.h < image.height * n;
  SDL_SetTextureScaleMode(t, enlarged || shrunk ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  SDL_RenderCopy(renderer_, t, nullptr, &dst);
}

void Painter::paintLabel(const Control& c, const Control::Rect& r, Clip clip) {
  setClip(clip);
  if (c.BackStyle == 1) fill(renderer_, c.BackColor, r.x0, r.y0, r.x1, r.y1);
  if (c.Caption.get().empty()) return;
  int w = 0, h = 0;
  Font font = c.Font;
  SDL_Texture* t = textTexture(font, c.Caption, c.ForeColor, w, h, c.WordWrap ? r.x1 - r.x0 : 0);
  // One pixel smaller at a time, down to a size still read: the clock's date
  // and time, in whatever form the player's locale writes them, show whole.
  while (c.ShrinkToFit && t && w > r.x1 - r.x0 && pixelSize(font) > 7) {
    font.points -= 0.75;
    t = textTexture(font, c.Caption, c.ForeColor, w, h);
  }
  if (!t) return;
  // At a larger scale the text is drawn from a font that much larger, so it
  // stays sharp; its width may differ from the scaled one by a pixel or so.
  int x = r.x0;
  if (c.Alignment == 1) x = r.x1 - w;
  if (c.Alignment == 2) x = r.x0 + ((r.x1 - r.x0) - w) / 2;
  SDL_Rect dst{x, r.y0, w, h};
  SDL_RenderCopy(renderer_, t, nullptr, &dst);
}

void Painter::paintCheckBox(const Control& c, const Control::Rect& r, bool focused) {
  fill(renderer_, c.BackColor, r.x0, r.y0, r.x1, r.y1);
  // A 13-pixel box (at scale 1), centred in the control, with a tick when its
  // value is 1.
  const int n = view_.scale, size = 13 * n;
  const int x = r.x0 + n, y = r.y0 + ((r.y1 - r.y0) - size) / 2;
  fill(renderer_, c.Enabled ? 0x00FFFFFF : 0x00C0C0C0, x, y, x + size, y + size);
  frame(renderer_, 0x00804020, x, y, x + size, y + size, n);
  if (c.Value == 1) {
    SDL_SetRenderDrawColor(renderer_, 20, 40, 110, 255);
    for (int t = 0; t < 2 * n; ++t) {
      SDL_RenderDrawLine(renderer_, x + 3 * n, y + 6 * n + t, x + 5 * n, y + 8 * n + t);
      SDL_RenderDrawLine(renderer_, x + 5 * n, y + 8 * n + t, x + 9 * n, y + 4 * n + t);
    }
  }
  // The keyboard's place: a light ring just outside the box.
  if (focused) frame(renderer_, 0x00F0D0A0, x - n, y - n, x + size + n, y + size + n, n);
}

void Painter::paintButton(const Control& c, const Control::Rect& r, bool focused) {
  // A rounded-looking blue plate with a light rim; text in the label font.
  const int n = view_.scale;
  fill(renderer_, 0x00803818, r.x0, r.y0, r.x1, r.y1);
  const int mid = (r.y0 + r.y1) / 2;
  fill(renderer_, 0x00A04C24, r.x0 + n, r.y0 + n, r.x1 - n, mid);
  frame(renderer_, focused ? 0x0080E0FF : 0x00E0B080, r.x0, r.y0, r.x1, r.y1, n);
  if (c.Caption.get().empty()) return;
  int w = 0, h = 0;
  SDL_Texture* t = textTexture(c.Font, c.Caption, c.Enabled ? c.ForeColor.get() : 0x00A0A0A0, w, h);
  if (!t) return;
  SDL_Rect dst{r.x0 + ((r.x1 - r.x0) - w) / 2, r.y0 + ((r.y1 - r.y0) - h) / 2, w, h};
  SDL_RenderCopy(renderer_, t, nullptr, &dst);
}

}  // namespace zk::sdl
