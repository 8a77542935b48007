// Writes the albums (one per scale) as the art pack the programs embed:
//   "ZKART02\n", then per picture: u32 name length, name, u32 scale,
//   u32 width, u32 height (at scale 1), u32 byte count, and its
//   width*scale × height*scale pixels 0xAARRGGBB (straight alpha) compressed
//   by encodePixels; a record with name length 0 ends the pack. Little-endian.
#pragma once

#include "game/art/album.h"

#include <functional>
#include <string>
#include <vector>

namespace zk::art {

// The pictures of the albums that `keep` takes (all of them when it is empty).
std::vector<unsigned char> packAlbums(const std::vector<const Album*>& albums,
                                      const std::function<bool(const std::string&)>& keep = {});

// Each program embeds only its own pictures: the settings tool's are the
// ones named setup_*, the game's all the others.
bool isSetupPicture(const std::string& name);

// Empty when every opaque picture really is opaque; otherwise names the first that is not.
std::string findHoles(const Album& album);

}  // namespace zk::art
