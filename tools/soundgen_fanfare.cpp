// uvod.mp3: the opening fanfare. A timpani roll and low brass swell up on C,
// trumpets call out a rising figure over a chord walk
// C - F - C - G - Am - F - Gsus4 - G, then climb through A-flat and B-flat
// (the heroic side-step) to a long C major chord, and a last accented stab.
#include <initializer_list>

#include "soundgen_brass.h"
#include "soundgen_percussion.h"
#include "soundgen_reverb.h"
#include "soundgen_sounds.h"

namespace soundgen {
namespace {

constexpr double kBeat = 0.6;     // 100 beats a minute: stately, not slow
constexpr double kLength = 25.5;  // the last stab falls at 22.8 s, then the hall rings

struct Line {
  double beat;
  double beats;
  double midi;
};

struct Chord {
  double beat;
  double beats;
  std::initializer_list<double> midi;
};

class Score {
 public:
  explicit Score(StereoBuffer& out) : out_(out), rng_(0xFA9FA4Eull) {}

  void melody(BrassSection section, std::initializer_list<Line> line, double loudness, double pan) {
    for (const Line& n : line) {
      // Players leave a hair of air between notes, which keeps the call crisp.
      const double length = n.beats * kBeat - (n.beats < 1.0 ? 0.03 : 0.06);
      addBrassNote(out_, section, {n.beat * kBeat, length, n.midi, loudness, pan}, rng_);
    }
  }

  void chords(BrassSection section, std::initializer_list<Chord> chords, double loudness, double pan) {
    for (const Chord& c : chords) {
      double spread = -0.2;
      for (double midi : c.midi) {
        addBrassNote(out_, section, {c.beat * kBeat, c.beats * kBeat - 0.05, midi, loudness, pan + spread}, rng_);
        spread += 0.4 / double(c.midi.size());
      }
    }
  }

  void swell(BrassSection section, double beat, double beats, double midi, double loudness, double pan) {
    addBrassNote(out_, section, {beat * kBeat, beats * kBeat, midi, loudness, pan, 0.1}, rng_);
  }

  void timpani(double beat, double midi, double velocity) {
    addTimpaniHit(out_, beat * kBeat, midi, velocity, -0.25, rng_);
  }

  void roll(double beat, double beats, double midi, double from, double to) {
    addTimpaniRoll(out_, beat * kBeat, (beat + beats) * kBeat, midi, from, to, -0.25, rng_);
  }

  void cymbal(double beat, double loudness) { addCymbalCrash(out_, beat * kBeat, loudness, rng_); }

