// Room sound: a stereo hall reverb and a ping-pong echo, added on top of the dry mix.
#pragma once

#include "soundgen_audio.h"

namespace soundgen {

struct ReverbSettings {
  double roomSize = 0.8;  // 0..1, longer tail when larger
  double damping = 0.4;   // 0..1, darker tail when larger
  double width = 1.0;     // 0 mono .. 1 full stereo
  double wet = 0.25;      // level of the reverb added to the dry signal
};

// Adds reverb of the whole buffer to itself. A looping buffer is run round
// twice so the tail of its end also lands on its start.
void addReverb(StereoBuffer& buffer, const ReverbSettings& settings);

// Adds echoes that bounce left-right every `delaySeconds`, each `feedback` quieter.
void addPingPongEcho(StereoBuffer& buffer, double delaySeconds, double feedback, double level);

}  // namespace soundgen
