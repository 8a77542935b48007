#include "soundgen_percussion.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace soundgen {
namespace {

struct DrumMode {
  double ratio;  // frequency relative to the tuned note
  double amplitude;
  double decay;  // time constant, seconds
};

// A kettledrum's membrane modes sit close to 1 : 1.5 : 2 : 2.5 : 3, which is
// why it has a clear pitch; the low thud decays almost at once.
constexpr std::array<DrumMode, 7> kKettleModes{{
    {0.62, 0.45, 0.06},
    {1.00, 1.00, 0.60},
    {1.50, 0.50, 0.45},
    {1.99, 0.32, 0.34},
    {2.44, 0.18, 0.25},
    {2.89, 0.10, 0.18},
    {3.33, 0.06, 0.12},
}};

void addStroke(StereoBuffer& out, double at, double midi, double velocity, double pan, double maxSeconds, Rng& rng) {
  const double hz = midiToHz(midi);
  const PanGains gains = panGains(pan);
  const long long first = secondsToFrames(at);
  const long long length = secondsToFrames(maxSeconds);
  const long long fadeFrom = length - secondsToFrames(0.15);
  // Harder strokes stretch the skin more: a brief rise in pitch that settles.
  const double glide = 0.012 + 0.02 * velocity;
  Biquad mallet = Biquad::lowPass(350.0 + 1300.0 * velocity, 0.7);
  constexpr std::size_t kModes = kKettleModes.size();
  std::array<double, kModes> phase{}, level{}, fade{};
  for (std::size_t m = 0; m < kModes; ++m) {
    phase[m] = rng.uniform();
    // Soft strokes barely wake the upper modes: a darker sound.
    level[m] = kKettleModes[m].amplitude * std::pow(velocity, 0.2 * double(m));
    fade[m] = std::exp(-1.0 / (kKettleModes[m].decay * kSampleRate));
  }
  const long long attack = secondsToFrames(0.002);
  const double settle = std::exp(-1.0 / (0.05 * kSampleRate));
  double bend = glide;  // how far above its note the drum still sounds
  for (long long i = 0; i < length; ++i) {
    const double t = double(i) / kSampleRate;
    const double rise = i < attack ? double(i) / double(attack) : 1.0;
    double sample = 0.0;
    for (std::size_t m = 0; m < kModes; ++m) {
      sample += rise * level[m] * sineOfCycles(phase[m]);
      phase[m] += hz * kKettleModes[m].ratio * (1.0 + bend) / kSampleRate;
      if (i >= attack) level[m] *= fade[m];
    }
    bend *= settle;
    sample += 0.5 * mallet.process(static_cast<float>(rng.bipolar() * strikeEnvelope(t, 0.001, 0.012)));
    if (i > fadeFrom) sample *= 1.0 - smoothStep(double(i - fadeFrom) / double(length - fadeFrom));
    const float s = static_cast<float>(sample * velocity);
    out.add(first + i, s * gains.left, s * gains.right);
  }
}

}  // namespace

void addTimpaniHit(StereoBuffer& out, double at, double midi, double velocity, double pan, Rng& rng) {
  addStroke(out, at, midi, velocity, pan, 4.0, rng);
}

void addTimpaniRoll(StereoBuffer& out, double from, double to, double midi, double startVelocity, double endVelocity,
                    double pan, Rng& rng) {
  constexpr double kStrokesPerSecond = 15.0;
  bool leftHand = true;
  for (double at = from; at < to; at += (1.0 + 0.08 * rng.bipolar()) / kStrokesPerSecond) {
    const double progress = (at - from) / (to - from);
    const double velocity = startVelocity + (endVelocity - startVelocity) * progress;
    // Strokes in a roll overlap, so each need only ring briefly; the two
    // hands never hit quite equally hard.
    addStroke(out, at, midi, velocity * (leftHand ? 1.0 : 0.88) * 0.55, pan, 0.9, rng);
    leftHand = !leftHand;
  }
}

void addCymbalCrash(StereoBuffer& out, double at, double loudness, Rng& rng) {
  // Noise kept between 3 and 9 kHz: shimmer without hiss or clang.
  Biquad lowCutL = Biquad::highPass(3000.0, 0.7), lowCutR = Biquad::highPass(3000.0, 0.7);
  Biquad highCutL = Biquad::lowPass(9000.0, 0.7), highCutR = Biquad::lowPass(9000.0, 0.7);
  const long long first = secondsToFrames(at);
  const long long length = secondsToFrames(3.5);
  for (long long i = 0; i < length; ++i) {
    const double t = double(i) / kSampleRate;
    const double envelope = loudness * (0.6 * strikeEnvelope(t, 0.004, 0.08) + 0.4 * strikeEnvelope(t, 0.004, 0.7));
    const float l = highCutL.process(lowCutL.process(static_cast<float>(rng.bipolar() * envelope)));
    const float r = highCutR.process(lowCutR.process(static_cast<float>(rng.bipolar() * envelope)));
    out.add(first + i, l, r);
  }
}

}  // namespace soundgen
