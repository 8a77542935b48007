/*
 * Writes a moment through localtime_r and strftime's "%x %X"; empty when nothing fits.
 */
#include "platform/date_time_text.h"

namespace zk {

std::string formatLocalDateTime(std::time_t when) {
  char buffer[128];
  std::tm local{};
  localtime_r(&when, &local);
  return std::strftime(buffer, sizeof buffer, "%x %X", &local) ? buffer : "";
}

}  // namespace zk
