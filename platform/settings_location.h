#pragma once
// Where setup.dat lives. A copy of the game that carries its settings beside
// the programs (the build folder, a folder on a stick, an unpacked archive)
// keeps them there; an installed copy keeps them in the player's own
// configuration folder: $XDG_CONFIG_HOME/tarvo or ~/.config/tarvo on Linux,
// %APPDATA%\Zlatoklas III on Windows.
#include <filesystem>
#include <string>

#include "platform/settings_file.h"

namespace zk {

struct SettingsLocation {
  // The file to read and to write; empty when there is no place for it.
  std::filesystem::path file = "setup.dat";
  // The player's own file: its folder may still have to be made, and a file
  // that is not there yet is the normal first start, nothing to report.
  bool perUser = false;
  // Why there is no place, when `file` is empty.
  std::string problem = {};
};

// The file beside the programs when there is one; otherwise setup.dat in the
// player's own folder, or, when there is none (an empty path), no place, for
// the reason `problem` gives the player.
SettingsLocation besideOrPlayers(const std::filesystem::path& programFolder, const std::filesystem::path& playerFolder,
                                 const std::string& problem);

// programFolder: where the programs lie. xdgConfigHome, home: the values of
// XDG_CONFIG_HOME and HOME, nullptr when unset.
SettingsLocation chooseSettingsLocation(const std::filesystem::path& programFolder, const char* xdgConfigHome,
                                        const char* home);

// Where this system keeps them: on Linux the choice above, from this
// process's environment (settings_location_posix.cpp); on Windows beside the
// programs when a setup.dat lies there (an unpacked zip, a stick), else in
// the player's roaming application data, %APPDATA%\Zlatoklas III
// (settings_location_windows.cpp).
SettingsLocation settingsLocation(const std::filesystem::path& programFolder);

// True for an installed copy's first start: the player's own file has not
// been made yet.
bool settingsNotMadeYet(const SettingsLocation& where);

// The game's view of the settings there, as loadSettings gives it; a
// per-user file that does not exist yet gives the defaults without a word.
Settings loadSettingsAt(const SettingsLocation& where);

// Makes the folder of a per-user file (each new level readable by its owner
// only). Returns an error message, or an empty string on success.
std::string makeSettingsFolder(const SettingsLocation& where);

}  // namespace zk
