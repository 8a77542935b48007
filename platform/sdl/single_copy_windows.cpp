// The claim is a named mutex in the player's session: Windows closes it with
// the process however the process ends, so a crashed game never blocks the
// next start.
#include <windows.h>

#include "platform/sdl/single_copy.h"

namespace zk::sdl {

bool claimOnlyCopy() {
  HANDLE claim = CreateMutexW(nullptr, FALSE, L"Local\\zlatoklas3-tarvo");
  if (!claim) return true;  // no way to tell: let the game start
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(claim);
    return false;
  }
  return true;  // held, open, until the program ends
}

}  // namespace zk::sdl
