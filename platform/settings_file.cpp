#include "platform/settings_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/file_replace.h"
#include "platform/notice.h"
#include "platform/utf8_path.h"

namespace zk {

namespace {
// The file holds a handful of characters; nothing past this is ever looked at.
constexpr std::size_t kReadLimit = 256;

bool blank(char ch) { return ch == ' ' || ch == '\t'; }
bool lineEnd(char ch) { return ch == '\r' || ch == '\n'; }

std::string failure(const std::string& what, int err) { return what + ": " + std::strerror(err ? err : EIO); }
}  // namespace

std::optional<std::vector<std::string>> readSettingsFields(const std::string& path) {
  // A folder, a pipe or a device of that name, or a disk that fails, is as
  // good as no file; a pipe is never waited on.
  const std::optional<std::string> read = readFileHead(utf8Path(path), kReadLimit);
  if (!read) return std::nullopt;
  const std::string& head = *read;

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
    tellPlayer("tarvo", path + (fields ? " holds fewer than two settings" : " is missing or unreadable") +
                            "; playing windowed with music");
    return {};
  }
  return {settingIsOn((*fields)[0]), settingIsOn((*fields)[1]), true};
}

std::string writeSettings(const std::string& path, int fullScreen, int music) {
  // A player who keeps setup.dat as a link to a file elsewhere keeps the
  // link: the file replaced is the one it leads to, and the temporary file
  // is made in that file's folder, so the last step is a rename within it.
  std::filesystem::path target = utf8Path(path);
  std::error_code ec;
  if (std::filesystem::is_symlink(target, ec)) {
    auto resolved = std::filesystem::weakly_canonical(target, ec);
    if (ec) return "cannot follow " + path + ": " + ec.message();
    target = resolved;
  }

  switch (fileKind(target)) {
    case FileKind::Missing:
      break;
    case FileKind::Regular:
      // A file the player made read-only is left alone, as it would be if it
      // were written in place.
      if (fileIsReadOnly(target)) return failure(path + " is read-only", EACCES);
      break;
    case FileKind::Other:
      // A folder, a pipe or a device is someone's, not an old settings file.
      return path + " is not a regular file";
  }

  const std::string line = std::to_string(fullScreen) + "," + std::to_string(music) + "\r\n";
  ReplacementFile temp(target);
  if (!temp.write(line) || !temp.replaceTarget()) return temp.error();
  return {};
}

}  // namespace zk
