/*
 * Reads XDG_CONFIG_HOME and HOME from this process's environment (nullptr when unset) for
 * chooseSettingsLocation.
 */
#include <cstdlib>

#include "platform/settings_location.h"

namespace zk {

SettingsLocation settingsLocation(const std::filesystem::path& programFolder) {
  return chooseSettingsLocation(programFolder, std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

}  // namespace zk
