#pragma once
// Where the game's data/ folder (its sounds and music) lies. In the build
// folder and in a portable copy it lies beside the programs; in an installed
// tree it lies in the tree's share folder, found from where the programs
// lie, so that a tree installed or unpacked anywhere plays.
#include <filesystem>

namespace zk {

// The folder that holds data/: the program folder when data/ is there (its
// name in any letter case, as the game spells it "Data"), else the installed
// tree's share folder when data/ is there, else the program folder (the game
// then plays in silence, as with no data at all).
std::filesystem::path findDataHome(const std::filesystem::path& programFolder);

}  // namespace zk
