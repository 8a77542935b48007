// An installed copy lies under Program Files, where a player may not write:
// each player's settings go to the roaming application data folder, which
// follows the player from machine to machine as Windows programs' do.
#include <shlobj.h>
#include <windows.h>

#include "platform/settings_location.h"

namespace zk {

SettingsLocation settingsLocation(const std::filesystem::path& programFolder) {
  std::filesystem::path folder;
  PWSTR roaming = nullptr;
  // The path comes in UTF-16 and stays a path: any letters in the player's
  // name survive, whatever the system's code page.
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &roaming)) && roaming)
    folder = std::filesystem::path(roaming) / L"Zlatoklas III";
  CoTaskMemFree(roaming);
  return besideOrPlayers(programFolder, folder,
                         "Není kam uložit nastavení: Windows neudává složku s daty aplikací (AppData).");
}

}  // namespace zk
