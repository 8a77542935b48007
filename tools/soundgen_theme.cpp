// hudba.mp3: the tense theme under the player's thinking. Exactly 16 bars at
// 64 beats a minute (60 s), built as a loop: every sound that rings past the
// end continues at the start, and the echo and reverb run round it twice, so
// when the game plays it again the music simply carries on.
//
// D minor, two bars per chord: Dm(add9) - Bbmaj7 - Gm(add9) - Asus4/A, twice.
// The A chord at the end leads back to D minor at the start.
#include <array>
#include <cmath>

#include "soundgen_reverb.h"
#include "soundgen_sounds.h"
#include "soundgen_theme_voices.h"

namespace soundgen {
namespace {

constexpr double kBeat = 60.0 / 64.0;
constexpr int kBars = 16;
constexpr double kLoopSeconds = kBars * 4 * kBeat;  // 60 s exactly
constexpr double kEighth = kBeat / 2.0;

struct ChordSpan {
  int firstBar;
  int bars;
  double bassMidi;
  std::array<double, 4> pad;
};

// Pad voicings keep a semitone rub inside most chords (E-F, A-Bb): suspense.
const std::array<ChordSpan, 9> kChords{{
    {0, 2, 38, {50, 57, 64, 65}},  // Dm add9: D A E F
    {2, 2, 34, {46, 53, 57, 62}},  // Bbmaj7: Bb F A D
    {4, 2, 31, {43, 50, 57, 58}},  // Gm add9: G D A Bb
    {6, 1, 33, {45, 52, 57, 62}},  // Asus4: A E A D
    {7, 1, 33, {45, 52, 57, 61}},  // A: the D falls to C#
    {8, 2, 38, {50, 57, 64, 65}},
    {10, 2, 34, {46, 53, 57, 62}},
    {12, 2, 31, {43, 50, 57, 58}},
    {14, 2, 33, {45, 52, 57, 61}},  // A throughout: a firmer pull back to the start
}};

double barStart(int bar) { return bar * 4 * kBeat; }

void writePad(StereoBuffer& out, Rng& rng) {
  for (const ChordSpan& chord : kChords) {
    addPadChord(out, barStart(chord.firstBar), chord.bars * 4 * kBeat, chord.pad, 0.2, rng);
  }
}

// Bass on every eighth note, a little firmer on the beat. In the middle of the
// loop the seventh eighth of each bar jumps an octave to push things along.
void writeBass(StereoBuffer& out) {
  for (const ChordSpan& chord : kChords) {
    for (int bar = chord.firstBar; bar < chord.firstBar + chord.bars; ++bar) {
      const bool restless = bar >= 8 && bar < 14;
      for (int eighth = 0; eighth < 8; ++eighth) {
        const double octave = restless && eighth == 6 ? 12.0 : 0.0;
        const double loudness = eighth % 2 == 0 ? 0.3 : 0.22;
        addBassPulse(out, barStart(bar) + eighth * kEighth, chord.bassMidi + octave, loudness);
      }
    }
  }
}

// Tick-tock on every eighth; bars 8-13 add faint ticks in between, so the
// clock seems to hurry while the loop's end and start stay alike.
void writeClock(StereoBuffer& out, Rng& rng) {
  const int eighths = kBars * 8;
  for (int n = 0; n < eighths; ++n) {
    const double at = n * kEighth;
    const bool tick = n % 2 == 0;
    addClockTick(out, at, tick ? 2100.0 : 1500.0, tick ? 0.22 : 0.18, tick ? 0.3 : -0.3, rng);
    const int bar = n / 8;
    if (bar >= 8 && bar < 14) addClockTick(out, at + kEighth / 2.0, 2600.0, 0.07, 0.0, rng);
  }
}

// A sighing half-step figure that comes back a few times, never crowding the music.
void writeMotif(StereoBuffer& out) {
  struct Note {
    double beat, midi, loudness;
  };
  // clang-format off
  constexpr std::array<Note, 16> notes{{
      {9.0, 69, 0.35}, {9.5, 70, 0.32}, {10.0, 69, 0.35},                     // A Bb A over Bb
      {25.0, 69, 0.35}, {25.5, 70, 0.35}, {26.0, 69, 0.35}, {27.5, 64, 0.24},  // ...over Asus4, E below
      {41.0, 81, 0.28}, {41.5, 82, 0.28}, {42.0, 81, 0.28}, {43.0, 77, 0.24},  // an octave higher
      {49.0, 74, 0.35}, {49.5, 75, 0.35}, {50.0, 74, 0.35},                    // D Eb D over Gm
      {57.0, 73, 0.32}, {57.5, 74, 0.28},                                      // C# D over A
  }};
  // clang-format on
  double pan = -0.3;
  for (const Note& n : notes) {
    addMalletNote(out, n.beat * kBeat, n.midi, n.loudness, pan);
    pan = -pan;
  }
}

// Dips the pad slightly after every eighth, so it breathes with the bass
// pulse. The dip eases in over 15 ms: a sudden step in level would click.
void pulseWithBass(StereoBuffer& pad) {
  for (std::size_t i = 0; i < pad.frames(); ++i) {
    const double sinceEighth = std::fmod(double(i) / kSampleRate, kEighth);
    const double dip = 0.3 * smoothStep(sinceEighth / 0.015) * std::exp(-sinceEighth / 0.12);
    const float gain = static_cast<float>(1.0 - dip);
    pad.left[i] *= gain;
    pad.right[i] *= gain;
  }
}

}  // namespace

StereoBuffer makeThinkingTheme() {
  Rng rng(0x71C7AC0ull);
  StereoBuffer pad(kLoopSeconds, true);
  writePad(pad, rng);
  pulseWithBass(pad);

  StereoBuffer motif(kLoopSeconds, true);
  writeMotif(motif);
  addPingPongEcho(motif, kEighth * 1.5, 0.4, 0.45);

  StereoBuffer music(kLoopSeconds, true);
  music.mix(pad, 1.0f);
  music.mix(motif, 1.0f);
  writeClock(music, rng);
  addReverb(music, {.roomSize = 0.8, .damping = 0.45, .width = 1.0, .wet = 0.3});

  // The bass stays dry and central: reverb would blur the pulse.
  writeBass(music);
  // Background music sits lower than the effects; MP3 coding needs headroom too.
  scaleToPeakDb(music, -4.0);
  return music;
}

}  // namespace soundgen
