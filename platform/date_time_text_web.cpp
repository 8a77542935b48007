// The clock's text in the browser: the date and the time written the Czech
// way, as the page is Czech whatever language the browser speaks (no "PM"
// on the screen of a Czech game).
#include <emscripten.h>

#include "platform/date_time_text.h"

namespace zk {

namespace {

EM_JS(void, formatMoment, (double ms, char* out, int size), {
  const when = new Date(ms);
  stringToUTF8(when.toLocaleDateString("cs-CZ") + " " + when.toLocaleTimeString("cs-CZ"), out, size);
});

}  // namespace

std::string formatLocalDateTime(std::time_t when) {
  char buffer[128] = "";
  formatMoment(double(when) * 1000.0, buffer, sizeof buffer);
  return buffer;
}

}  // namespace zk
