// In the browser setup.dat lives in the site's persistent storage, which
// the page (web/page.js) lays at /settings and reads before the program
// starts: the game and the settings page of one site share it. A file not
// made yet is the first visit, nothing to report.
#include "platform/settings_location.h"

namespace zk {

SettingsLocation settingsLocation(const std::filesystem::path&) { return {"/settings/setup.dat", true, {}}; }

}  // namespace zk
