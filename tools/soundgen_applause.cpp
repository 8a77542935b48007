// potlesk.wav: an audience applauding. Every person in the hall is modelled:
// their own clapping speed, hand shape (the pitch and brightness of a clap),
// distance and seat. They join in within the first moments, clap with human
// unevenness and drop out one by one, so the applause swells and then fades.
#include <algorithm>
#include <cmath>

#include "soundgen_reverb.h"
#include "soundgen_sounds.h"
#include "soundgen_synth.h"

namespace soundgen {
namespace {

constexpr double kLength = 3.6;
constexpr int kPeople = 140;

struct Clapper {
  double clapsPerSecond;
  double starts;  // seconds
  double stops;   // seconds
  double handHz;  // resonance of the cupped hands
  double handQ;
  double snap;      // decay time of one clap, seconds
  double loudness;  // falls with distance
  double pan;
};

Clapper meetClapper(Rng& rng) {
  Clapper c{};
  c.clapsPerSecond = rng.range(3.4, 5.6);
  // Most people start at once, a few a little late.
  const double lateness = rng.uniform();
  c.starts = 0.02 + 0.7 * lateness * lateness;
  // Some stop early, the keenest go on to the very end.
  c.stops = rng.range(1.5, kLength - 0.15);
  c.handHz = rng.logRange(650.0, 2400.0);
  c.handQ = rng.range(0.9, 2.2);
  c.snap = rng.range(0.004, 0.009);
  const double distance = rng.range(1.5, 4.0);
  c.loudness = 1.0 / distance;
  c.pan = rng.range(-0.85, 0.85);
  return c;
}

// One clap: a short burst of noise shaped by the hands' resonance, plus a
// little unfiltered noise for the crack of skin on skin.
void addClap(StereoBuffer& out, double at, const Clapper& who, double strength, Rng& rng) {
  Biquad hands = Biquad::bandPass(who.handHz * rng.range(0.92, 1.08), who.handQ);
  Biquad crackTone = Biquad::lowPass(6500.0, 0.7);
  const double snap = who.snap * rng.range(0.8, 1.25);
  const long long first = secondsToFrames(at);
  const long long length = secondsToFrames(snap * 7.0 + 0.001);
  const PanGains gains = panGains(who.pan);
  for (long long i = 0; i < length; ++i) {
    const double t = double(i) / kSampleRate;
    const float noise = static_cast<float>(rng.bipolar() * strikeEnvelope(t, 0.0004, snap));
    const float s = static_cast<float>(strength) * (hands.process(noise) + 0.25f * crackTone.process(noise));
    out.add(first + i, s * gains.left, s * gains.right);
  }
}

void addClapperApplause(StereoBuffer& out, const Clapper& who, Rng& rng) {
  const double period = 1.0 / who.clapsPerSecond;
  for (double at = who.starts; at < who.stops; at += period * (1.0 + 0.07 * rng.gaussian())) {
    // Claps come harder once everyone has joined, softer as a person tails off.
    const double warming = std::min(1.0, (at - who.starts) / 0.5 + 0.4);
    const double tiring = std::clamp((who.stops - at) / 0.6, 0.35, 1.0);
    const double strength = who.loudness * warming * tiring * rng.range(0.75, 1.25);
    addClap(out, at + rng.range(-0.004, 0.004), who, strength, rng);
  }
}

}  // namespace

StereoBuffer makeApplause() {
  StereoBuffer out(kLength);
  Rng rng(0x9071E5Cull);
  for (int person = 0; person < kPeople; ++person) {
    const Clapper who = meetClapper(rng);
    addClapperApplause(out, who, rng);
  }
  addReverb(out, {.roomSize = 0.7, .damping = 0.5, .width = 1.0, .wet = 0.35});
  fadeOutTail(out, 0.3);
  // A clap of someone close by stands far above the crowd; round those off
  // so the crowd itself can be as loud as the other sounds.
  levelTo(out, -20.0, 0.0);
  softLimit(out, -7.0, -3.0);
  return out;
}

}  // namespace soundgen
