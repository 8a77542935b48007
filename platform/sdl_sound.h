#pragma once
// Effects and music through SDL2_mixer. Without an audio device the game
// plays on in silence.
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/sound.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace zk {

class SdlSound : public Sound {
 public:
  // base: the folder the game's file names are resolved in.
  explicit SdlSound(std::filesystem::path base);
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  bool PlayWave(const std::string& path, bool async) override;
  void playMusic(const std::string& path) override;
  bool open() const { return open_; }
  // Called before a synchronous effect starts and every few milliseconds
  // while it plays: the window shows what changed and keeps answering the
  // desktop. Returning false ends the wait (the player is closing the game).
  void setHold(std::function<bool()> hold) { hold_ = std::move(hold); }

  // Effects share one channel, so a new effect cuts off the one playing.
  static constexpr int kEffectChannel = 0;

 private:
  // Holds the game while the effect just started plays, for at most its
  // length and a second more (a stalled device cannot hold the player's
  // keyboard longer); what the player clicked meanwhile is not acted on
  // afterwards. Each system its own: sdl_sound_wait.cpp, sdl_sound_wait_web.cpp.
  void waitForEffect(std::uint32_t lengthMs);
  Mix_Chunk* chunk(const std::filesystem::path& file);
  // How long a loaded effect plays, in milliseconds.
  std::uint32_t lengthMs(const Mix_Chunk& c) const;

  std::filesystem::path base_;
  bool open_ = false;
  std::map<std::filesystem::path, Mix_Chunk*> chunks_;
  Mix_Music* music_ = nullptr;
  std::function<bool()> hold_;
};

}  // namespace zk
