#pragma once
// Fonts for labels: the game's faces ("MS Sans Serif", "Arial") are drawn with
// a metric-compatible sans at 96 dpi: found through fontconfig on Linux,
// bundled beside the programs on Windows (font_files_*.cpp).
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "platform/toolkit/control.h"

typedef struct _TTF_Font TTF_Font;

namespace zk::sdl {

// Points at 96 dpi to whole pixels: 8.25 pt is 11 px.
int pixelSize(const Font& font);

// The font file (a UTF-8 path) for a face and style, if one we accept is
// there: Liberation Sans, else DejaVu Sans.
std::optional<std::string> fontFileFor(const Font& font);
// What the player is told when there is none: what is missing and what to do,
// in a sentence or two.
std::string fontAdvice();

class FontCache {
 public:
  FontCache() = default;
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // nullptr when no usable font exists for it. At a scale above 1 the font
  // is that many times its size, for a window drawn that many times larger.
  TTF_Font* get(const Font& font, int scale = 1);
  // Width and height of a line of text, in pixels.
  std::pair<int, int> measure(const Font& font, const std::string& text);

 private:
  std::map<std::tuple<std::string, int, bool, bool>, TTF_Font*> open_;
};

}  // namespace zk::sdl
