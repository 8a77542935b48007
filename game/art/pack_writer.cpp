/*
 * Serialises albums into one byte buffer and checks opaque pictures for stray translucency.
 * packAlbums walks each album's pictures in order, skips those the keep filter rejects, writes the
 * name and size fields as four-byte words, reads every pixel row by row, compresses them with
 * encodePixels and stores the result after its byte count, then closes with a zero word. findHoles
 * scans only pictures marked Opaque and stops at the first pixel whose alpha byte is not 0xFF.
 */
#include "game/art/pack_writer.h"

#include <cstdint>

#include "platform/toolkit/pixel_codec.h"

namespace zk::art {

namespace {

void putU32(std::vector<unsigned char>& out, std::uint32_t v) {
  // Lowest byte first: 0x01020304 goes out as 04 03 02 01.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

}  // namespace

bool isSetupPicture(const std::string& name) { return name.rfind("setup_", 0) == 0; }

std::vector<unsigned char> packAlbums(const std::vector<const Album*>& albums,
                                      const std::function<bool(const std::string&)>& keep) {
  std::vector<unsigned char> out;
  const std::string magic = "ZKART02\n";
  out.insert(out.end(), magic.begin(), magic.end());
  for (const Album* album : albums)
    for (const auto& picture : album->pictures()) {
      const std::string& name = picture->name();
      // An empty keep takes every picture.
      if (keep && !keep(name)) continue;
      putU32(out, static_cast<std::uint32_t>(name.size()));
      out.insert(out.end(), name.begin(), name.end());
      putU32(out, static_cast<std::uint32_t>(picture->scale()));
      putU32(out, static_cast<std::uint32_t>(picture->width()));
      putU32(out, static_cast<std::uint32_t>(picture->height()));
      std::vector<std::uint32_t> pixels;
      pixels.reserve(std::size_t(picture->pixelWidth()) * std::size_t(picture->pixelHeight()));
      for (int y = 0; y < picture->pixelHeight(); ++y)
        for (int x = 0; x < picture->pixelWidth(); ++x) pixels.push_back(picture->pixel(x, y));
      const std::vector<std::uint8_t> packed = encodePixels(pixels);
      putU32(out, static_cast<std::uint32_t>(packed.size()));
      out.insert(out.end(), packed.begin(), packed.end());
    }
  // A reader sees this as a name length of 0, which ends the pack.
  putU32(out, 0);
  return out;
}

std::string findHoles(const Album& album) {
  for (const auto& picture : album.pictures()) {
    // Cutout pictures may be transparent anywhere, so only Opaque ones are checked.
    if (picture->cover() != Cover::Opaque) continue;
    for (int y = 0; y < picture->pixelHeight(); ++y)
      for (int x = 0; x < picture->pixelWidth(); ++x)
        if ((picture->pixel(x, y) >> 24) != 0xFF)
          return picture->name() + " is not opaque at (" + std::to_string(x) + "," + std::to_string(y) + ") at scale " +
                 std::to_string(picture->scale());
  }
  return {};
}

}  // namespace zk::art
