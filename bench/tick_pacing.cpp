// Tick pacing of the real game loop: the game window in its SDL window (under
// a real or virtual X display) runs for ten seconds while every tick of the
// ticker is timed against the deadline it served.
// Prints: ticks per second, and lateness median, p99 and max in ms, and the
// number of periods missed altogether.
#include <cstdio>
#include <filesystem>
#include <vector>

#include "bench/bench_common.h"
#include "game/hra_form.h"
#include "platform/date_time_text.h"
#include "platform/sdl/form_window.h"
#include "platform/sdl_sound.h"
#include "questions/random_source.h"

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  if (!zk::sdl::initVideo("bench_tick_pacing")) return 1;
  zk::SdlSound sound(std::filesystem::current_path());
  zk::ClockRandom random;
  zk::HraForm form(zk::HraServices{sound, random, zk::localDateTimeText});
  zk::sdl::FormWindow window(form);

  std::vector<double> lateMs;
  std::int64_t served = -1, first = -1, last = 0;
  long ticks = 0, missed = 0;
  auto tick = form.ovld.Timer;
  form.ovld.Timer = [&] {
    const std::int64_t now = zk::sdl::steadyMicros();
    if (served >= 0) {
      lateMs.push_back(double(now - served) / 1000.0);
      missed += (now - served) / zk::kMinTimerPeriodUs;
    }
    if (first < 0) first = now;
    last = now;
    ++ticks;
    tick();
    served = form.nextDeadline();  // the deadline the next tick is due at
    if (double(now - first) >= seconds * 1e6) window.quit();
  };
  window.show();
  window.run();

  const double span = double(last - first) / 1e6;
  std::printf("ticks %ld in %.3f s: %.2f per second\n", ticks, span, double(ticks - 1) / span);
  std::printf("lateness ms: median %.3f p99 %.3f max %.3f; periods missed %ld\n", zk::bench::quantile(lateMs, 0.5),
              zk::bench::quantile(lateMs, 0.99), zk::bench::quantile(lateMs, 1.0), missed);
  return 0;
}
