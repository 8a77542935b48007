// artgen: draws all of the game's pictures with cairo, for windows at scale 1
// and 2, and writes them as the art pack the programs embed.
//
//   artgen <pack-path> [--game-pack <path>] [--setup-pack <path>] [--png <dir>]
//   artgen --icons <hicolor-dir>
//   artgen --installer-side <png>
//
// <pack-path> gets every picture (for the tests); --game-pack and
// --setup-pack each get one program's own pictures, all it embeds.
// With --png it also writes each picture as <dir>/<name>.png and a still of
// the whole game screen as <dir>/mock_screen.png, for checking by eye.
// With --icons it writes the programs' icons for the desktop's icon theme;
// with --installer-side the picture of the Windows installer's pages.
#include "game/art/album.h"
#include "game/art/desktop_icons.h"
#include "game/art/installer_side.h"
#include "game/art/layout_checks.h"
#include "game/art/lettering.h"
#include "game/art/mock_screen.h"
#include "game/art/pack_writer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>

namespace {

constexpr const char* kUsage =
    "usage: artgen <pack-path> [--game-pack <path>] [--setup-pack <path>] [--png <dir>] | --icons <hicolor-dir> | "
    "--installer-side <png>\n";

bool writeFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  // Written beside and renamed into place, so a failed run never leaves half a pack.
  const std::filesystem::path partial = path.string() + ".partial";
  {
    std::ofstream out(partial, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) return false;
  }
  std::filesystem::rename(partial, path, ec);
  return !ec;
}

bool writePngs(const zk::art::Album& album, const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  for (const auto& picture : album.pictures()) {
    const std::string file = (dir / (picture->name() + ".png")).string();
    if (cairo_surface_write_to_png(picture->surface(), file.c_str()) != CAIRO_STATUS_SUCCESS) return false;
  }
  cairo_surface_t* mock = zk::art::composeMockScreen(album);
  const std::string file = (dir / "mock_screen.png").string();
  const bool ok = cairo_surface_write_to_png(mock, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(mock);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  std::string packPath, gamePackPath, setupPackPath, pngDir, iconDir, sidePath;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--png" && i + 1 < argc) pngDir = argv[++i];
    else if (arg == "--icons" && i + 1 < argc) iconDir = argv[++i];
    else if (arg == "--installer-side" && i + 1 < argc) sidePath = argv[++i];
    else if (arg == "--game-pack" && i + 1 < argc) gamePackPath = argv[++i];
    else if (arg == "--setup-pack" && i + 1 < argc) setupPackPath = argv[++i];
    else if (packPath.empty() && arg.rfind("--", 0) != 0) packPath = arg;
    else {
      std::cerr << kUsage;
      return 2;
    }
  }
  if (packPath.empty() && pngDir.empty() && iconDir.empty() && sidePath.empty()) {
    std::cerr << kUsage;
    return 2;
  }

  if (const std::string problem = zk::art::checkFonts(); !problem.empty()) {
    std::cerr << "artgen: " << problem << "\n";
    return 1;
  }

  if (!iconDir.empty()) {
    if (const std::string problem = zk::art::writeDesktopIcons(iconDir); !problem.empty()) {
      std::cerr << "artgen: " << problem << "\n";
      return 1;
    }
  }
  if (!sidePath.empty()) {
    if (const std::string problem = zk::art::writeInstallerSide(sidePath); !problem.empty()) {
      std::cerr << "artgen: " << problem << "\n";
      return 1;
    }
  }
  if (packPath.empty() && pngDir.empty()) return 0;

  zk::art::Album album;
  zk::art::drawAll(album);

  const auto problems = zk::art::checkLayout(album);
  for (const std::string& p : problems) std::cerr << "artgen: " << p << "\n";
  if (!problems.empty()) return 1;

  // The same drawings for a window twice as large: sharp on big screens.
  zk::art::Album twice(2);
  if (!packPath.empty()) {
    zk::art::drawAll(twice);
    if (const std::string holes = zk::art::findHoles(twice); !holes.empty()) {
      std::cerr << "artgen: " << holes << "\n";
      return 1;
    }
  }

  if (!packPath.empty()) {
    const std::pair<std::string, std::function<bool(const std::string&)>> packs[] = {
        {packPath, {}},
        {gamePackPath, [](const std::string& name) { return !zk::art::isSetupPicture(name); }},
        {setupPackPath, zk::art::isSetupPicture},
    };
    for (const auto& [path, keep] : packs)
      if (!path.empty() && !writeFile(path, zk::art::packAlbums({&album, &twice}, keep))) {
        std::cerr << "artgen: cannot write " << path << "\n";
        return 1;
      }
  }
  if (!pngDir.empty() && !writePngs(album, pngDir)) {
    std::cerr << "artgen: cannot write pictures to " << pngDir << "\n";
    return 1;
  }
  return 0;
}
