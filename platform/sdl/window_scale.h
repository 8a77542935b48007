#pragma once
// How large the game's window is on this desktop: the largest whole scale at
// which it fits in about 85 % of the display's usable area, or the scale the
// player asked for with --scale N.
#include <optional>
#include <string>

namespace zk::sdl {

// The scale asked for on the command line ("--scale N" or "--scale=N"):
// nothing when not asked; throws std::invalid_argument for a value that is
// not a whole number from 1 to 16.
std::optional<int> scaleFromArguments(int argc, char** argv);

// The largest whole N (at least 1) with N × the form's size within 85 % of
// the usable area of the display, given in pixels.
int fittingScale(int formWidth, int formHeight, int usableWidth, int usableHeight);

// fittingScale for the first display, once SDL's video is up.
int scaleForDisplay(int formWidth, int formHeight);

// The asked scale, or the largest whole N (at least 1) with N × the form's
// size within the whole usable area when the asked one would not fit.
int scaleThatFits(int asked, int formWidth, int formHeight, int usableWidth, int usableHeight);

// scaleThatFits on the first display; says on stderr when it made the scale
// smaller.
int askedScaleOnDisplay(const char* program, int asked, int formWidth, int formHeight);

}  // namespace zk::sdl
