#include "platform/date_time_text.h"

#include <chrono>
#include <ctime>

namespace zk {

std::string localDateTimeText() {
  static std::time_t last = -1;
  static std::string text;
  // The same clock microsToNextSecond reads: std::time may be a coarser one
  // that turns over a few milliseconds late, and the ticker, woken at the
  // turn of the second, would find the old text and sleep a second more.
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  if (now != last) {
    last = now;
    char buffer[128];
    std::tm local{};
    localtime_r(&now, &local);
    text = std::strftime(buffer, sizeof buffer, "%x %X", &local) ? buffer : "";
  }
  return text;
}

}  // namespace zk
