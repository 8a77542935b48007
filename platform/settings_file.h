#pragma once
// setup.dat: one line, two comma-separated fields, full-screen play then
// music, 1 on and 0 off. Shared by the game and the settings tool.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zk {

// Reads at most the first few hundred bytes and returns up to two fields
// (after a byte order mark; a UTF-16 text is read as its characters): a
// field ends at a comma or the end of a line, blanks around it are skipped,
// anything after the second field is ignored. nullopt when the file cannot
// be opened or read.
std::optional<std::vector<std::string>> readSettingsFields(const std::string& path);

// A field counts as on when it reads as the number 1 ("1", " 1 ", "01").
bool settingIsOn(const std::string& field);
// The number a field holds, as the settings tool shows it; nullopt when it is
// not a whole number.
std::optional<int> settingNumber(const std::string& field);

// The two settings as the numbers the file holds: its first two fields, each
// a whole number. nullopt for a file that is missing, cannot be read, or
// holds anything else (fewer than two fields, words, binary bytes): all of
// them are unreadable settings, shown and played as the defaults.
std::optional<std::pair<int, int>> readSettingNumbers(const std::string& path);

// The one line said about unreadable settings, whatever was wrong with them.
std::string unreadableSettings(const std::string& path);

struct Settings {
  bool fullScreen = false;
  bool music = true;
  bool fromFile = false;  // false: the file was missing or unreadable, these are the defaults
};

// The game's view of the file. Unreadable settings give windowed play with
// music, and the player is told so in one line.
Settings loadSettings(const std::string& path);

// Writes "F,M" and CR LF to a fresh temporary file beside the old one (a
// name nobody could have planted, made exclusively, never through a link),
// then renames it over it, so the old file stays whole if anything goes
// wrong and no temporary file is left behind. A read-only file is refused,
// and so is a folder, pipe or device in the file's place. A link is written
// through, also one whose file is gone (into a folder that must exist), so
// the link stays; the new file keeps the old one's permissions (a new one
// gets what the umask gives). Returns an error message, or an empty string
// on success; czech, when given, receives the reason as one short Czech
// sentence for the player.
std::string writeSettings(const std::string& path, int fullScreen, int music, std::string* czech = nullptr);

}  // namespace zk
