// A brass section voice for the intro fanfare, built additively: the louder
// a note is played, the more upper harmonics it gets, which is what makes
// brass sound brassy rather than like an organ.
#pragma once

#include "soundgen_audio.h"
#include "soundgen_synth.h"

namespace soundgen {

enum class BrassSection { Trumpets, Horns, Trombones, Tuba };

struct BrassNote {
  double start;            // seconds
  double length;           // seconds until the players let go
  double midi;             // pitch as a MIDI note number
  double loudness;         // 0..1
  double pan;              // -1 left .. +1 right
  double swellFrom = 1.0;  // loudness at the start relative to the end (crescendo if < 1)
};

// Adds the note as played by the section (a couple of players, slightly out of step).
void addBrassNote(StereoBuffer& out, BrassSection section, const BrassNote& note, Rng& rng);

}  // namespace soundgen
