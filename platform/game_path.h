#pragma once
// File names as the game spells them ("Data\dobre.wav"): backslashes separate
// folders, each name is matched without regard to letter case, and only files
// inside the program's own folder can be named.
#include <filesystem>
#include <optional>
#include <string>

namespace zk {

std::optional<std::filesystem::path> resolveGamePath(const std::filesystem::path& base, const std::string& gamePath);

}  // namespace zk
