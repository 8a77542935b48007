/*
 * Works out the window's whole-number scale from the command line and the first display's usable
 * area. scaleFromArguments reads an asked scale and rejects bad values. fittingScale and
 * scaleForDisplay pick the largest scale within 85 % of the area. scaleThatFits and
 * askedScaleOnDisplay only ever shrink an asked scale until it fits the whole area. If the display
 * bounds cannot be read, the display versions give 1 or the asked scale unchanged.
 */
#include "platform/sdl/window_scale.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <stdexcept>

namespace zk::sdl {

std::optional<int> scaleFromArguments(int argc, char** argv) {
  std::optional<int> scale;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    std::string value;
    // "--scale N" takes the next argument as its value. When several are given, the last one wins,
    // because scale is overwritten each time.
    if (arg == "--scale" && i + 1 < argc) value = argv[++i];
    else if (arg.rfind("--scale=", 0) == 0) value = arg.substr(8);
    else if (arg == "--scale") throw std::invalid_argument("--scale needs a number");
    else continue;
    // Only one or two digits get through, so stoi never sees a sign or an overflow. "0" and "17"
    // to "99" pass this test and fail the range check below.
    if (value.empty() || value.size() > 2 ||
        !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
      throw std::invalid_argument("--scale takes a whole number from 1 to 16, not \"" + value + "\"");
    const int n = std::stoi(value);
    if (n < 1 || n > 16)
      throw std::invalid_argument("--scale takes a whole number from 1 to 16, not \"" + value + "\"");
    scale = n;
  }
  return scale;
}

int fittingScale(int formWidth, int formHeight, int usableWidth, int usableHeight) {
  if (formWidth <= 0 || formHeight <= 0) return 1;
  // In whole pixels: N fits when N × size ≤ 85 % of the area.
  const int byWidth = usableWidth * 85 / (100 * formWidth);
  const int byHeight = usableHeight * 85 / (100 * formHeight);
  return std::max(1, std::min(byWidth, byHeight));
}

int scaleForDisplay(int formWidth, int formHeight) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  return fittingScale(formWidth, formHeight, usable.w, usable.h);
}

int scaleThatFits(int asked, int formWidth, int formHeight, int usableWidth, int usableHeight) {
  if (formWidth <= 0 || formHeight <= 0) return asked;
  // With a 640 x 480 form on 1920 x 1040 and 4 asked, the limits are 3 and 2, so the result is 2.
  // The result is at least 1 even for a form larger than the area.
  const int most = std::max(1, std::min(usableWidth / formWidth, usableHeight / formHeight));
  return std::min(asked, most);
}

int askedScaleOnDisplay(const char* program, int asked, int formWidth, int formHeight) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return asked;
  const int scale = scaleThatFits(asked, formWidth, formHeight, usable.w, usable.h);
  if (scale != asked)
    std::cerr << program << ": --scale " << asked << " makes a " << formWidth * asked << " x " << formHeight * asked
              << " window, larger than the screen's " << usable.w << " x " << usable.h << "; using --scale " << scale
              << "\n";
  return scale;
}

}  // namespace zk::sdl
