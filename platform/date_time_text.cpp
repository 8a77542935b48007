#include <chrono>

#include "platform/date_time_text.h"

namespace zk {

std::int64_t microsToNextSecond() {
  using namespace std::chrono;
  const std::int64_t us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  return 1'000'000 - us % 1'000'000;
}

}  // namespace zk
