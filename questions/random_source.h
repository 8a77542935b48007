#pragma once
// Chance for dealing questions. The game reseeds from the clock before every
// draw, so tests replace the whole source with a scripted one.
#include <cstdint>
#include <functional>
#include <random>

namespace zk {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void reseedFromClock() = 0;
  virtual double draw() = 0;  // uniform in [0, 1)
};

class ClockRandom : public RandomSource {
 public:
  using Clock = std::function<std::uint64_t()>;
  ClockRandom();  // seeds from the system clock
  explicit ClockRandom(Clock clock);

  void reseedFromClock() override;
  double draw() override;

 private:
  Clock clock_;
  std::mt19937_64 engine_;
};

}  // namespace zk
