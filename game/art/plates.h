// The four answer plates: where they sit on the screen and how one is painted,
// dark on the background and lit in its own picture.
#pragma once

#include <cairo.h>

#include "game/layout.h"

namespace zk::art {

inline constexpr int kPlateWidth = twipsToPixels(layout::kAnswers[0].image.width);
inline constexpr int kPlateHeight = twipsToPixels(layout::kAnswers[0].image.height);

struct PlateSpot {
  const char* letter;     // "A:" .. "D:"
  const char* litName;    // the picture shown when the plate lights up
  const char* rightName;  // the plate of the right answer, shown after a loss
  int x, y;               // top-left corner on the screen, in pixels
};

// Each plate lies where the game lays its answer's image.
constexpr PlateSpot plateSpot(const char* letter, const char* litName, const char* rightName,
                              const layout::Answer& answer) {
  const layout::Box plate = layout::plateOf(answer);
  return {letter, litName, rightName, plate.left / kTwipsPerPixel, plate.top / kTwipsPerPixel};
}

inline constexpr PlateSpot kPlateSpots[] = {
    plateSpot("A:", "oa", "spravna_a", layout::kAnswers[0]),
    plateSpot("B:", "ob", "spravna_b", layout::kAnswers[1]),
    plateSpot("C:", "oc", "spravna_c", layout::kAnswers[2]),
    plateSpot("D:", "od", "spravna_d", layout::kAnswers[3]),
};

// Dark on the background, lit under the pointer, or green and gold: the
// right answer shown to a player who lost.
enum class PlateLook { Dark, Lit, Right };

// Paints one plate with its top-left corner at (x, y). Everything stays inside
// the plate's rectangle, so the lit picture covers the dark one exactly.
void paintAnswerPlate(cairo_t* cr, int x, int y, const char* letter, PlateLook look);

}  // namespace zk::art
