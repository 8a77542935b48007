// The game's effects through the real SDL2_mixer: one effect at a time, the
// synchronous wait, silence for missing or broken files and without a sound
// device, and the file names the game spells its own way ("Data\dobre.wav").
// Every WAV here is written by the test itself in the mixer's own format
// (44.1 kHz, 16 bit, stereo), so what the disk driver records is the samples
// as they were written.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/game_path.h"
#include "platform/sdl_sound.h"

namespace zk {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;

// A folder of its own for each test, removed afterwards.
struct TempDir {
  fs::path path;
  TempDir() {
    std::random_device seed;
    path = fs::temp_directory_path() / ("zk_sound_" + std::to_string(seed()) + std::to_string(seed()));
    fs::create_directories(path);
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

void put(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += char((v >> (8 * i)) & 0xFF);
}

// A PCM WAV header and its data chunk for interleaved stereo samples.
std::string wavBytes(const std::vector<std::int16_t>& samples) {
  const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
  std::string b = "RIFF";
  put(b, 36 + dataBytes, 4);
  b += "WAVEfmt ";
  put(b, 16, 4);
  put(b, 1, 2);  // integer PCM
  put(b, 2, 2);  // stereo
  put(b, kRate, 4);
  put(b, kRate * 4, 4);
  put(b, 4, 2);
  put(b, 16, 2);
  b += "data";
  put(b, dataBytes, 4);
  for (std::int16_t s : samples) put(b, std::uint16_t(s), 2);
  return b;
}

void writeFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// A steady level: easy to tell apart from another effect in the recording.
std::vector<std::int16_t> level(double seconds, std::int16_t value) {
  return std::vector<std::int16_t>(std::size_t(seconds * kRate) * 2, value);
}

std::int64_t framesOf(double seconds) { return std::int64_t(seconds * kRate); }

// What the disk driver wrote: interleaved stereo samples.
std::vector<std::int16_t> readRecording(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string raw{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<std::int16_t> out(raw.size() / 2);
  std::memcpy(out.data(), raw.data(), out.size() * 2);
  return out;
}

// Waits until the device has taken a number of mixed buffers (a few seconds
// at most); false if it never did.
bool letDeviceMix(int buffers) {
  std::atomic<int> mixed = 0;
  Mix_SetPostMix([](void* count, Uint8*, int) { ++*static_cast<std::atomic<int>*>(count); }, &mixed);
  for (int wait = 0; mixed < buffers && wait < 1000; ++wait) SDL_Delay(5);
  Mix_SetPostMix(nullptr, nullptr);
  return mixed >= buffers;
}

// Frames whose both channels hold a value.
std::int64_t framesAt(const std::vector<std::int16_t>& out, std::int16_t value) {
  std::int64_t n = 0;
  for (std::size_t f = 0; f + 1 < out.size(); f += 2) n += out[f] == value && out[f + 1] == value;
  return n;
}

TEST(SdlSound, AnEffectCutsOffTheOnePlaying) {
  TempDir dir;
  const fs::path recording = dir.path / "out.raw";
  writeFile(dir.path / "data" / "dlouhy.wav", wavBytes(level(2.0, 8000)));
  writeFile(dir.path / "data" / "kratky.wav", wavBytes(level(0.3, -8000)));
  {
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", recording.string());
    SdlSound sound(dir.path);
    ASSERT_TRUE(sound.open()) << SDL_GetError();
    ASSERT_TRUE(sound.PlayWave("Data\\dlouhy.wav", true));
    ASSERT_TRUE(letDeviceMix(3)) << "the sound device never asked for samples";  // the long one is heard a while
    ASSERT_TRUE(sound.PlayWave("Data\\kratky.wav", false));
  }  // closing the sound writes out the recording

  const std::vector<std::int16_t> out = readRecording(recording);
  std::int64_t longFrames = 0, shortFrames = 0, longAfterShort = 0, firstShort = -1;
  for (std::size_t f = 0; f + 1 < out.size(); f += 2) {
    const std::int16_t l = out[f], r = out[f + 1];
    if (l == 8000 && r == 8000) {
      ++longFrames;
      if (firstShort >= 0) ++longAfterShort;
    } else if (l == -8000 && r == -8000) {
      if (firstShort < 0) firstShort = std::int64_t(f / 2);
      ++shortFrames;
    }
  }
  ASSERT_GE(firstShort, 0) << "the second effect was never heard";
  EXPECT_GT(longFrames, 0) << "the first effect was never heard";
  EXPECT_EQ(longAfterShort, 0) << "the first effect went on under the second";
  EXPECT_LT(longFrames, framesOf(2.0) / 2) << "the first effect was not cut off";
  EXPECT_EQ(shortFrames, framesOf(0.3)) << "the second effect did not play whole";
}

// A sound that cannot be played is silence in place of the new sound, so
// the effect that was playing stops as it would for any new one.
TEST(SdlSound, AFailedEffectStopsTheOnePlaying) {
  struct Case {
    const char* name;
    std::optional<std::string> bytes;  // none: the file does not exist
    bool async;
  };
  const Case cases[] = {
      {"chybi.wav", std::nullopt, true},
      {"chybi.wav", std::nullopt, false},
      {"text.wav", std::string("Toto není zvuk.\n"), true},
      {"prazdny.wav", std::string(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.async ? " async" : " sync"));
    TempDir dir;
    const fs::path recording = dir.path / "out.raw";
    writeFile(dir.path / "data" / "dlouhy.wav", wavBytes(level(2.0, 8000)));
    if (c.bytes) writeFile(dir.path / "data" / c.name, *c.bytes);
    {
      ScopedEnv driver("SDL_AUDIODRIVER", "disk");
      ScopedEnv file("SDL_DISKAUDIOFILE", recording.string());
      SdlSound sound(dir.path);
      ASSERT_TRUE(sound.open()) << SDL_GetError();
      ASSERT_TRUE(sound.PlayWave("data\\dlouhy.wav", true));
      ASSERT_TRUE(letDeviceMix(3)) << "the sound device never asked for samples";
      EXPECT_FALSE(sound.PlayWave(std::string("data\\") + c.name, c.async));
      EXPECT_EQ(Mix_Playing(-1), 0) << "the first effect plays on";
      ASSERT_TRUE(letDeviceMix(20));  // about a second more of recording
    }
    const std::vector<std::int16_t> out = readRecording(recording);
    const std::int64_t recorded = std::int64_t(out.size() / 2), longFrames = framesAt(out, 8000);
    EXPECT_GT(longFrames, 0) << "the first effect was never heard";
    EXPECT_LT(longFrames, framesOf(0.5)) << "the first effect was not cut off";
    EXPECT_GT(recorded - longFrames, framesOf(0.5)) << "the recording ended before the effect could have";
  }
}

TEST(SdlSound, MusicPlaysOnUnderAnEffect) {
  TempDir dir;
  const fs::path recording = dir.path / "out.raw";
  writeFile(dir.path / "data" / "hudba.wav", wavBytes(level(1.5, 2000)));
  writeFile(dir.path / "data" / "dobre.wav", wavBytes(level(0.3, 8000)));
  {
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", recording.string());
    SdlSound sound(dir.path);
    ASSERT_TRUE(sound.open()) << SDL_GetError();
    sound.playMusic("Data\\HUDBA.wav");
    ASSERT_TRUE(sound.PlayWave("data\\dobre.wav", false));
    ASSERT_TRUE(letDeviceMix(3));
  }
  const std::vector<std::int16_t> out = readRecording(recording);
  EXPECT_EQ(framesAt(out, 2000 + 8000), framesOf(0.3)) << "the effect was not heard whole over the music";
  std::size_t lastEffect = 0;
  for (std::size_t f = 0; f + 1 < out.size(); f += 2)
    if (out[f] == 10000) lastEffect = f;
  ASSERT_GT(lastEffect, 0u);
  const std::vector<std::int16_t> after(out.begin() + std::ptrdiff_t(lastEffect) + 2, out.end());
  EXPECT_GT(framesAt(after, 2000), 0) << "the music stopped with the effect";
}

TEST(SdlSound, SynchronousEffectHoldsTheCallUntilItHasPlayedAsynchronousDoesNot) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  TempDir dir;
  writeFile(dir.path / "data" / "dobre.wav", wavBytes(level(0.5, 3000)));
  SdlSound sound(dir.path);
  ASSERT_TRUE(sound.open()) << SDL_GetError();

  ASSERT_TRUE(sound.PlayWave("data\\dobre.wav", true));
  EXPECT_EQ(Mix_Playing(-1), 1) << "an asynchronous effect should still be playing when the call returns";

  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(sound.PlayWave("Data\\dobre.wav", false));
  const double held = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(Mix_Playing(-1), 0) << "a synchronous effect returned before it ended";
  EXPECT_GE(held, 0.8 * 0.5) << "held the game for " << held << " s of a 0.5 s effect";
}

// The window shows what changed before a synchronous effect starts, is kept
// answering while it plays, and a player closing the game ends the wait.
TEST(SdlSound, SynchronousEffectShowsTheScreenFirstAndStopsWaitingWhenThePlayerCloses) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  TempDir dir;
  writeFile(dir.path / "data" / "potlesk.wav", wavBytes(level(3.0, 3000)));
  SdlSound sound(dir.path);
  ASSERT_TRUE(sound.open()) << SDL_GetError();
  std::vector<int> playingAtHold;
  sound.setHold([&] {
    playingAtHold.push_back(Mix_Playing(-1));
    return playingAtHold.size() < 3;  // the player closes the window meanwhile
  });
  ASSERT_TRUE(sound.PlayWave("data\\potlesk.wav", false));
  ASSERT_EQ(playingAtHold.size(), 3u) << "the wait did not end when the hold said so";
  EXPECT_EQ(playingAtHold[0], 0) << "the screen was not brought up to date before the effect started";
  EXPECT_EQ(playingAtHold[1], 1) << "the window was not kept answering while the effect played";
  EXPECT_EQ(Mix_Playing(-1), 1) << "the wait went on to the end of the effect";

  // An asynchronous effect never holds the game, so it never asks.
  playingAtHold.clear();
  ASSERT_TRUE(sound.PlayWave("data\\potlesk.wav", true));
  EXPECT_TRUE(playingAtHold.empty());
}

TEST(SdlSound, MissingBrokenAndEmptyFilesAreSilentAndReturnFalse) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  TempDir dir;
  const std::string good = wavBytes(level(0.2, 1000));
  std::mt19937 noise(20261213);
  std::string randomBytes(4000, '\0');
  for (char& ch : randomBytes) ch = char(noise() & 0xFF);
  std::string riffWithoutFormat = "RIFF";
  put(riffWithoutFormat, 4, 4);
  riffWithoutFormat += "WAVE";
  std::string unknownEncoding = good;
  unknownEncoding[20] = 0x34;  // a format tag no decoder knows
  unknownEncoding[21] = 0x12;

