#include "platform/toolkit/art_pack.h"

#include <cstring>
#include <map>
#include <stdexcept>
#include <string>

extern "C" const unsigned char zk_art_pack[];
extern "C" const unsigned char zk_art_pack_end[];

namespace zk {

struct ArtPack {
  std::map<std::string, Picture, std::less<>> pictures;
};

namespace {

std::uint32_t readU32(const unsigned char*& p, const unsigned char* end) {
  if (end - p < 4) throw std::runtime_error("art pack: truncated");
  std::uint32_t v = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                    std::uint32_t(p[3]) << 24;
  p += 4;
  return v;
}

ArtPack parsePack(const unsigned char* p, const unsigned char* end) {
  static constexpr char kMagic[] = "ZKART01\n";
  if (end - p < 8 || std::memcmp(p, kMagic, 8) != 0) throw std::runtime_error("art pack: bad header");
  p += 8;
  ArtPack pack;
  for (;;) {
    std::uint32_t nameLen = readU32(p, end);
    if (nameLen == 0) break;
    if (std::uint32_t(end - p) < nameLen) throw std::runtime_error("art pack: truncated name");
    std::string name(reinterpret_cast<const char*>(p), nameLen);
    p += nameLen;
    auto image = std::make_shared<Image>();
    image->width = int(readU32(p, end));
    image->height = int(readU32(p, end));
    std::size_t count = std::size_t(image->width) * std::size_t(image->height);
    if (std::size_t(end - p) / 4 < count) throw std::runtime_error("art pack: truncated pixels of " + name);
    image->argb.resize(count);
    std::memcpy(image->argb.data(), p, count * 4);  // little-endian, as written
    p += count * 4;
    pack.pictures.emplace(std::move(name), std::move(image));
  }
  return pack;
}

}  // namespace

const ArtPack& builtinArtPack() {
  static const ArtPack pack = parsePack(zk_art_pack, zk_art_pack_end);
  return pack;
}

Picture artPicture(std::string_view name) {
  const auto& pics = builtinArtPack().pictures;
  auto it = pics.find(name);
  if (it == pics.end()) throw std::runtime_error("art pack: no picture named " + std::string(name));
  return it->second;
}

}  // namespace zk
