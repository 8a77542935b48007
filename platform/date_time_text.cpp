#include "platform/date_time_text.h"

#include <chrono>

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
    text = formatLocalDateTime(now);
  }
  return text;
}

std::int64_t microsToNextSecond() {
  using namespace std::chrono;
  const std::int64_t us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  return 1'000'000 - us % 1'000'000;
}

}  // namespace zk
