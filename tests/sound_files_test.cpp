// The sounds and music the build synthesises into data/: each effect a clean
// 44.1 kHz 16-bit WAV of the right length that is audible, never clips and
// ends in silence; each piece of music a stereo 128 kbit/s MP3 of a size that
// fits its length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zk {
namespace {

std::vector<unsigned char> readDataFile(const std::string& name) {
  std::ifstream in(std::string(ZK_BINARY_DIR) + "/data/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t littleEndian(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + std::size_t(i)];
  return v;
}

struct Wav {
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<std::int16_t> samples;  // interleaved
};

// Walks the RIFF chunks; an empty result means the file is not a readable WAV.
bool parseWav(const std::vector<unsigned char>& b, Wav& wav) {
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
    return false;
  }
  bool haveFormat = false;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string id(b.begin() + long(at), b.begin() + long(at) + 4);
    const std::size_t size = littleEndian(b, at + 4, 4);
    const std::size_t body = at + 8;
    if (body + size > b.size()) return false;
    if (id == "fmt " && size >= 16) {
      wav.format = int(littleEndian(b, body, 2));
      wav.channels = int(littleEndian(b, body + 2, 2));
      wav.rate = int(littleEndian(b, body + 4, 4));
      wav.bits = int(littleEndian(b, body + 14, 2));
      haveFormat = true;
    } else if (id == "data" && haveFormat) {
      for (std::size_t i = 0; i + 1 < size; i += 2) {
        wav.samples.push_back(std::int16_t(littleEndian(b, body + i, 2)));
      }
      return true;
    }
    at = body + size + (size & 1);
  }
  return false;
}

double dbfs(double amplitude) { return 20.0 * std::log10(amplitude / 32768.0); }

TEST(SoundFiles, EffectsAreAudibleUnclippedPcmOfTheirLengthEndingInSilence) {
  struct Case {
    const char* file;
    double minSeconds, maxSeconds;
  };
  for (Case c : {Case{"dobre.wav", 1.2, 1.8}, Case{"spatne.wav", 1.2, 1.8}, Case{"potlesk.wav", 3.0, 4.0}}) {
    SCOPED_TRACE(c.file);
    Wav wav;
    ASSERT_TRUE(parseWav(readDataFile(c.file), wav));
    EXPECT_EQ(wav.format, 1);  // integer PCM
    EXPECT_EQ(wav.rate, 44100);
    EXPECT_EQ(wav.bits, 16);
    ASSERT_TRUE(wav.channels == 1 || wav.channels == 2);

    const std::size_t frames = wav.samples.size() / std::size_t(wav.channels);
    const double seconds = double(frames) / wav.rate;
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);

    double peak = 0.0, energy = 0.0;
    for (std::int16_t s : wav.samples) {
      peak = std::max(peak, std::fabs(double(s)));
      energy += double(s) * s;
    }
    EXPECT_LT(dbfs(peak), -1.0);
    EXPECT_GT(dbfs(std::sqrt(energy / double(wav.samples.size()))), -35.0);

    // A sound cut off mid-note clicks; the last 10 ms must be near silence.
    double tail = 0.0;
    for (std::size_t i = wav.samples.size() - 441 * std::size_t(wav.channels); i < wav.samples.size(); ++i) {
      tail = std::max(tail, std::fabs(double(wav.samples[i])));
    }
    EXPECT_LT(dbfs(tail), -40.0);
  }
}

TEST(SoundFiles, MusicIsStereo128kbitMp3OfPlausibleSize) {
  struct Case {
    const char* file;
    double minSeconds, maxSeconds;
  };
  for (Case c : {Case{"uvod.mp3", 15.0, 30.0}, Case{"hudba.mp3", 55.0, 65.0}}) {
    SCOPED_TRACE(c.file);
    const std::vector<unsigned char> b = readDataFile(c.file);
    ASSERT_GT(b.size(), 1000u);
    std::size_t at = 0;
    if (std::string(b.begin(), b.begin() + 3) == "ID3") {  // skip a tag; its size is stored 7 bits a byte
      at = 10 + ((std::size_t(b[6]) << 21) | (std::size_t(b[7]) << 14) | (std::size_t(b[8]) << 7) | b[9]);
      ASSERT_LT(at + 4, b.size());
    }
    ASSERT_EQ(b[at], 0xFF);
    ASSERT_EQ(b[at + 1] & 0xE0, 0xE0) << "no MPEG frame sync";
    EXPECT_EQ((b[at + 1] >> 3) & 3, 3) << "MPEG-1";
    EXPECT_EQ((b[at + 1] >> 1) & 3, 1) << "layer III";
    EXPECT_EQ(b[at + 2] >> 4, 9) << "128 kbit/s";
    EXPECT_EQ((b[at + 2] >> 2) & 3, 0) << "44.1 kHz";
    EXPECT_NE(b[at + 3] >> 6, 3) << "stereo, not mono";

    // 128 kbit/s is 16 000 bytes a second, plus a little for headers.
    EXPECT_GE(double(b.size()), c.minSeconds * 16000.0);
    EXPECT_LE(double(b.size()), c.maxSeconds * 16000.0 + 4096.0);
  }
}

}  // namespace
}  // namespace zk
