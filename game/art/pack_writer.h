// Writes the albums (one per scale) as the art pack the programs embed:
//   "ZKART02\n", then per picture: u32 name length, name, u32 scale,
//   u32 width, u32 height (at scale 1), u32 byte count, and its
//   width*scale × height*scale pixels 0xAARRGGBB (straight alpha) compressed
//   by encodePixels; a record with name length 0 ends the pack. Little-endian.
#pragma once

#include "game/art/album.h"

#include <string>
#include <vector>

namespace zk::art {

std::vector<unsigned char> packAlbums(const std::vector<const Album*>& albums);

// Empty when every opaque picture really is opaque; otherwise names the first that is not.
std::string findHoles(const Album& album);

}  // namespace zk::art
