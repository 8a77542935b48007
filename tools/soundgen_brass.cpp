#include "soundgen_brass.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

struct Voicing {
  double attack;       // seconds to full tone
  double release;      // decay time constant after letting go
  double dullSlope;    // harmonic fall-off when played softly...
  double brightSlope;  // ...and when played full
  double formantHz;    // the bell of the instrument tames everything above this
  double vibrato;      // depth as a fraction of the pitch
  int players;
  double detuneCents;  // how far apart the players are
  double scoop;        // players start this fraction flat and lip up to the note
};

Voicing voicingOf(BrassSection section) {
  switch (section) {
    case BrassSection::Trumpets:
      return {0.030, 0.09, 1.10, 0.30, 3200.0, 0.0035, 2, 5.0, 0.025};
    case BrassSection::Horns:
      return {0.070, 0.15, 1.60, 0.65, 1400.0, 0.0015, 2, 4.0, 0.012};
    case BrassSection::Trombones:
      return {0.050, 0.12, 1.30, 0.42, 1800.0, 0.0015, 2, 5.0, 0.015};
    case BrassSection::Tuba:
      return {0.060, 0.15, 1.60, 0.70, 900.0, 0.0, 1, 0.0, 0.010};
  }
  return {};
}

constexpr double kTopHz = 9000.0;  // no harmonic above this: keeps the brass from hissing
constexpr int kMaxHarmonics = 40;
constexpr int kControlBlock = 32;  // envelope and pitch are worked out this often (0.7 ms)

// How a player's note moves over time: loudness, brightness and pitch.
struct PlayerState {
  double gain;
  double falloff;  // amplitude ratio from one harmonic to the next
  double hz;
};

PlayerState playerStateAt(double t, const Voicing& v, const BrassNote& note, double baseHz, double vibratoPhase) {
  const double held = std::min(1.0, t / note.length);
  const double dynamic = note.loudness * (note.swellFrom + (1.0 - note.swellFrom) * held);
  // A hard-blown note overshoots a little just after the attack: the brassy "bite".
  const double bite = t > v.attack ? 0.2 * dynamic * std::exp(-(t - v.attack) / 0.12) : 0.0;
  const double envelope = noteEnvelope(t, note.length, v.attack, v.release) * (1.0 + bite);
  const double brightness = std::clamp(envelope * dynamic, 0.0, 1.0);
  const double falloff = std::exp(-(v.dullSlope + (v.brightSlope - v.dullSlope) * brightness));
  const double vibrato = v.vibrato * smoothStep((t - 0.25) / 0.4) * sineOfCycles(5.3 * t + vibratoPhase);
  const double hz = baseHz * (1.0 - v.scoop * std::exp(-t / 0.03)) * (1.0 + vibrato);
  return {envelope * dynamic, falloff, hz};
}

void addPlayer(StereoBuffer& out, const Voicing& v, const BrassNote& note, double detuneCents, double delay, double pan,
               double vibratoPhase, double gain) {
  const double baseHz = midiToHz(note.midi) * std::pow(2.0, detuneCents / 1200.0);

  // Harmonic strengths at full blow; those below -60 dB are left out.
  double bellFilter[kMaxHarmonics + 1];
  double brightPower = 0.0;
  int harmonics = 0;
  for (int k = 1; k <= kMaxHarmonics && k * baseHz < kTopHz; ++k) {
    const double ratio = k * baseHz / v.formantHz;
    bellFilter[k] = 1.0 / std::sqrt(1.0 + ratio * ratio);
    const double a = std::exp(-v.brightSlope * (k - 1)) * bellFilter[k];
    if (a < 1e-3) break;
    brightPower += a * a;
    harmonics = k;
  }
  const double norm = gain / std::sqrt(brightPower);  // equal loudness across registers

  const PanGains gains = panGains(pan);
  const long long first = secondsToFrames(note.start + delay);
  const long long length = secondsToFrames(note.length + 6.0 * v.release);
  double phase = 0.0;
  PlayerState state = playerStateAt(0.0, v, note, baseHz, vibratoPhase);
  for (long long block = 0; block < length; block += kControlBlock) {
    const PlayerState next = playerStateAt(double(block + kControlBlock) / kSampleRate, v, note, baseHz, vibratoPhase);
    const double gainStep = (next.gain - state.gain) / kControlBlock;
    double level = state.gain * norm;
    const long long blockEnd = std::min(length, block + kControlBlock);
    for (long long i = block; i < blockEnd; ++i) {
      // sin(k x) for every k by the Chebyshev recurrence: only two table look-ups.
      const double s1 = sineOfCycles(phase);
      const double twoCos = 2.0 * sineOfCycles(phase + 0.25);
      double previous = 0.0, current = s1, amplitude = 1.0;
      double sum = s1 * bellFilter[1];
      for (int k = 2; k <= harmonics; ++k) {
        const double following = twoCos * current - previous;
        previous = current;
        current = following;
        amplitude *= state.falloff;
        sum += amplitude * bellFilter[k] * current;
      }
      phase += state.hz / kSampleRate;
      if (phase >= 1.0) phase -= 1.0;

      const float s = static_cast<float>(sum * level);
      out.add(first + i, s * gains.left, s * gains.right);
      level += gainStep * norm;
    }
    state = next;
  }
}

}  // namespace

void addBrassNote(StereoBuffer& out, BrassSection section, const BrassNote& note, Rng& rng) {
  const Voicing v = voicingOf(section);
  for (int p = 0; p < v.players; ++p) {
    const double detune = v.players == 1 ? 0.0 : v.detuneCents * (p == 0 ? -1.0 : 1.0) * rng.range(0.6, 1.0);
    const double delay = rng.range(0.0, 0.012);
    const double pan = std::clamp(note.pan + rng.range(-0.12, 0.12), -1.0, 1.0);
    addPlayer(out, v, note, detune, delay, pan, rng.uniform(), 1.0 / std::sqrt(double(v.players)));
  }
}

}  // namespace soundgen
