#include "game/art/pack_writer.h"

#include <cstdint>

namespace zk::art {

namespace {

void putU32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

}  // namespace

std::vector<unsigned char> packAlbum(const Album& album) {
    std::vector<unsigned char> out;
    const std::string magic = "ZKART01\n";
    out.insert(out.end(), magic.begin(), magic.end());
    for (const auto& picture : album.pictures()) {
        const std::string& name = picture->name();
        putU32(out, static_cast<std::uint32_t>(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        putU32(out, static_cast<std::uint32_t>(picture->width()));
        putU32(out, static_cast<std::uint32_t>(picture->height()));
        for (int y = 0; y < picture->height(); ++y)
            for (int x = 0; x < picture->width(); ++x) putU32(out, picture->pixel(x, y));
    }
    putU32(out, 0);
    return out;
}

std::string findHoles(const Album& album) {
    for (const auto& picture : album.pictures()) {
        if (picture->cover() != Cover::Opaque) continue;
        for (int y = 0; y < picture->height(); ++y)
            for (int x = 0; x < picture->width(); ++x)
                if ((picture->pixel(x, y) >> 24) != 0xFF)
                    return picture->name() + " is not opaque at (" + std::to_string(x) + "," +
                           std::to_string(y) + ")";
    }
    return {};
}

}  // namespace zk::art
