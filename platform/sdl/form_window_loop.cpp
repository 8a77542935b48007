// The window's loop on the desktop: one turn after another, each asleep
// until the next timer is due or input comes.
#include "platform/sdl/form_window.h"

namespace zk::sdl {

void FormWindow::run() {
  while (!form_.unloaded() && !quit_) {
    const std::int64_t next = form_.nextDeadline();
    if (next < 0) {
      turn(-1);
    } else {
      const std::int64_t wait = next - steadyMicros();
      turn(wait <= 0 ? 0 : int((wait + 999) / 1000));
    }
  }
}

}  // namespace zk::sdl
