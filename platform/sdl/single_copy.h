#pragma once
// One game at a time on a desktop. Two copies in full screen would each take
// the other's 640 x 480 mode for the desktop's own and leave the display in
// it when they end, so a second start is refused while the first runs. The
// claim is the system's to release: it goes with the program however the
// program ends, a crash included (single_copy_posix.cpp,
// single_copy_windows.cpp).

namespace zk::sdl {

// True for the first copy on this desktop (the user's display), which then
// holds the claim until it ends; false while another copy holds it.
bool claimOnlyCopy();

}  // namespace zk::sdl
