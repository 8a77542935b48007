// On the desktop the game waits for a synchronous effect in place, the
// window showing what changed and answering the desktop meanwhile.
#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/sdl_sound.h"

namespace zk {

void SdlSound::waitForEffect(std::uint32_t lengthMs) {
  const std::uint64_t deadline = SDL_GetTicks64() + lengthMs + 1000;
  while (Mix_Playing(kEffectChannel) && SDL_GetTicks64() < deadline) {
    if (hold_ && !hold_()) break;
    SDL_Delay(5);
  }
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_MOUSEMOTION, SDL_MOUSEWHEEL);
}

}  // namespace zk
