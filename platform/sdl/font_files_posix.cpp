// Fonts on Linux and other desktops with fontconfig: the system's own
// Liberation Sans, else DejaVu Sans.
#include <fontconfig/fontconfig.h>

#include "platform/sdl/fonts.h"

namespace zk::sdl {

namespace {

std::optional<std::string> match(const char* family, bool bold, bool italic) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* found = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  std::optional<std::string> file;
  if (found) {
    FcChar8* foundFamily = nullptr;
    FcChar8* path = nullptr;
    // fontconfig always offers something; take it only if it is the family asked for.
    if (FcPatternGetString(found, FC_FAMILY, 0, &foundFamily) == FcResultMatch &&
        FcStrCmpIgnoreCase(foundFamily, reinterpret_cast<const FcChar8*>(family)) == 0 &&
        FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch)
      file = reinterpret_cast<const char*>(path);
    FcPatternDestroy(found);
  }
  return file;
}

}  // namespace

std::optional<std::string> fontFileFor(const Font& font) {
  for (const char* family : {"Liberation Sans", "DejaVu Sans"})
    if (auto file = match(family, font.bold, font.italic)) return file;
  return std::nullopt;
}

std::string fontAdvice() {
  return "Chybí písmo, kterým by se dalo psát. Nainstalujte balíček fonts-liberation nebo fonts-dejavu-core.";
}

}  // namespace zk::sdl
