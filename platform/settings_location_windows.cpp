#include "platform/settings_location.h"

namespace zk {

SettingsLocation settingsLocation(const std::filesystem::path& programFolder) {
  return {programFolder / "setup.dat", false, {}};
}

}  // namespace zk
