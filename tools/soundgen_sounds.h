// The game's sounds, each finished and levelled, ready to be written out.
#pragma once

#include "soundgen_audio.h"

namespace soundgen {

StereoBuffer makeRightAnswerChime();   // dobre.wav: bright rising chime
StereoBuffer makeWrongAnswerBuzzer();  // spatne.wav: low falling buzzer
StereoBuffer makeApplause();           // potlesk.wav: a clapping audience
StereoBuffer makeIntroFanfare();       // uvod.mp3: brass and timpani opening
StereoBuffer makeThinkingTheme();      // hudba.mp3: tense loop while the player thinks

}  // namespace soundgen
