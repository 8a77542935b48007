// The win plaque's picture: drawn for the size the plaque grows to on the
// window, in its pixels, and clear where the prize ladder lies over it.
#pragma once

#include "game/layout.h"

namespace zk::art {

inline constexpr layout::Box kGrownPlaque = layout::grownPlaque();
inline constexpr int kPlaqueWidth = twipsToPixels(kGrownPlaque.left + kGrownPlaque.width) -
                                    twipsToPixels(kGrownPlaque.left);
inline constexpr int kPlaqueHeight = twipsToPixels(kGrownPlaque.top + kGrownPlaque.height) -
                                     twipsToPixels(kGrownPlaque.top);
// Columns of the picture left of the ladder once the plaque is grown.
inline constexpr int kPlaqueClearOfLadder = twipsToPixels(layout::kLadder.start.left) -
                                            twipsToPixels(kGrownPlaque.left);

}  // namespace zk::art
