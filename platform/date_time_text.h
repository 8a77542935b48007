#pragma once
// The date and time as the user's locale writes them (short date, long
// time), in UTF-8 (date_time_text_posix.cpp, date_time_text_windows.cpp).
#include <cstdint>
#include <ctime>
#include <string>

namespace zk {

// Made anew only when the second changes; the ticker asks 64 times a second.
std::string localDateTimeText();

// One moment in the user's formats; each system has its own.
std::string formatLocalDateTime(std::time_t when);

// Microseconds until the wall clock's next whole second, when the text may change.
std::int64_t microsToNextSecond();

}  // namespace zk
