#pragma once
// File names travel through the program as UTF-8 text (SDL hands them out so
// and takes them so). These turn such text into a path and back without the
// system's narrow code page: on Windows a folder such as
// "C:\Hry\Zlatoklas – čeština" survives the trip; on Linux nothing changes.
#include <filesystem>
#include <string>
#include <string_view>

namespace zk {

inline std::filesystem::path utf8Path(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string utf8Name(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace zk
