#pragma once
// A small lossless codec for the artwork in the art pack. The pictures are
// smooth gradients with flat stretches and a few hard edges: most pixels
// repeat the one before, are a colour seen a little earlier, or differ from
// the one before by a little, and each of those takes one or two bytes
// instead of four. Decoding is a single pass with no tables beyond 64
// recent colours, so a program decodes only the pictures it draws, when it
// first draws them.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zk {

// Pixels are 0xAARRGGBB.
std::vector<std::uint8_t> encodePixels(const std::vector<std::uint32_t>& pixels);

// Decodes exactly `count` pixels; throws std::runtime_error when the bytes
// run out, hold more than that, or are not this codec's.
std::vector<std::uint32_t> decodePixels(const std::uint8_t* bytes, std::size_t size, std::size_t count);

}  // namespace zk
