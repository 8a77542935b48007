#pragma once
// setup.dat: one line, two comma-separated fields, full-screen play then
// music, 1 on and 0 off. Shared by the game and the settings tool.
#include <optional>
#include <string>
#include <vector>

namespace zk {

// Reads at most the first few hundred bytes and returns up to two fields: a
// field ends at a comma or the end of a line, blanks around it are skipped,
// anything after the second field is ignored. nullopt when the file cannot
// be opened or read.
std::optional<std::vector<std::string>> readSettingsFields(const std::string& path);

// A field counts as on when it reads as the number 1 ("1", " 1 ", "01").
bool settingIsOn(const std::string& field);
// The number a field holds, as the settings tool shows it; nullopt when it is
// not a whole number.
std::optional<int> settingNumber(const std::string& field);

struct Settings {
  bool fullScreen = false;
  bool music = true;
  bool fromFile = false;  // false: the file was missing or unreadable, these are the defaults
};

// The game's view of the file. A missing, unreadable or short file gives
// windowed play with music, and tells the player so.
Settings loadSettings(const std::string& path);

// Writes "F,M" and CR LF to a fresh temporary file beside the old one (a
// name nobody could have planted, made exclusively, never through a link),
// then renames it over it, so the old file stays whole if anything goes
// wrong and no temporary file is left behind. A read-only file is refused,
// and so is a folder, pipe or device in the file's place; a link is written
// through, and the new file keeps the old one's permissions (a new one gets
// what the umask gives). Returns an error message, or an empty string on
// success.
std::string writeSettings(const std::string& path, int fullScreen, int music);

}  // namespace zk
