// The four answer plates: where they sit on the screen and how one is painted,
// dark on the background and lit in its own picture.
#pragma once

#include <cairo.h>

namespace zk::art {

inline constexpr int kPlateWidth = 102;
inline constexpr int kPlateHeight = 21;

struct PlateSpot {
    const char* letter;     // "A:" .. "D:"
    const char* litName;    // the picture shown when the plate lights up
    const char* rightName;  // the plate of the right answer, shown after a loss
    int x, y;               // top-left corner on the screen
};

inline constexpr PlateSpot kPlateSpots[] = {
    {"A:", "oa", "spravna_a", 166, 395},
    {"B:", "ob", "spravna_b", 362, 396},
    {"C:", "oc", "spravna_c", 203, 424},
    {"D:", "od", "spravna_d", 325, 424},
};

// Dark on the background, lit under the pointer, or green and gold: the
// right answer shown to a player who lost.
enum class PlateLook { Dark, Lit, Right };

// Paints one plate with its top-left corner at (x, y). Everything stays inside
// the plate's rectangle, so the lit picture covers the dark one exactly.
void paintAnswerPlate(cairo_t* cr, int x, int y, const char* letter, PlateLook look);

}  // namespace zk::art
