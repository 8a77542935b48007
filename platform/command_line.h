#pragma once
// What the player asked for on the command line: to play (at a chosen scale,
// where the program knows --scale), the short help, or the version. Anything
// else is a mistake the program stops on, with status 2.
#include <stdexcept>
#include <string>

namespace zk {

enum class CommandLineAsk { Play, Help, Version };

// Exit statuses, as the manual pages list them.
constexpr int kExitDone = 0;         // played, saved or cancelled; or help or version shown
constexpr int kExitCannotStart = 1;  // no display, no font, a broken program
constexpr int kExitBadCommandLine = 2;

// Looks at every argument: -h and --help ask for the help, --version for the
// version, and, when takesScale, --scale N or --scale=N for a scale (its
// value is checked by whoever reads it). Throws std::invalid_argument, with
// a Czech sentence, for any other argument.
CommandLineAsk readCommandLine(int argc, char** argv, bool takesScale);

// The help, in Czech, a few lines; program is "tarvo" or "tarvo-setup".
std::string usageText(const std::string& program, bool takesScale);
// One line: the program and the version of the game.
std::string versionText(const std::string& program);

}  // namespace zk
