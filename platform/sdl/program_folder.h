#pragma once
// Each program finds its files (setup.dat, data/) beside itself, wherever it
// was started from: it makes its own folder the current directory.

namespace zk::sdl {

void enterProgramFolder();

}  // namespace zk::sdl
