// The instruments of the thinking theme. Every voice writes through
// StereoBuffer::add, so in a looping buffer a note near the end rings on
// into the start.
#pragma once

#include <span>

#include "soundgen_audio.h"
#include "soundgen_synth.h"

namespace soundgen {

// A soft, slowly breathing chord of detuned voices that fades in and out.
void addPadChord(StereoBuffer& out, double start, double length, std::span<const double> midi, double loudness,
                 Rng& rng);

// One short, round bass note: the theme's pulse.
void addBassPulse(StereoBuffer& out, double at, double midi, double loudness);

// A dry wooden clock tick; a lower `hz` makes the "tock".
void addClockTick(StereoBuffer& out, double at, double hz, double loudness, double pan, Rng& rng);

// A struck metal bar with a gentle shimmer, for the sparse tension motif.
void addMalletNote(StereoBuffer& out, double at, double midi, double loudness, double pan);

}  // namespace soundgen
