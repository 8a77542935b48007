// Turns a buffer into a 128 kbit/s stereo MP3 by handing a temporary WAV to lame.
#pragma once

#include <string>

#include "soundgen_audio.h"

namespace soundgen {

// Writes `mp3Path`; the temporary WAV beside it is removed afterwards.
// Returns false (after saying why on stderr) if anything fails.
bool encodeMp3(const std::string& lamePath, const StereoBuffer& buffer, const std::string& mp3Path);

}  // namespace soundgen