 private:
  StereoBuffer& out_;
  Rng rng_;
};

// Timpani tunings, as MIDI note numbers.
constexpr double G2 = 43, Ab2 = 44, A2 = 45, Bb2 = 46, C3 = 48;

// The score is laid out a bar (four beats) to a line: {beat, beats, MIDI note}.
// clang-format off
void writeTrumpets(Score& s) {
  // First trumpet: the tune.
  s.melody(BrassSection::Trumpets, {
      {3, 0.333, 67}, {3.333, 0.333, 67}, {3.667, 0.333, 67},                         // G G G pick-up
      {4, 1.5, 72}, {5.5, 0.5, 67}, {6, 0.333, 72}, {6.333, 0.333, 76}, {6.667, 1.333, 79},
      {8, 2, 81}, {10, 1, 79}, {11, 1, 77},
      {12, 1.5, 76}, {13.5, 0.5, 74}, {14, 1, 79}, {15, 0.5, 77}, {15.5, 0.5, 74},
      {16, 2, 76}, {18, 0.333, 72}, {18.333, 0.333, 76}, {18.667, 1.333, 81},
      {20, 1, 81}, {21, 0.5, 79}, {21.5, 0.5, 77}, {22, 1, 76}, {23, 1, 77},
      {24, 1.5, 79}, {25.5, 0.5, 77}, {26, 1, 74}, {27, 0.333, 79}, {27.333, 0.333, 79}, {27.667, 0.333, 79},
      {28, 2, 84}, {30, 2, 86},
      {32, 5.5, 88}, {38, 0.5, 88}}, 0.9, 0.15);
  // Second trumpet: a third or sixth below, joining in from the first triplet.
  s.melody(BrassSection::Trumpets, {
      {6, 0.333, 67}, {6.333, 0.333, 72}, {6.667, 1.333, 76},
      {8, 2, 77}, {10, 1, 76}, {11, 1, 72},
      {12, 1.5, 72}, {13.5, 0.5, 71}, {14, 1, 74}, {15, 1, 71},
      {16, 2, 72}, {18, 0.333, 69}, {18.333, 0.333, 72}, {18.667, 1.333, 76},
      {20, 1, 77}, {21, 0.5, 76}, {21.5, 0.5, 72}, {22, 1, 72}, {23, 1, 72},
      {24, 1.5, 74}, {25.5, 0.5, 72}, {26, 1, 71}, {27, 0.333, 74}, {27.333, 0.333, 74}, {27.667, 0.333, 74},
      {28, 2, 80}, {30, 2, 82},
      {32, 5.5, 84}, {38, 0.5, 84}}, 0.8, 0.35);
  // Third trumpet only for the big ending.
  s.melody(BrassSection::Trumpets, {
      {28, 2, 75}, {30, 2, 77},
      {32, 5.5, 79}, {38, 0.5, 79}}, 0.75, 0.5);
}

// Horns fill the chords, trombones and tuba carry the roots; all three swell
// up from nothing over the opening roll.
void writeHarmony(Score& s) {
  s.swell(BrassSection::Horns, 0, 4, 60, 0.55, -0.35);
  s.swell(BrassSection::Horns, 0, 4, 67, 0.55, -0.2);
  s.chords(BrassSection::Horns, {
      {4, 4, {60, 64, 67}},                                 // C
      {8, 4, {60, 65, 69}},                                 // F
      {12, 2, {60, 64, 67}}, {14, 2, {59, 62, 67}},         // C G
      {16, 4, {60, 64, 69}},                                // Am
      {20, 4, {60, 65, 69}},                                // F
      {24, 2, {60, 62, 67}}, {26, 2, {59, 62, 65}},         // Gsus4 G7
      {28, 2, {60, 63, 68}}, {30, 2, {62, 65, 70}},         // Ab Bb
      {32, 5.5, {60, 64, 67, 72}}, {38, 0.5, {60, 64, 67, 72}}}, 0.5, -0.3);

  s.swell(BrassSection::Trombones, 0, 4, 48, 0.65, 0.3);
  s.swell(BrassSection::Trombones, 0, 4, 55, 0.65, 0.4);
  s.chords(BrassSection::Trombones, {
      {4, 4, {48, 55}},
      {8, 4, {48, 53}},
      {12, 2, {48, 55}}, {14, 2, {50, 55}},
      {16, 4, {45, 52}},
      {20, 4, {48, 53}},
      {24, 2, {50, 55}}, {26, 2, {50, 55}},
      {28, 2, {44, 51}}, {30, 2, {46, 53}},
      {32, 5.5, {48, 55}}, {38, 0.5, {48, 55}}}, 0.55, 0.35);

  s.swell(BrassSection::Tuba, 0, 4, 36, 0.7, 0.0);
  s.melody(BrassSection::Tuba, {
      {4, 4, 36},
      {8, 4, 41},
      {12, 2, 40}, {14, 2, 43},
      {16, 4, 45},
      {20, 4, 41},
      {24, 4, 43},
      {28, 2, 44}, {30, 2, 46},
      {32, 5.5, 36}, {38, 0.5, 36}}, 0.65, 0.0);
}

void writePercussion(Score& s) {
  struct Hit {
    double beat, midi, velocity;
  };
  s.roll(0, 3.9, C3, 0.15, 0.85);
  for (const Hit& hit : {
           Hit{4, C3, 1.0},
           Hit{8, C3, 0.8},
           Hit{12, C3, 0.8}, Hit{14, G2, 0.8},
           Hit{16, A2, 0.85},
           Hit{20, C3, 0.75},
           Hit{24, G2, 0.9}, Hit{26, G2, 0.7}, Hit{27, G2, 0.6}, Hit{27.333, G2, 0.7}, Hit{27.667, G2, 0.8},
           Hit{28, Ab2, 1.0}, Hit{30, Bb2, 1.0},
           Hit{32, C3, 1.0},
           Hit{38, C3, 1.0}, Hit{38, G2, 0.8}}) {
    s.timpani(hit.beat, hit.midi, hit.velocity);
  }
  s.roll(32.25, 5.5, C3, 0.3, 0.9);  // under the last long chord, growing into the stab
  s.cymbal(4, 0.25);
  s.cymbal(32, 0.35);
  s.cymbal(38, 0.45);
}
// clang-format on

}  // namespace

StereoBuffer makeIntroFanfare() {
  StereoBuffer out(kLength);
  Score score(out);
  writeHarmony(score);
  writeTrumpets(score);
  writePercussion(score);
  addReverb(out, {.roomSize = 0.85, .damping = 0.35, .width = 1.0, .wet = 0.3});
  fadeOutTail(out, 0.4);
  // MP3 coding pushes peaks up a little; 3 dB of room keeps it far from clipping.
  scaleToPeakDb(out, -3.0);
  return out;
}

}  // namespace soundgen
