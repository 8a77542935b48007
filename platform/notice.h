#pragma once
// Tells the player about a problem the program works around or cannot get
// past (no usable font, a settings file it cannot read). On Linux that is one
// line on stderr, where programs started from a terminal say such things; on
// Windows a windowed program has no console, so it is a message box
// (notice_posix.cpp, notice_windows.cpp).
#include <string>

namespace zk {

// program: "tarvo" or "setup"; message: one sentence, UTF-8.
void tellPlayer(const std::string& program, const std::string& message);

}  // namespace zk
