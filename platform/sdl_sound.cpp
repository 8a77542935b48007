/*
 * Plays the game's wave effects and music through SDL_mixer, or stays silent when no audio device
 * opens. Every method first checks open_, which only the constructor sets. Effects are loaded once
 * per resolved file into chunks_, and the destructor frees them along with the music. A
 * synchronous PlayWave runs hold_ and then waits out the effect's length. playMusic replaces any
 * music already loaded.
 */
#include "platform/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <iostream>

#include "platform/game_path.h"
#include "platform/quiet_stderr.h"
#include "platform/utf8_path.h"

namespace zk {

SdlSound::SdlSound(std::filesystem::path base) : base_(std::move(base)) {
  int opened;
  std::string why;
  {
    QuietStderr quiet;
    opened = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (opened == 0) {
      Mix_Init(MIX_INIT_MP3);
      opened = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048);
    }
    if (opened != 0) {
      // The reason is read before the shutdown calls, which could replace SDL's error text.
      why = SDL_GetError();
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }
  if (opened != 0) {
    std::cerr << "tarvo: no sound device (" << why << "); playing on in silence\n";
    return;
  }
  // There is a single mixing channel, so effects never overlap.
  Mix_AllocateChannels(1);
  open_ = true;
}

SdlSound::~SdlSound() {
  if (!open_) return;
  // Playback is halted before the chunks and music it could be using are freed.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [file, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlSound::chunk(const std::filesystem::path& file) {
  auto it = chunks_.find(file);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* c = Mix_LoadWAV(utf8Name(file).c_str());
  chunks_.emplace(file, c);  // a broken file stays silent without being read again
  return c;
}

bool SdlSound::PlayWave(const std::string& path, bool async) {
  if (!open_) return false;
  auto file = resolveGamePath(base_, path);
  Mix_Chunk* c = file ? chunk(*file) : nullptr;
  // Synchronous: what the game has changed is on screen before it waits.
  if (c && !async && hold_) hold_();
  if (!c || Mix_PlayChannel(kEffectChannel, c, 0) < 0) {
    // A missing or broken sound is silence, and like any new sound it stops
    // the effect that was playing.
    Mix_HaltChannel(kEffectChannel);
    return false;
  }
  if (!async) waitForEffect(lengthMs(*c));
  return true;
}

// For 44100 Hz, 2 channels and 16 bits, that is 176400 bytes a second, so alen 88200 gives 500 ms.
// It gives 0 when the spec is unavailable.
std::uint32_t SdlSound::lengthMs(const Mix_Chunk& c) const {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0;
  const std::uint64_t bytesPerSecond = std::uint64_t(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  return bytesPerSecond ? std::uint32_t(std::uint64_t(c.alen) * 1000 / bytesPerSecond) : 0;
}

void SdlSound::playMusic(const std::string& path) {
  if (!open_) return;
  auto file = resolveGamePath(base_, path);
  // The old music stops even when the new path does not resolve, which leaves silence.
  Mix_HaltMusic();
  if (music_) {
    Mix_FreeMusic(music_);
    music_ = nullptr;
  }
  if (!file) return;
  music_ = Mix_LoadMUS(utf8Name(*file).c_str());
  // The second argument makes the music play once, with no repeat.
  if (music_) Mix_PlayMusic(music_, 1);
}

}  // namespace zk
