#include "platform/settings_location.h"

#include <system_error>

#include "platform/notice.h"
#include "platform/utf8_path.h"

namespace zk {

namespace {

constexpr const char* kFileName = "setup.dat";
constexpr const char* kFolderName = "tarvo";

bool present(const std::filesystem::path& file) {
  std::error_code ec;
  // Any entry of that name counts, a link that leads nowhere included: it is
  // the player's, and the readers and the writer say what is wrong with it.
  return std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found && !ec;
}

// A variable counts only when it holds an absolute path; a relative one would
// be taken from wherever the program happens to run.
bool usable(const char* value) { return value && *value && std::filesystem::path(value).is_absolute(); }

}  // namespace

SettingsLocation besideOrPlayers(const std::filesystem::path& programFolder, const std::filesystem::path& playerFolder,
                                 const std::string& problem) {
  const std::filesystem::path beside = programFolder / kFileName;
  if (present(beside)) return {beside, false, {}};
  if (playerFolder.empty()) return {{}, true, problem};
  return {playerFolder / kFileName, true, {}};
}

SettingsLocation chooseSettingsLocation(const std::filesystem::path& programFolder, const char* xdgConfigHome,
                                        const char* home) {
  std::filesystem::path folder;
  if (usable(xdgConfigHome)) folder = std::filesystem::path(xdgConfigHome) / kFolderName;
  else if (usable(home)) folder = std::filesystem::path(home) / ".config" / kFolderName;
  return besideOrPlayers(programFolder, folder,
                         "Není kam uložit nastavení: proměnná HOME neudává úplnou cestu k domovské složce.");
}

bool settingsNotMadeYet(const SettingsLocation& where) {
  return where.perUser && !where.file.empty() && !present(where.file);
}

Settings loadSettingsAt(const SettingsLocation& where) {
  if (where.file.empty()) {
    tellPlayer("tarvo", where.problem + " Hra poběží v okně a s hudbou.");
    return {};
  }
  if (settingsNotMadeYet(where)) return {};
  return loadSettings(utf8Name(where.file));
}

std::string makeSettingsFolder(const SettingsLocation& where) {
  if (where.file.empty()) return where.problem;
  if (!where.perUser) return {};
  const std::filesystem::path folder = where.file.parent_path();
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return {};
  // Level by level from the top, so that only the levels made here get the
  // owner-only permissions.
  // (From the root down: on Windows "C:" alone is no folder to make.)
  std::filesystem::path level = folder.root_path();
  for (const auto& part : folder.relative_path()) {
    level /= part;
    if (std::filesystem::is_directory(level, ec)) continue;
    if (present(level))
      return "cannot make the folder " + utf8Name(folder) + ": " + utf8Name(level) + " is not a folder";
    if (!std::filesystem::create_directory(level, ec) && ec)
      return "cannot make the folder " + utf8Name(level) + ": " + ec.message();
    std::filesystem::permissions(level, std::filesystem::perms::owner_all, ec);
  }
  return {};
}

}  // namespace zk
