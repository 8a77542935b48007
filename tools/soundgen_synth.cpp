/*
 * Implements the shared synthesis helpers: splitmix64 random numbers, MIDI-to-frequency
 * conversion, the sine table, wavetable filling, equal-power panning, envelopes and biquad
 * coefficient design. The private Biquad constructor divides every coefficient by a0, so process
 * needs no division.
 */
#include "soundgen_synth.h"

#include "soundgen_audio.h"

namespace soundgen {

std::uint64_t Rng::next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits and divides by 2^53, so each result is an exact double in [0, 1).
double Rng::uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

// With low 100 and high 10000, uniform 0.5 gives 100 * exp(0.5 * ln 100) = 1000, the geometric
// midpoint; both bounds must be positive.
double Rng::logRange(double low, double high) { return low * std::exp(uniform() * std::log(high / low)); }

double Rng::gaussian() {
  // Box-Muller; the 1 - u keeps the logarithm finite.
  const double u = 1.0 - uniform();
  const double v = uniform();
  return std::sqrt(-2.0 * std::log(u)) * std::cos(kTwoPi * v);
}

// MIDI 69 is 440 Hz and each semitone multiplies by 2^(1/12), so 72 gives about 523.25 Hz.
double midiToHz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

namespace detail {
SineTable::SineTable() {
  // The extra last entry repeats the first, so sineOfCycles can read index + 1 without wrapping.
  for (int i = 0; i <= kSineTableSize; ++i) values[i] = float(std::sin(kTwoPi * i / kSineTableSize));
}
const SineTable sineTable;
}  // namespace detail

Wavetable::Wavetable(std::span<const double> weights) : table_(kSize + 1) {
  for (int i = 0; i <= kSize; ++i) {
    double sum = 0.0;
    for (std::size_t k = 0; k < weights.size(); ++k) sum += weights[k] * std::sin(kTwoPi * double(k + 1) * i / kSize);
    table_[static_cast<std::size_t>(i)] = static_cast<float>(sum);
  }
}

PanGains panGains(double pan) {
  // Pan -1..1 maps to 0..π/2; at 0 both gains are about 0.707, so left² + right² stays 1.
  const double angle = (pan + 1.0) * kPi / 4.0;
  return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

double strikeEnvelope(double t, double attack, double decay) {
  if (t < 0.0) return 0.0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

double smoothStep(double x) {
  if (x <= 0.0) return 0.0;
  if (x >= 1.0) return 1.0;
  return 0.5 - 0.5 * std::cos(kPi * x);
}

double noteEnvelope(double t, double length, double attack, double release) {
  if (t < 0.0) return 0.0;
  const double rise = smoothStep(t / attack);
  if (t <= length) return rise;
  // The release starts from the level reached at `length`, so a note shorter than its attack fades
  // from its partial rise.
  return smoothStep(length / attack) * std::exp(-(t - length) / release);
}

Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::lowPass(double hz, double q) {
  const double w = kTwoPi * hz / kSampleRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::highPass(double hz, double q) {
  const double w = kTwoPi * hz / kSampleRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::bandPass(double hz, double q) {
  const double w = kTwoPi * hz / kSampleRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

}  // namespace soundgen
