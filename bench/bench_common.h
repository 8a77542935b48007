#pragma once
// Small helpers shared by the benchmark programs: a silent sound, the clock
// text the game shows, and order statistics of timings.
#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "platform/sound.h"

namespace zk::bench {

class SilentSound : public Sound {
 public:
  bool PlayWave(const std::string&, bool) override { return true; }
  void playMusic(const std::string&) override {}
};

// The q-quantile (0..1) of the values, nearest rank.
inline double quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t rank = std::min(values.size() - 1, std::size_t(q * double(values.size() - 1) + 0.5));
  return values[rank];
}

}  // namespace zk::bench
