#pragma once
// What the game asks of audio: short effects by file name, one at a time, and
// a music player. The game spells its paths the way it always has
// ("Data\dobre.wav"); the implementation finds the file whatever the case.
#include <string>

namespace zk {

class Sound {
 public:
  virtual ~Sound() = default;
  // Plays a WAV file. A new effect cuts off the one playing. Asynchronous
  // returns at once; synchronous returns when the sound has ended. A missing
  // or broken file is silence and returns false at once.
  virtual bool PlayWave(const std::string& path, bool async) = 0;
  // Plays an MP3 from its beginning, replacing whatever music played.
  virtual void playMusic(const std::string& path) = 0;
};

// The game's music player: set its file, then start it.
class MediaPlayer {
 public:
  explicit MediaPlayer(Sound& sound) : sound_(sound) {}
  std::string FileName;
  void Play() { sound_.playMusic(FileName); }

 private:
  Sound& sound_;
};

}  // namespace zk
