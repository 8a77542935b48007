/*
 * Opens SDL_ttf fonts on demand and keeps each one until the cache is destroyed, keyed by face,
 * pixel size and style. A style with no file, or a file that fails to open, is cached as nullptr
 * so it is not looked up again. measure sizes text through the same cache at scale 1.
 */
#include "platform/sdl/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace zk::sdl {

int pixelSize(const Font& font) { return int(std::lround(font.points * 96.0 / 72.0)); }

FontCache::~FontCache() {
  for (auto& [key, f] : open_)
    if (f) TTF_CloseFont(f);
}

TTF_Font* FontCache::get(const Font& font, int scale) {
  if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
  // A scale below 1 counts as 1; an 11 px font at scale 3 opens at 33 px.
  const int size = pixelSize(font) * std::max(1, scale);
  // Asking fontconfig is slow; each face and style is looked up once.
  auto key = std::make_tuple(font.face, size, font.bold, font.italic);
  auto it = open_.find(key);
  if (it != open_.end()) return it->second;
  auto file = fontFileFor(font);
  if (!file) {
    open_.emplace(key, nullptr);
    return nullptr;
  }
  TTF_Font* f = TTF_OpenFont(file->c_str(), size);
  if (!f) {
    open_.emplace(key, nullptr);
    return nullptr;
  }
  // Ask for a synthetic style only where the file itself lacks it.
  const char* styleName = TTF_FontFaceStyleName(f);
  const std::string faceStyle = styleName ? styleName : "";
  int style = TTF_STYLE_NORMAL;
  if (font.bold && faceStyle.find("Bold") == std::string::npos) style |= TTF_STYLE_BOLD;
  if (font.italic && faceStyle.find("Italic") == std::string::npos && faceStyle.find("Oblique") == std::string::npos)
    style |= TTF_STYLE_ITALIC;
  TTF_SetFontStyle(f, style);
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT_SUBPIXEL);
  open_.emplace(key, f);
  return f;
}

std::pair<int, int> FontCache::measure(const Font& font, const std::string& text) {
  TTF_Font* f = get(font);
  if (!f) return {0, 0};
  int w = 0, h = 0;
  // An empty line is zero wide and one font height tall.
  if (text.empty()) h = TTF_FontHeight(f);
  else TTF_SizeUTF8(f, text.c_str(), &w, &h);
  return {w, h};
}

}  // namespace zk::sdl
