#include "platform/settings_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>

#include <unistd.h>

namespace zk {

namespace {
// The file holds a handful of characters; nothing past this is ever looked at.
constexpr std::size_t kReadLimit = 256;

bool blank(char ch) { return ch == ' ' || ch == '\t'; }
}  // namespace

std::optional<std::vector<std::string>> readSettingsFields(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string head(kReadLimit, '\0');
  in.read(head.data(), std::streamsize(head.size()));
  if (in.bad()) return std::nullopt;
  head.resize(std::size_t(in.gcount()));

  std::vector<std::string> fields;
  std::size_t i = 0;
  while (fields.size() < 2 && i < head.size()) {
    while (i < head.size() && (blank(head[i]) || head[i] == '\r' || head[i] == '\n')) ++i;
    if (i >= head.size()) break;
    std::size_t start = i;
    while (i < head.size() && head[i] != ',' && head[i] != '\r' && head[i] != '\n') ++i;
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
  const std::string line = std::to_string(fullScreen) + "," + std::to_string(music) + "\r\n";
  const std::string temp = path + ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return "cannot write " + temp + ": " + std::strerror(errno);
  bool ok = std::fwrite(line.data(), 1, line.size(), f) == line.size();
  ok = std::fflush(f) == 0 && ok;
  ok = fsync(fileno(f)) == 0 && ok;
  int err = errno;
  ok = std::fclose(f) == 0 && ok;
  if (!ok) {
    std::remove(temp.c_str());
    return "cannot write " + temp + ": " + std::strerror(err ? err : EIO);
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    err = errno;
    std::remove(temp.c_str());
    return "cannot replace " + path + ": " + std::strerror(err);
  }
  return {};
}

}  // namespace zk
