#pragma once
// Pictures are immutable pixel blocks shared between the images that show them.
// Assigning one image's picture to another copies only the handle, as the game
// expects when it swaps lit and unlit looks.
#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

struct Image {
  int width = 0;   // the picture's size in the window's pixels, at scale 1
  int height = 0;
  int scale = 1;   // drawn for a window this many times larger
  std::vector<std::uint32_t> argb;  // 0xAARRGGBB, not premultiplied, row by row, pixelWidth() a row
  int pixelWidth() const { return width * scale; }
  int pixelHeight() const { return height * scale; }
};

using Picture = std::shared_ptr<const Image>;

// The picture's pixels for a window at `scale` (width × scale pixels a row):
// as drawn when drawn for that scale, else enlarged by whole pixels from the
// scale it was drawn for, which divides it. Empty when it does not divide it.
std::vector<std::uint32_t> pixelsAtScale(const Image& image, int scale);

// A custom mouse pointer: a 32 x 32 picture and the pixel that points.
struct PointerShape {
  Picture icon;
  int hotX = 0;
  int hotY = 0;
};

}  // namespace zk
