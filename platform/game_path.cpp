/*
 * Resolves a game path one name at a time, starting from base. Each name is taken as spelled if it
 * exists; otherwise the first entry in the current folder that matches it without regard to case
 * is taken. A path is returned only if every name was found and the last one is a regular file.
 */
#include "platform/game_path.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/utf8_path.h"

namespace zk {

namespace {
bool sameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

std::optional<std::filesystem::path> resolveGamePath(const std::filesystem::path& base, const std::string& gamePath) {
  std::filesystem::path here = base;
  std::size_t start = 0;
  bool any = false;
  // Each pass takes the text up to the next backslash or slash. An empty path, or a doubled or
  // trailing separator, gives an empty part and so nullopt.
  while (start <= gamePath.size()) {
    std::size_t end = gamePath.find_first_of("\\/", start);
    if (end == std::string::npos) end = gamePath.size();
    const std::string part = gamePath.substr(start, end - start);
    start = end + 1;
    // Only plain names: no drive, no root, no way up and out of the folder.
    if (part.empty() || part == "." || part == ".." || part.find(':') != std::string::npos) return std::nullopt;
    std::error_code ec;
    std::optional<std::filesystem::path> found;
    if (std::filesystem::exists(here / utf8Path(part), ec)) {
      found = here / utf8Path(part);
    } else {
      // If the folder cannot be read (for instance when here is a file), ec is set and the loop
      // runs zero times, so the name is not found.
      for (const auto& entry : std::filesystem::directory_iterator(here, ec)) {
        if (sameIgnoringCase(utf8Name(entry.path().filename()), part)) {
          found = entry.path();
          break;
        }
      }
    }
    if (!found) return std::nullopt;
    here = *found;
    any = true;
    if (end == gamePath.size()) break;
  }
  if (!any) return std::nullopt;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(here, ec)) return std::nullopt;
  return here;
}

}  // namespace zk
