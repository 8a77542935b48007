#include "platform/toolkit/art_pack.h"

#include <cstring>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/toolkit/pixel_codec.h"

extern "C" const unsigned char zk_art_pack[];
extern "C" const unsigned char zk_art_pack_end[];

namespace zk {

namespace {

// "ZKART02\n", then per picture: u32 name length, name, u32 scale, u32 width,
// u32 height (at scale 1), u32 byte count, the pixels compressed by
// encodePixels; a record with name length 0 ends the pack. Little-endian.
struct Entry {
  const unsigned char* bytes;
  std::uint32_t size;
  int width, height;
};

struct ArtPack {
  // name, then scale -> where its pixels lie
  std::map<std::string, std::map<int, Entry>, std::less<>> entries;
  // name, then scale -> the drawing, decoded when first asked for
  std::map<std::string, std::map<int, Picture>, std::less<>> decoded;
};

std::uint32_t readU32(const unsigned char*& p, const unsigned char* end) {
  if (end - p < 4) throw std::runtime_error("art pack: truncated");
  std::uint32_t v = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                    std::uint32_t(p[3]) << 24;
  p += 4;
  return v;
}

ArtPack indexPack(const unsigned char* p, const unsigned char* end) {
  static constexpr char kMagic[] = "ZKART02\n";
  if (end - p < 8 || std::memcmp(p, kMagic, 8) != 0) throw std::runtime_error("art pack: bad header");
  p += 8;
  ArtPack pack;
  for (;;) {
    std::uint32_t nameLen = readU32(p, end);
    if (nameLen == 0) break;
    if (std::uint32_t(end - p) < nameLen) throw std::runtime_error("art pack: truncated name");
    std::string name(reinterpret_cast<const char*>(p), nameLen);
    p += nameLen;
    const int scale = int(readU32(p, end));
    const int width = int(readU32(p, end)), height = int(readU32(p, end));
    const std::uint32_t size = readU32(p, end);
    if (std::uint32_t(end - p) < size) throw std::runtime_error("art pack: truncated pixels of " + name);
    if (scale < 1 || width < 1 || height < 1) throw std::runtime_error("art pack: bad size of " + name);
    pack.entries[name][scale] = Entry{p, size, width, height};
    p += size;
  }
  return pack;
}

ArtPack& pack() {
  static ArtPack pack = indexPack(zk_art_pack, zk_art_pack_end);
  return pack;
}

}  // namespace

namespace {

// The drawing of `name` for `scale` as it lies in the pack, decoded once.
Picture drawing(const std::string& name, int scale, const Entry& entry) {
  Picture& slot = pack().decoded[name][scale];
  if (slot) return slot;
  auto image = std::make_shared<Image>();
  image->width = entry.width;
  image->height = entry.height;
  image->scale = scale;
  image->argb = decodePixels(entry.bytes, entry.size,
                             std::size_t(image->pixelWidth()) * std::size_t(image->pixelHeight()));
  if (scale == 1)
    image->drawnLarger = [name](int windowScale) -> Picture {
      // The largest scale drawn that divides the window's, when larger than 1.
      const auto& drawn = pack().entries.find(name)->second;
      for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if (it->first > 1 && windowScale % it->first == 0) return drawing(name, it->first, it->second);
      return nullptr;
    };
  slot = std::move(image);
  return slot;
}

}  // namespace

Picture artPicture(std::string_view name) {
  const auto found = pack().entries.find(name);
  if (found == pack().entries.end()) throw std::runtime_error("art pack: no picture named " + std::string(name));
  const auto once = found->second.find(1);
  if (once == found->second.end())
    throw std::runtime_error("art pack: " + std::string(name) + " is not drawn for scale 1");
  return drawing(found->first, 1, once->second);
}

}  // namespace zk
