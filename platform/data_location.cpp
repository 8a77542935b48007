/*
 * Finds the folder that holds data/. It checks the program folder first, then the installed share
 * folder, and falls back to the program folder.
 */
#include "platform/data_location.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

#include "platform/utf8_path.h"

// The way from the programs to the installed data, e.g. "../share/games/tarvo";
// the build gives it from its install layout.
#ifndef ZK_DATA_FROM_PROGRAMS
#error "ZK_DATA_FROM_PROGRAMS must name the installed data folder relative to the programs"
#endif

namespace zk {

namespace {

bool holdsDataFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  // A folder that is missing or unreadable sets ec and yields no entries, so it counts as holding
  // no data folder.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = utf8Name(entry.path().filename());
    // Only the entry's letters are lowered before comparing them with lowercase "data", so "Data"
    // and "DATA" both match.
    const bool isData = name.size() == 4 && std::equal(name.begin(), name.end(), "data", [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) == b;
                        });
    // A plain file named data does not count.
    if (isData && entry.is_directory(ec)) return true;
  }
  return false;
}

}  // namespace

std::filesystem::path findDataHome(const std::filesystem::path& programFolder) {
  if (holdsDataFolder(programFolder)) return programFolder;
  const std::filesystem::path installed = (programFolder / ZK_DATA_FROM_PROGRAMS).lexically_normal();
  if (holdsDataFolder(installed)) return installed;
  return programFolder;
}

}  // namespace zk
