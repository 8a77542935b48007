// In the browser the effect's caller goes on at once; the page's loop holds
// the game until the effect ends: no input is taken, no timer runs and
// nothing new is drawn, so the player sees and hears the same order as on
// the desktop (what the game changed before the effect is on screen already).
#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/effect_hold.h"
#include "platform/sdl_sound.h"

namespace zk {

namespace {
std::uint64_t heldUntil = 0;  // SDL's ticks; 0 when no effect holds the game
}  // namespace

void SdlSound::waitForEffect(std::uint32_t lengthMs) { heldUntil = SDL_GetTicks64() + lengthMs + 1000; }

bool effectHolds() {
  if (heldUntil && !(Mix_Playing(SdlSound::kEffectChannel) && SDL_GetTicks64() < heldUntil)) heldUntil = 0;
  return heldUntil != 0;
}

}  // namespace zk
