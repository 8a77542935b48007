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

// The text of the file's head as the bytes of its characters: a UTF-8 byte
// order mark (as Windows Notepad writes one) is skipped, and a UTF-16 text
// with its mark is taken character by character, each one that is not plain
// ASCII becoming a byte that no field can be made of.
std::string textOf(const std::string& bytes) {
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) return bytes.substr(3);
  const bool little = bytes.rfind("\xFF\xFE", 0) == 0, big = bytes.rfind("\xFE\xFF", 0) == 0;
  if (!little && !big) return bytes;
  std::string text;
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    const unsigned char low = bytes[little ? i : i + 1], high = bytes[little ? i + 1 : i];
    text += high == 0 && low < 0x80 ? char(low) : '\x80';
  }
  return text;
}

// Where a link leads, through a chain of them; the path itself when it is no
// link. A link to nothing leads to where the file would be.
std::filesystem::path followLinks(std::filesystem::path path, std::error_code& ec) {
  for (int hops = 0; hops < 40; ++hops) {
    const auto kind = std::filesystem::symlink_status(path, ec).type();
    if (kind == std::filesystem::file_type::not_found) ec.clear();
    if (ec || kind != std::filesystem::file_type::symlink) return path;
    const std::filesystem::path to = std::filesystem::read_symlink(path, ec);
    if (ec) return path;
    path = to.is_absolute() ? to : path.parent_path() / to;
  }
  ec = std::make_error_code(std::errc::too_many_symbolic_link_levels);
  return path;
}
}  // namespace

std::optional<std::vector<std::string>> readSettingsFields(const std::string& path) {
  // A folder, a pipe or a device of that name, or a disk that fails, is as
  // good as no file; a pipe is never waited on.
  const std::optional<std::string> read = readFileHead(utf8Path(path), kReadLimit);
  if (!read) return std::nullopt;
  const std::string head = textOf(*read);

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

std::optional<std::pair<int, int>> readSettingNumbers(const std::string& path) {
  const auto fields = readSettingsFields(path);
  if (!fields || fields->size() < 2) return std::nullopt;
  const auto fullScreen = settingNumber((*fields)[0]), music = settingNumber((*fields)[1]);
  if (!fullScreen || !music) return std::nullopt;
  return std::make_pair(*fullScreen, *music);
}

std::string unreadableSettings(const std::string& path) {
  return "Soubor s nastavením " + path + " chybí nebo v něm nejsou obě nastavení.";
}

Settings loadSettings(const std::string& path) {
  const auto numbers = readSettingNumbers(path);
  if (!numbers) {
    tellPlayer("tarvo", unreadableSettings(path) + " Hra poběží v okně a s hudbou.");
    return {};
  }
  return {numbers->first == 1, numbers->second == 1, true};
}

std::string writeSettings(const std::string& path, int fullScreen, int music, std::string* czech) {
  const auto fail = [czech](std::string english, const char* forPlayer) {
    if (czech) *czech = forPlayer;
    return english;
  };
  // A player who keeps setup.dat as a link to a file elsewhere keeps the
  // link: the file replaced is the one it leads to, and the temporary file
  // is made in that file's folder, so the last step is a rename within it.
  // A link whose file is gone is the same wish: the file is made where it
  // leads, in a folder that must already be there (none is made for it).
  std::error_code ec;
  const std::filesystem::path target = followLinks(utf8Path(path), ec);
  if (ec) return fail("cannot follow " + path + ": " + ec.message(), "Odkaz na soubor s nastavením nikam nevede.");

  switch (fileKind(target)) {
    case FileKind::Missing:
      break;
    case FileKind::Regular:
      // A file the player made read-only is left alone, as it would be if it
      // were written in place.
      if (fileIsReadOnly(target)) return fail(failure(path + " is read-only", EACCES), "Soubor je jen pro čtení.");
      break;
    case FileKind::Other:
      // A folder, a pipe or a device is someone's, not an old settings file.
      return fail(path + " is not a regular file", "Na místě souboru je složka, roura nebo zařízení.");
  }

  const std::string line = std::to_string(fullScreen) + "," + std::to_string(music) + "\r\n";
  ReplacementFile temp(target);
  if (!temp.write(line) || !temp.replaceTarget()) return fail(temp.error(), "Do složky souboru nelze zapisovat.");
  return {};
}

}  // namespace zk