  struct Case {
    const char* name;
    std::optional<std::string> bytes;  // none: the file does not exist
  };
  const Case cases[] = {
      {"chybi.wav", std::nullopt},
      {"prazdny.wav", std::string()},
      {"useknuty.wav", good.substr(0, 30)},
      {"sum.wav", randomBytes},
      {"text.wav", std::string("Toto není zvuk.\n")},
      {"bezformatu.wav", riffWithoutFormat},
      {"neznamy.wav", unknownEncoding},
  };
  for (const Case& c : cases)
    if (c.bytes) writeFile(dir.path / "data" / c.name, *c.bytes);

  SdlSound sound(dir.path);
  ASSERT_TRUE(sound.open()) << SDL_GetError();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = std::string("data\\") + c.name;
    EXPECT_FALSE(sound.PlayWave(path, true));
    EXPECT_FALSE(sound.PlayWave(path, false));  // returns, and at once: nothing to wait for
    EXPECT_EQ(Mix_Playing(-1), 0);
  }
  // The broken files did not spoil the mixer for a good one.
  writeFile(dir.path / "data" / "dobre.wav", good);
  EXPECT_TRUE(sound.PlayWave("data\\dobre.wav", true));
}

TEST(SdlSound, WithoutASoundDeviceEverythingIsSilent) {
  ScopedEnv driver("SDL_AUDIODRIVER", "zadny_takovy_ovladac");
  TempDir dir;
  writeFile(dir.path / "data" / "dobre.wav", wavBytes(level(0.2, 1000)));
  SdlSound sound(dir.path);
  EXPECT_FALSE(sound.open());
  EXPECT_FALSE(sound.PlayWave("data\\dobre.wav", true));
  EXPECT_FALSE(sound.PlayWave("data\\dobre.wav", false));
  sound.playMusic("data\\dobre.wav");  // no player, no crash
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "a failed start left audio half open";
}

