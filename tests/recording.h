#pragma once
// The real window's sound as SDL's disk driver records it (44.1 kHz, 16-bit
// stereo, at the pace of a real device), and the game's sounds found in it
// by their own samples: a stretch of each file is matched against the
// recording, so a sound is recognised by what it is, not by being loud.
#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace zk::testing {

inline constexpr int kRate = 44100;
inline constexpr long kBytesPerSecond = kRate * 4;  // 16-bit stereo

// Samples of one channel, as floats.
using Samples = std::vector<float>;

// Where the recording has got to, in samples.
inline long recordedSamples(const std::string& file) {
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(file, ec);
  return ec ? 0 : long(bytes / 4);
}

// Waits until the recording reaches `samples`; false if it does not within
// `seconds` (a stalled device).
inline bool waitForRecording(const std::string& file, long samples, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (recordedSamples(file) < samples) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// The left channel of interleaved 16-bit stereo.
inline Samples leftChannel(const std::int16_t* data, std::size_t frames) {
  Samples out(frames);
  for (std::size_t i = 0; i < frames; ++i) out[i] = float(data[2 * i]);
  return out;
}

inline Samples readRecording(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return leftChannel(reinterpret_cast<const std::int16_t*>(bytes.data()), bytes.size() / 4);
}

// A sound file of the game as the mixer plays it (the mixer must be open at
// 44.1 kHz 16-bit stereo): WAV effects and MP3 music alike.
inline Samples decodeSound(const std::string& file) {
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) return {};
  Samples out = leftChannel(reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / 4);
  Mix_FreeChunk(chunk);
  return out;
}

// A sound's signature: its loudest stretch of 2048 samples within `within`
// seconds of `from`, and where that stretch lies in the sound.
struct Signature {
  Samples stretch;
  long offset = 0;
};

inline Signature signatureOf(const Samples& sound, double from, double within) {
  constexpr long kLength = 2048;
  Signature best;
  double loudest = -1;
  const long first = long(from * kRate), last = long((from + within) * kRate);
  for (long at = first; at + kLength <= long(sound.size()) && at <= last; at += kLength / 4) {
    double energy = 0;
    for (long i = 0; i < kLength; ++i) energy += double(sound[std::size_t(at + i)]) * sound[std::size_t(at + i)];
    if (energy > loudest) {
      loudest = energy;
      best.offset = at;
    }
  }
  if (loudest > 0) best.stretch.assign(sound.begin() + best.offset, sound.begin() + best.offset + kLength);
  return best;
}

// How closely the recording matches the signature's stretch at its best
// place within [from, to) (starts of the stretch, in samples): the
// normalised correlation, 1 for the very samples, near 0 for another sound.
struct Match {
  double likeness = 0;
  long at = -1;
};

inline Match bestMatch(const Samples& recording, const Signature& sig, long from, long to) {
  Match best;
  const long n = long(sig.stretch.size());
  if (n == 0) return best;
  double own = 0;
  for (float v : sig.stretch) own += double(v) * v;
  if (from < 0) from = 0;
  if (to > long(recording.size()) - n) to = long(recording.size()) - n;
  if (from >= to) return best;
  double energy = 0;  // of the recording's window, slid along
  for (long i = 0; i < n; ++i) energy += double(recording[std::size_t(from + i)]) * recording[std::size_t(from + i)];
  for (long at = from; at < to; ++at) {
    if (at > from) {
      const double gone = recording[std::size_t(at - 1)], come = recording[std::size_t(at + n - 1)];
      energy += come * come - gone * gone;
    }
    if (energy > own * 1e-4) {
      double dot = 0;
      const float* r = recording.data() + at;
      for (long i = 0; i < n; ++i) dot += double(r[i]) * sig.stretch[std::size_t(i)];
      const double likeness = dot / std::sqrt(own * energy);
      if (likeness > best.likeness) best = {likeness, at};
    }
  }
  return best;
}

}  // namespace zk::testing
