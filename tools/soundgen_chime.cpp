// dobre.wav: the right-answer chime. Four bell notes climb a major chord
// (C-E-G-C) from left to right, the last one ringing out with a high sparkle.
#include <array>

#include "soundgen_reverb.h"
#include "soundgen_sounds.h"
#include "soundgen_synth.h"

namespace soundgen {
namespace {

struct Partial {
  double ratio;  // frequency relative to the note
  double amplitude;
  double decayScale;  // decay time relative to the fundamental's
};

// Mostly harmonic so it sounds sweet, with two slightly stretched upper
// partials for a glassy, metallic shimmer.
constexpr std::array<Partial, 6> kBellPartials{{
    {1.0, 1.0, 1.0},
    {2.003, 0.45, 0.55},
    {3.0, 0.2, 0.32},
    {4.17, 0.11, 0.18},
    {5.43, 0.06, 0.11},
    {8.1, 0.03, 0.05},
}};

void addBell(StereoBuffer& out, double start, double midi, double loudness, double decay, double pan) {
  const double hz = midiToHz(midi);
  const PanGains gains = panGains(pan);
  const long long first = secondsToFrames(start);
  const long long length = secondsToFrames(decay * 7.0);  // about -60 dB by then
  for (long long i = 0; i < length; ++i) {
    const double t = double(i) / kSampleRate;
    double sample = 0.0;
    for (const Partial& p : kBellPartials) {
      sample += p.amplitude * strikeEnvelope(t, 0.0015, decay * p.decayScale) * sineOfCycles(hz * p.ratio * t);
    }
    const float s = static_cast<float>(sample * loudness);
    out.add(first + i, s * gains.left, s * gains.right);
  }
}

}  // namespace

StereoBuffer makeRightAnswerChime() {
  StereoBuffer out(1.5);
  struct Note {
    double start, midi, loudness, decay, pan;
  };
  constexpr std::array<Note, 5> notes{{
      {0.00, 72, 0.80, 0.45, -0.35},  // C5
      {0.09, 76, 0.85, 0.45, -0.12},  // E5
      {0.18, 79, 0.90, 0.45, 0.12},   // G5
      {0.27, 84, 1.00, 0.75, 0.35},   // C6, rings on
      {0.27, 88, 0.30, 0.50, 0.50},   // E6 sparkle on top
  }};
  for (const Note& n : notes) addBell(out, n.start, n.midi, n.loudness, n.decay, n.pan);

  addReverb(out, {.roomSize = 0.55, .damping = 0.5, .width = 1.0, .wet = 0.2});
  fadeOutTail(out, 0.25);
  levelTo(out, -18.0, -3.0);
  return out;
}

}  // namespace soundgen
