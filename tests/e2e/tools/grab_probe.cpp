// Tries to take the keyboard from another X client, the way a desktop's own
// shortcuts would: prints "grabbed" when it could (nobody holds the
// keyboard), "held" when another client holds it, and exits 0 either way.
#include <X11/Xlib.h>

#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::puts("no display");
    return 1;
  }
  const int result = XGrabKeyboard(display, DefaultRootWindow(display), False, GrabModeAsync, GrabModeAsync,
                                   CurrentTime);
  std::puts(result == GrabSuccess ? "grabbed" : result == AlreadyGrabbed ? "held" : "refused");
  if (result == GrabSuccess) XUngrabKeyboard(display, CurrentTime);
  XCloseDisplay(display);
  return 0;
}
