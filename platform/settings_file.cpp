#include "platform/settings_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>

#include <sys/stat.h>
#include <unistd.h>

namespace zk {

namespace {
// The file holds a handful of characters; nothing past this is ever looked at.
constexpr std::size_t kReadLimit = 256;

bool blank(char ch) { return ch == ' ' || ch == '\t'; }
bool lineEnd(char ch) { return ch == '\r' || ch == '\n'; }

std::string failure(const std::string& what, int err) { return what + ": " + std::strerror(err ? err : EIO); }
}  // namespace

std::optional<std::vector<std::string>> readSettingsFields(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  std::string head(kReadLimit, '\0');
  head.resize(std::fread(head.data(), 1, head.size(), f));
  // A folder of that name, or a disk that fails, is as good as no file.
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return std::nullopt;

  std::vector<std::string> fields;
  std::size_t i = 0;
  while (fields.size() < 2 && i < head.size()) {
    while (i < head.size() && (blank(head[i]) || lineEnd(head[i]))) ++i;
    if (i >= head.size()) break;
    std::size_t start = i;
    while (i < head.size() && head[i] != ',' && !lineEnd(head[i])) ++i;
    std::size_t end = i;
    while (end > start && blank(head[end - 1])) --end;
    fields.push_back(head.substr(start, end - start));
    if (i < head.size() && head[i] == ',') ++i;
  }
  return fields;
}

std::optional<int> settingNumber(const std::string& field) {
  if (field.empty() || field.size() > 6) return std::nullopt;
  std::size_t i = (field[0] == '+' || field[0] == '-') ? 1 : 0;
  if (i == field.size()) return std::nullopt;
  for (std::size_t j = i; j < field.size(); ++j)
    if (field[j] < '0' || field[j] > '9') return std::nullopt;
  return std::stoi(field);
}

bool settingIsOn(const std::string& field) { return settingNumber(field) == 1; }

Settings loadSettings(const std::string& path) {
  auto fields = readSettingsFields(path);
  if (!fields || fields->size() < 2) {
    std::cerr << "tarvo: " << path << (fields ? " holds fewer than two settings" : " is missing or unreadable")
              << "; playing windowed with music\n";
    return {};
  }
  return {settingIsOn((*fields)[0]), settingIsOn((*fields)[1]), true};
}

std::string writeSettings(const std::string& path, int fullScreen, int music) {
  // A player who keeps setup.dat as a link to a file elsewhere keeps the link.
  std::string target = path;
  std::error_code ec;
  if (std::filesystem::is_symlink(path, ec)) {
    auto resolved = std::filesystem::weakly_canonical(path, ec);
    if (ec) return failure("cannot follow " + path, ec.value());
    target = resolved.string();
  }

  // A file the player made read-only is left alone, as it would be if it were
  // written in place; the new file keeps the old one's permissions.
  mode_t mode = 0644;
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) {
    if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0)
      return failure(path + " is read-only", EACCES);
    mode = old.st_mode & 07777;
  }

  const std::string line = std::to_string(fullScreen) + "," + std::to_string(music) + "\r\n";
  const std::string temp = target + ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return failure("cannot write " + temp, errno);
  bool ok = std::fwrite(line.data(), 1, line.size(), f) == line.size();
  ok = std::fflush(f) == 0 && ok;
  ok = ::fchmod(fileno(f), mode) == 0 && ok;
  ok = ::fsync(fileno(f)) == 0 && ok;
  int err = errno;
  ok = std::fclose(f) == 0 && ok;
  if (!ok) {
    std::remove(temp.c_str());
    return failure("cannot write " + temp, err);
  }
  if (std::rename(temp.c_str(), target.c_str()) != 0) {
    err = errno;
    std::remove(temp.c_str());
    return failure("cannot replace " + path, err);
  }
  return {};
}

}  // namespace zk
