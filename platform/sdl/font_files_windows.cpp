// Fonts on Windows: the Liberation Sans faces shipped in the fonts folder
// beside the programs (Windows' own Arial would do, but its metrics and
// letters are not ours to promise).
#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "platform/sdl/fonts.h"
#include "platform/utf8_path.h"

namespace zk::sdl {

namespace {

const std::filesystem::path& programFolder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path base;
    if (char* utf8 = SDL_GetBasePath()) {
      base = utf8Path(utf8);
      SDL_free(utf8);
    }
    return base;
  }();
  return folder;
}

}  // namespace

std::optional<std::string> fontFileFor(const Font& font) {
  const char* style = font.bold ? (font.italic ? "BoldItalic" : "Bold") : (font.italic ? "Italic" : "Regular");
  const std::filesystem::path file = programFolder() / "fonts" / (std::string("LiberationSans-") + style + ".ttf");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  return utf8Name(file);
}

std::string fontAdvice() {
  // Explorer runs a program opened inside a zip from a temporary folder of
  // its own, with nothing of the archive beside it.
  std::error_code ec;
  if (!std::filesystem::is_directory(programFolder() / "fonts", ec) &&
      !std::filesystem::is_directory(programFolder() / "data", ec))
    return "Hra je spuštěná přímo z archivu ZIP. Nejdřív celý archiv rozbalte (pravým tlačítkem myši "
           "na archiv a „Extrahovat vše…“) a pak spusťte tarvo.exe z rozbalené složky.";
  return "Ve složce hry chybí písma (složka fonts vedle programu chybí nebo není úplná). "
         "Rozbalte znovu celý archiv hry, nebo hru znovu nainstalujte.";
}

}  // namespace zk::sdl
