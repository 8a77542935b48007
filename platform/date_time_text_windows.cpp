// The clock's text on Windows: the short date and the time in the formats
// the user chose in the system's regional settings, asked for in UTF-16 and
// handed on as UTF-8.
#include <windows.h>

#include <ctime>

#include "platform/date_time_text.h"

namespace zk {

namespace {

std::string utf8(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string out(std::size_t(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
  out.resize(std::size_t(size - 1));
  return out;
}

}  // namespace

std::string formatLocalDateTime(std::time_t when) {
  // Seconds since 1970 as the system's 100 ns ticks since 1601, then local.
  ULARGE_INTEGER ticks;
  ticks.QuadPart = (ULONGLONG(when) + 11644473600ULL) * 10000000ULL;
  const FILETIME utc{ticks.LowPart, ticks.HighPart};
  SYSTEMTIME utcTime, local;
  if (!FileTimeToSystemTime(&utc, &utcTime) || !SystemTimeToTzSpecificLocalTime(nullptr, &utcTime, &local))
    GetLocalTime(&local);
  wchar_t date[96] = L"", time[96] = L"";
  GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, &local, nullptr, date, 96, nullptr);
  GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &local, nullptr, time, 96);
  return utf8(date) + " " + utf8(time);
}

}  // namespace zk
