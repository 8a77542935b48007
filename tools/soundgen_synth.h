// Small synthesis building blocks: random numbers, oscillators, envelopes, filters.
#pragma once

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace soundgen {

// Deterministic random numbers (splitmix64), so every build makes the same sounds.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  double uniform();  // [0, 1)
  double range(double low, double high) { return low + (high - low) * uniform(); }
  double bipolar() { return range(-1.0, 1.0); }
  double logRange(double low, double high);  // even spread on a log scale
  double gaussian();                         // mean 0, deviation 1

 private:
  std::uint64_t state_;
};

double midiToHz(double midiNote);

namespace detail {
inline constexpr int kSineTableSize = 4096;
struct SineTable {
  SineTable();
  float values[kSineTableSize + 1];
};
extern const SineTable sineTable;
}  // namespace detail

// Sine of a phase given in cycles (any value); table lookup, error below -120 dB.
// Inline because the synthesis loops call it hundreds of millions of times.
inline float sineOfCycles(double cycles) {
  const double pos = (cycles - std::floor(cycles)) * detail::kSineTableSize;
  const int index = static_cast<int>(pos);
  const float frac = static_cast<float>(pos - index);
  const float* table = detail::sineTable.values;
  return table[index] + frac * (table[index + 1] - table[index]);
}

// One cycle of a fixed harmonic mix, read back with interpolation: far cheaper
// than summing the sines again for every sample of a long held note.
class Wavetable {
 public:
  // weights[0] is the fundamental, weights[1] the second harmonic, and so on.
  explicit Wavetable(std::span<const double> weights);
  float at(double cycles) const {  // cycles in [0, 1)
    const double pos = cycles * kSize;
    const int index = static_cast<int>(pos);
    const float frac = static_cast<float>(pos - index);
    return table_[index] + frac * (table_[index + 1] - table_[index]);
  }

 private:
  static constexpr int kSize = 2048;
  std::vector<float> table_;
};

struct PanGains {
  float left;
  float right;
};
// Equal-power pan: -1 hard left, 0 centre, +1 hard right.
PanGains panGains(double pan);

// Linear rise over `attack` seconds, then exponential decay with time constant `decay`.
double strikeEnvelope(double t, double attack, double decay);

// Smooth 0..1 ramp (raised cosine) as x goes 0..1, clamped outside.
double smoothStep(double x);

// Note envelope: smooth attack, hold until `length`, then exponential release.
double noteEnvelope(double t, double length, double attack, double release);

// Second-order filter (the usual audio-cookbook biquad), direct form I.
class Biquad {
 public:
  static Biquad lowPass(double hz, double q);
  static Biquad highPass(double hz, double q);
  static Biquad bandPass(double hz, double q);  // 0 dB at the centre

  float process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
  }

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_, b1_, b2_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace soundgen
