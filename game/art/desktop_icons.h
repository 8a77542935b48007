// The programs' icons for the desktop's hicolor icon theme: each design drawn
// afresh at every size the theme asks for, and once as SVG, so that menus
// and docks show lines drawn for their size, never a stretched bitmap.
#pragma once

#include <filesystem>
#include <string>

namespace zk::art {

inline constexpr int kDesktopIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Writes <hicolor>/<n>x<n>/apps/<name>.png for every size and
// <hicolor>/scalable/apps/<name>.svg, for the game ("tarvo") and the settings
// tool ("tarvo-setup"). Returns an error message, or an empty string.
std::string writeDesktopIcons(const std::filesystem::path& hicolor);

}  // namespace zk::art
