// On X11 the end of a session takes the X server with it, and with the
// server go the game's display mode and its keyboard grab: nothing is left
// for the game to put back. The terminal it was started from is another
// matter: closing it (SIGHUP) or its quit key (SIGQUIT) would kill the game
// and leave the display in the game's mode. Those end the game as SIGTERM
// does, which SDL turns into a request to close the window.
#include <signal.h>
#include <unistd.h>

#include "platform/sdl/session_end.h"

namespace zk::sdl {

namespace {

void endAsTerminated(int) { kill(getpid(), SIGTERM); }

bool handled(int signal) {
  struct sigaction now {};
  return sigaction(signal, nullptr, &now) == 0 && now.sa_handler != SIG_DFL && now.sa_handler != SIG_IGN;
}

}  // namespace

void closeWithSession(SDL_Window*, std::function<void()>) {
  // Only where SDL answers SIGTERM; a signal the starter chose to ignore
  // (nohup) stays ignored.
  if (!handled(SIGTERM)) return;
  for (int signal : {SIGHUP, SIGQUIT}) {
    struct sigaction now {};
    if (sigaction(signal, nullptr, &now) != 0 || now.sa_handler != SIG_DFL) continue;
    struct sigaction redirect {};
    redirect.sa_handler = endAsTerminated;
    sigemptyset(&redirect.sa_mask);
    redirect.sa_flags = SA_RESTART;
    sigaction(signal, &redirect, nullptr);
  }
}

}  // namespace zk::sdl
