// Promises the pictures make to the game, checked every time they are drawn:
// the right names and sizes, no holes, plain strips where the game writes,
// the ladder's rules on their rows and the pointers' tips on their hot spots.
#pragma once

#include "game/art/album.h"

#include <string>
#include <vector>

namespace zk::art {

// One line per broken promise; empty when all hold.
std::vector<std::string> checkLayout(const Album& album);

}  // namespace zk::art
