/*
 * Renders the theme's four instruments by adding samples into a StereoBuffer, starting at a frame
 * computed from a time in seconds. The pad builds one wavetable per note and runs three detuned,
 * panned voices whose level is smoothed per control block. The bass, tick and mallet compute each
 * sample directly from elapsed time, shaping sine partials with strikeEnvelope; the tick also adds
 * filtered noise. The pad and tick draw from the caller's Rng, so their output depends on its
 * state.
 */
#include "soundgen_theme_voices.h"

#include <array>
#include <cmath>

namespace soundgen {

void addPadChord(StereoBuffer& out, double start, double length, std::span<const double> midi, double loudness,
                 Rng& rng) {
  constexpr double kAttack = 1.4, kRelease = 0.6;
  constexpr int kHarmonics = 6;
  // The envelope is evaluated once per 64 frames and the level ramps linearly toward it, so the
  // per-sample loop only adds a step.
  constexpr int kControlBlock = 64;
  // Three slightly detuned voices per note, spread across the stereo field:
  // their slow beating is what makes the pad feel alive and uneasy.
  constexpr std::array<double, 3> kDetuneCents{-9.0, 0.0, 8.0};
  constexpr std::array<double, 3> kVoicePan{-0.6, 0.0, 0.6};
  const long long first = secondsToFrames(start);
  // Rendering runs six release times past the nominal length (3.6 s here) so the release tail is
  // not cut off.
  const long long frames = secondsToFrames(length + 6.0 * kRelease);
  for (double note : midi) {
    std::array<double, kHarmonics> weights{};
    for (int k = 1; k <= kHarmonics; ++k) {
      // Each harmonic falls off as k^-1.6 and is damped further as its frequency passes 1100 Hz;
      // for a 220 Hz note the fifth harmonic has ratio 1 and loses a factor of √2.
      const double ratio = k * midiToHz(note) / 1100.0;  // soft top: nothing bright
      weights[k - 1] = std::pow(k, -1.6) / std::sqrt(1.0 + ratio * ratio);
    }
    const Wavetable wave(weights);
    for (std::size_t v = 0; v < kDetuneCents.size(); ++v) {
      // Cents become a frequency ratio; -9 cents gives 2^(-9/1200) ≈ 0.9948.
      const double hz = midiToHz(note) * std::pow(2.0, kDetuneCents[v] / 1200.0);
      const PanGains gains = panGains(kVoicePan[v]);
      // Loudness is split over the three voices so a note's sum stays near loudness.
      const double voiceGain = loudness / double(kDetuneCents.size());
      // A random start phase keeps the voices of one note from starting in step.
      double phase = rng.uniform();
      double level = 0.0;
      for (long long block = 0; block < frames; block += kControlBlock) {
        const double blockEndSeconds = double(block + kControlBlock) / kSampleRate;
        // The target is taken at the block's end so the linear ramp reaches it as the block
        // finishes.
        const double target = voiceGain * noteEnvelope(blockEndSeconds, length, kAttack, kRelease);
        const double step = (target - level) / kControlBlock;
        for (long long i = block; i < std::min(frames, block + kControlBlock); ++i) {
          const double sum = wave.at(phase);
          phase += hz / kSampleRate;
          // Keeps phase in [0, 1) for the wavetable lookup, provided hz is below the sample rate.
          if (phase >= 1.0) phase -= 1.0;
          level += step;
          const float s = static_cast<float>(sum * level);
          out.add(first + i, s * gains.left, s * gains.right);
        }
      }
    }
  }
}

void addBassPulse(StereoBuffer& out, double at, double midi, double loudness) {
  constexpr double kGate = 0.40;
  const double hz = midiToHz(midi);
  const long long first = secondsToFrames(at);
  // 0.12 s past the gate is six 20 ms decay times, leaving about exp(-6) ≈ 0.25% of the level.
  const long long frames = secondsToFrames(kGate + 0.12);
  double phase = 0.0;
  for (long long i = 0; i < frames; ++i) {
    const double t = double(i) / kSampleRate;
    // A quick drop in pitch at the start gives the note a soft thump.
    const double bend = 1.0 + 0.04 * std::exp(-t / 0.015);
    const double tone = sineOfCycles(phase) + 0.45 * sineOfCycles(2 * phase) + 0.2 * sineOfCycles(3 * phase) +
                        0.08 * sineOfCycles(4 * phase);
    // The bend starts at 1.04 and decays with a 15 ms time constant; phase is accumulated because
    // the frequency changes every sample.
    phase += hz * bend / kSampleRate;
    const double body = strikeEnvelope(t, 0.004, 0.18);
    // Full level for 0.40 s, then a 20 ms exponential fall.
    const double gate = t < kGate ? 1.0 : std::exp(-(t - kGate) / 0.02);
    // Gentle saturation rounds the peaks and warms the tone.
    const float s = static_cast<float>(std::tanh(1.4 * tone * body * gate) * loudness);
    // tanh keeps the product within ±1 before loudness is applied, though the partials alone can
    // reach 1.73.
    out.add(first + i, s, s);
  }
}

void addClockTick(StereoBuffer& out, double at, double hz, double loudness, double pan, Rng& rng) {
  Biquad click = Biquad::bandPass(4800.0, 1.5);
  const PanGains gains = panGains(pan);
  const long long first = secondsToFrames(at);
  // Each tick lasts 90 ms.
  const long long frames = secondsToFrames(0.09);
  for (long long i = 0; i < frames; ++i) {
    const double t = double(i) / kSampleRate;
    // Two inharmonic modes of a small wooden block, and the click of the escapement.
    const double wood = strikeEnvelope(t, 0.0005, 0.011) * sineOfCycles(hz * t) +
                        0.35 * strikeEnvelope(t, 0.0005, 0.005) * sineOfCycles(2.71 * hz * t);
    // A random burst fading within a few milliseconds, passed through the band-pass click built
    // around 4800 Hz.
    const double escapement = click.process(static_cast<float>(rng.bipolar() * strikeEnvelope(t, 0.0002, 0.0015)));
    const float s = static_cast<float>((wood + 0.6 * escapement) * loudness);
    out.add(first + i, s * gains.left, s * gains.right);
  }
}

void addMalletNote(StereoBuffer& out, double at, double midi, double loudness, double pan) {
  const double hz = midiToHz(midi);
  const PanGains gains = panGains(pan);
  const long long first = secondsToFrames(at);
  // Each note renders for 4 s.
  const long long frames = secondsToFrames(4.0);
  for (long long i = 0; i < frames; ++i) {
    const double t = double(i) / kSampleRate;
    // Bar partials at 1 : 4 : 10, the upper ones dying quickly after the strike.
    const double tone = strikeEnvelope(t, 0.002, 0.9) * sineOfCycles(hz * t) +
                        0.22 * strikeEnvelope(t, 0.002, 0.22) * sineOfCycles(4.0 * hz * t) +
                        0.05 * strikeEnvelope(t, 0.001, 0.05) * sineOfCycles(10.0 * hz * t);
    // Tremolo at 4.5 Hz, swinging amplitude between 0.88 and 1.12.
    const double shimmer = 1.0 + 0.12 * sineOfCycles(4.5 * t);
    const float s = static_cast<float>(tone * shimmer * loudness);
    out.add(first + i, s * gains.left, s * gains.right);
  }
}

}  // namespace soundgen
