// Fonts on Windows: the Liberation Sans faces shipped in the fonts folder
// beside the programs (Windows' own Arial would do, but its metrics and
// letters are not ours to promise).
#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "platform/sdl/fonts.h"
#include "platform/utf8_path.h"

namespace zk::sdl {

std::optional<std::string> fontFileFor(const Font& font) {
  static const std::filesystem::path folder = [] {
    std::filesystem::path base;
    if (char* utf8 = SDL_GetBasePath()) {
      base = utf8Path(utf8);
      SDL_free(utf8);
    }
    return base / "fonts";
  }();
  const char* style = font.bold ? (font.italic ? "BoldItalic" : "Bold") : (font.italic ? "Italic" : "Regular");
  const std::filesystem::path file = folder / (std::string("LiberationSans-") + style + ".ttf");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  return utf8Name(file);
}

const char* fontAdvice() { return "the fonts folder beside the program is missing or incomplete"; }

}  // namespace zk::sdl
