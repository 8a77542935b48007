/*
 * Builds a WAV image of a StereoBuffer in memory, then writes it to disk in one call. The image is
 * a 44-byte RIFF/fmt/data header followed by interleaved 16-bit samples. Helpers append
 * little-endian integers and four-byte tags. Samples are scaled, rounded and clamped to 16 bits,
 * and mono output averages the two sides.
 */
#include "soundgen_wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace soundgen {
namespace {

void putLittleEndian(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
  // Lowest byte first: 0x1234 with bytes = 2 gives 0x34, 0x12.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void putTag(std::vector<unsigned char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

std::int16_t toPcm16(float sample) {
  // 1.0 maps to 32767 and -1.0 to -32767; out-of-range input such as 1.2 (39320) is clamped
  // instead of wrapping.
  const double scaled = std::round(double(sample) * 32767.0);
  return static_cast<std::int16_t>(std::clamp(scaled, -32768.0, 32767.0));
}

}  // namespace

bool writeWav(const std::string& path, const StereoBuffer& buffer, int channels) {
  const std::uint32_t frames = static_cast<std::uint32_t>(buffer.frames());
  const std::uint32_t blockAlign = static_cast<std::uint32_t>(channels) * 2;
  const std::uint32_t dataBytes = frames * blockAlign;

  std::vector<unsigned char> bytes;
  bytes.reserve(44 + dataBytes);
  putTag(bytes, "RIFF");
  // The RIFF size counts everything after these first eight bytes: the remaining 36 header bytes
  // plus the samples.
  putLittleEndian(bytes, 36 + dataBytes, 4);
  putTag(bytes, "WAVE");
  putTag(bytes, "fmt ");
  putLittleEndian(bytes, 16, 4);  // size of the format chunk
  putLittleEndian(bytes, 1, 2);   // integer PCM
  putLittleEndian(bytes, static_cast<std::uint32_t>(channels), 2);
  putLittleEndian(bytes, kSampleRate, 4);
  // Byte rate, e.g. 44100 × 4 = 176400 for stereo.
  putLittleEndian(bytes, kSampleRate * blockAlign, 4);
  putLittleEndian(bytes, blockAlign, 2);
  putLittleEndian(bytes, 16, 2);  // bits per sample
  putTag(bytes, "data");
  putLittleEndian(bytes, dataBytes, 4);
  for (std::uint32_t i = 0; i < frames; ++i) {
    if (channels == 1) {
      // The cast to uint16 keeps the two's-complement bits of negative samples.
      putLittleEndian(bytes, static_cast<std::uint16_t>(toPcm16(0.5f * (buffer.left[i] + buffer.right[i]))), 2);
    } else {
      putLittleEndian(bytes, static_cast<std::uint16_t>(toPcm16(buffer.left[i])), 2);
      putLittleEndian(bytes, static_cast<std::uint16_t>(toPcm16(buffer.right[i])), 2);
    }
  }

  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // False if the file could not be opened or the write failed.
  return static_cast<bool>(file);
}

}  // namespace soundgen
