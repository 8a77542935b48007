// The claim is a name in Linux's abstract socket space, bound by the first
// copy: the kernel frees it the moment the process ends, however it ends, so
// a crashed game never blocks the next start. The name carries the user and
// the display, so other players and other displays (a second X server) are
// not affected.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/sdl/single_copy.h"

namespace zk::sdl {

bool claimOnlyCopy() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const std::string name = "zlatoklas3-tarvo-" + std::to_string(getuid()) + "-" + (x11 ? x11 : "") + "-" +
                           (wayland ? wayland : "");
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // A leading zero byte puts the name in the abstract space, not the file system.
  const std::size_t length = std::min(name.size(), sizeof address.sun_path - 1);
  std::memcpy(address.sun_path + 1, name.data(), length);
  const int claim = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (claim < 0) return true;  // no way to tell: let the game start
  if (bind(claim, reinterpret_cast<const sockaddr*>(&address), socklen_t(sizeof(sa_family_t) + 1 + length)) == 0)
    return true;  // held, open, until the program ends
  const bool taken = errno == EADDRINUSE;
  close(claim);
  return !taken;
}

}  // namespace zk::sdl
