/*
 * Chooses the drawing that suits a window's scale, and enlarges a drawing's pixels to that scale
 * by repeating each one.
 */
#include "platform/toolkit/picture.h"

namespace zk {

const Image& drawingFor(const Image& picture, int scale) {
  if (picture.drawnLarger)
    if (const Picture larger = picture.drawnLarger(scale)) return *larger;
  return picture;
}

std::vector<std::uint32_t> pixelsAtScale(const Image& image, int scale) {
  if (scale < image.scale || scale % image.scale != 0) return {};
  if (scale == image.scale) return image.argb;
  // Drawn at scale 2 for a window at 6: k is 3, so each drawn pixel fills a 3 by 3 block.
  const int k = scale / image.scale;
  const int w = image.width * scale, h = image.height * scale;
  std::vector<std::uint32_t> out(std::size_t(w) * std::size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      out[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
          image.argb[std::size_t(y / k) * std::size_t(image.pixelWidth()) + std::size_t(x / k)];
  return out;
}

}  // namespace zk
