// Orchestral percussion for the fanfare: tuned timpani and a suspended cymbal.
#pragma once

#include "soundgen_audio.h"
#include "soundgen_synth.h"

namespace soundgen {

// One timpani stroke; velocity 0..1 sets both loudness and how hard the mallet bites.
void addTimpaniHit(StereoBuffer& out, double at, double midi, double velocity, double pan, Rng& rng);

// A roll: fast alternating strokes from `from` to `to` seconds, growing from
// startVelocity to endVelocity (a crescendo if the second is larger).
void addTimpaniRoll(StereoBuffer& out, double from, double to, double midi, double startVelocity, double endVelocity,
                    double pan, Rng& rng);

// A soft cymbal crash that shimmers away over a couple of seconds.
void addCymbalCrash(StereoBuffer& out, double at, double loudness, Rng& rng);

}  // namespace soundgen
