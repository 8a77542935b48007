// Writes a buffer as a 16-bit PCM WAV file at 44.1 kHz.
#pragma once

#include <string>

#include "soundgen_audio.h"

namespace soundgen {

// channels: 2 keeps both sides, 1 mixes them down. Returns false on I/O error.
bool writeWav(const std::string& path, const StereoBuffer& buffer, int channels = 2);

}  // namespace soundgen