TEST(GamePath, NamesAreMatchedWithoutCaseAndStayInsideTheGameFolder) {
  TempDir dir;
  const fs::path base = dir.path / "hra";
  writeFile(base / "data" / "dobre.wav", "x");
  writeFile(dir.path / "x.wav", "x");  // beside the game folder: must stay out of reach
  const fs::path dobre = base / "data" / "dobre.wav";

  struct Case {
    const char* gamePath;
    bool found;
  };
  for (Case c : {Case{"Data\\dobre.wav", true}, Case{"data\\DOBRE.WAV", true}, Case{"DATA/Dobre.Wav", true},
                 Case{"..\\x.wav", false}, Case{"/etc/passwd", false}, Case{"data\\..\\..\\x.wav", false},
                 Case{"data\\..\\..\\x", false}, Case{"C:\\x.wav", false}, Case{"data\\nic.wav", false},
                 Case{"data", false}, Case{"", false}, Case{"data\\\\dobre.wav", false}}) {
    SCOPED_TRACE(c.gamePath);
    const auto found = resolveGamePath(base, c.gamePath);
    ASSERT_EQ(found.has_value(), c.found);
    if (found) {
      EXPECT_TRUE(fs::equivalent(*found, dobre));
    }
  }
}

}  // namespace
}  // namespace zk
