// The tall picture on the Windows installer's first and last pages: the
// game's emblem on its navy, in place of the installer's stock drawing.
#pragma once

#include <filesystem>
#include <string>

namespace zk::art {

// The size the installer's pages show it at, in pixels.
inline constexpr int kInstallerSideWidth = 164, kInstallerSideHeight = 314;

// Writes the picture as a PNG. Returns an error message, or an empty string.
std::string writeInstallerSide(const std::filesystem::path& png);

}  // namespace zk::art
