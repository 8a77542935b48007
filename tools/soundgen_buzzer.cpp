// spatne.wav: the wrong-answer buzzer, a low "wah-waaah" falling in pitch.
// Kept to 1.5 s because the End button waits for it to finish.
#include <algorithm>
#include <array>
#include <cmath>

#include "soundgen_reverb.h"
#include "soundgen_sounds.h"
#include "soundgen_synth.h"

namespace soundgen {
namespace {

struct BuzzNote {
  double start;     // seconds
  double length;    // seconds before the release
  double fromHz;    // pitch at the start...
  double toHz;      // ...sliding (exponentially) to this at the end
  double openHz;    // tone brightness at the start...
  double closedHz;  // ...closing to this: the "wah"
  double loudness;
};

// Reed-like tone: odd harmonics strong, even ones half as strong, built
// additively so nothing above the tone's own brightness is ever produced.
double reedSample(double phaseCycles, double hz, double brightnessHz) {
  double sum = 0.0;
  for (int k = 1; k * hz < 4000.0; ++k) {
    const double ratio = k * hz / brightnessHz;
    const double rollOff = 1.0 / std::sqrt(1.0 + ratio * ratio * ratio * ratio);
    const double strength = (k % 2 == 1 ? 1.0 : 0.5) / k;
    sum += strength * rollOff * sineOfCycles(k * phaseCycles);
  }
  return sum;
}

void addBuzz(StereoBuffer& out, const BuzzNote& note) {
  constexpr double kRelease = 0.08;
  constexpr std::array<double, 2> kDetuneCents{-7.0, 7.0};  // two reeds beating: the buzz
  const long long first = secondsToFrames(note.start);
  const long long length = secondsToFrames(note.length + 6.0 * kRelease);
  std::array<double, 2> phase{0.0, 0.25};
  for (long long i = 0; i < length; ++i) {
    const double t = double(i) / kSampleRate;
    const double progress = std::min(1.0, t / note.length);
    const double hz = note.fromHz * std::pow(note.toHz / note.fromHz, progress);
    const double brightness = note.openHz * std::pow(note.closedHz / note.openHz, progress);
    const double envelope = noteEnvelope(t, note.length, 0.015, kRelease);
    double sample = 0.0;
    for (std::size_t v = 0; v < phase.size(); ++v) {
      const double voiceHz = hz * std::pow(2.0, kDetuneCents[v] / 1200.0);
      sample += reedSample(phase[v], voiceHz, brightness);
      phase[v] += voiceHz / kSampleRate;
    }
    const float s = static_cast<float>(sample * envelope * note.loudness);
    out.add(first + i, s, s);
  }
}

}  // namespace

StereoBuffer makeWrongAnswerBuzzer() {
  StereoBuffer out(1.5);
  addBuzz(out, {0.00, 0.26, 196.0, 185.0, 1400.0, 900.0, 0.85});  // "wah"
  addBuzz(out, {0.36, 0.80, 165.0, 110.0, 1300.0, 380.0, 1.00});  // "waaah", sinking
  addReverb(out, {.roomSize = 0.4, .damping = 0.6, .width = 0.6, .wet = 0.12});
  fadeOutTail(out, 0.12);
  levelTo(out, -18.0, -3.0);
  return out;
}

}  // namespace soundgen
