/*
 * Returns the locale's date and time text, formatting it anew only when std::time gives a value
 * different from the previous call.
 */
#include "game/date_time_text.h"

#include <ctime>

namespace zk {

std::string localDateTimeText() {
  static std::time_t last = -1;
  static std::string text;
  const std::time_t now = std::time(nullptr);
  if (now != last) {
    last = now;
    char buffer[128];
    std::tm local{};
    localtime_r(&now, &local);
    // strftime returns 0 when the text does not fit in the buffer, and the cached text then
    // becomes empty.
    text = std::strftime(buffer, sizeof buffer, "%x %X", &local) ? buffer : "";
  }
  return text;
}

}  // namespace zk
