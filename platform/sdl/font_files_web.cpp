// Fonts in the browser: the Liberation Sans faces travel in each program's
// data, under /fonts (cmake/Web.cmake), as on Windows they lie beside it.
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/sdl/fonts.h"

namespace zk::sdl {

std::optional<std::string> fontFileFor(const Font& font) {
  const char* style = font.bold ? (font.italic ? "BoldItalic" : "Bold") : (font.italic ? "Italic" : "Regular");
  std::string file = std::string("/fonts/LiberationSans-") + style + ".ttf";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  return file;
}

std::string fontAdvice() { return "Stránce chybí písma. Načtěte ji prosím znovu."; }

}  // namespace zk::sdl
