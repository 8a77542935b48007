#include "questions/random_source.h"

#include <chrono>
#include <utility>

namespace zk {

namespace {

std::uint64_t systemClockTicks() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

ClockRandom::ClockRandom() : ClockRandom(systemClockTicks) {}

ClockRandom::ClockRandom(Clock clock) : clock_(std::move(clock)), engine_(clock_()) {}

void ClockRandom::reseedFromClock() { engine_.seed(clock_()); }

double ClockRandom::draw() {
  // The top 53 bits make a double exactly, so the result never rounds up to 1.
  return static_cast<double>(engine_() >> 11) * 0x1p-53;
}

}  // namespace zk
