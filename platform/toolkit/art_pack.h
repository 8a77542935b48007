#pragma once
// The artwork is drawn at build time and linked into the program as one pack;
// this reads it (once) and hands out pictures by name.
#include <string_view>

#include "platform/toolkit/picture.h"

namespace zk {

// Throws std::runtime_error when the pack has no picture of that name.
Picture artPicture(std::string_view name);

// Parses a pack held in memory; exposed for tests.
struct ArtPack;
const ArtPack& builtinArtPack();

}  // namespace zk
