// The console at the foot of the background: the clock dial at the lower left
// and the long question bar it holds up.
#pragma once

#include <cairo.h>

namespace zk::art {

// The game draws the clock's two digits centred here.
inline constexpr double kDialX = 26, kDialY = 404;

void paintDial(cairo_t* cr);         // within x 0..124, y 359..448
void paintQuestionBar(cairo_t* cr);  // x 100..635, y 361..385

}  // namespace zk::art
