// Writes the album as the art pack the programs embed:
//   "ZKART01\n", then per picture: u32 name length, name, u32 width, u32 height,
//   width*height u32 pixels 0xAARRGGBB (straight alpha), all little-endian;
//   a record with name length 0 ends the pack.
#pragma once

#include "game/art/album.h"

#include <string>
#include <vector>

namespace zk::art {

std::vector<unsigned char> packAlbum(const Album& album);

// Empty when every opaque picture really is opaque; otherwise names the first that is not.
std::string findHoles(const Album& album);

}  // namespace zk::art
