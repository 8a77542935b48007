#pragma once
// Pictures are immutable pixel blocks shared between the images that show them.
// Assigning one image's picture to another copies only the handle, as the game
// expects when it swaps lit and unlit looks.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zk {

struct Image;
using Picture = std::shared_ptr<const Image>;

// A picture as the form knows it, in the form's own pixels. Only the window
// knows how many of its pixels make one of the form's: it asks for the
// drawing that suits it (drawingFor), so the form never learns its scale.
struct Image {
  int width = 0;  // the picture's size in the form's pixels
  int height = 0;
  int scale = 1;                    // these pixels are drawn for a window this many times larger
  std::vector<std::uint32_t> argb;  // 0xAARRGGBB, not premultiplied, row by row, pixelWidth() a row
  // The same picture drawn for a larger window: the drawing for a window at
  // that scale, or none where this one serves best. Unset for a picture
  // drawn once.
  std::function<Picture(int windowScale)> drawnLarger;
  int pixelWidth() const { return width * scale; }
  int pixelHeight() const { return height * scale; }
};

// What a window at `scale` shows of the picture: its drawing for the largest
// scale that divides the window's, or the picture itself when it has no
// larger drawing that fits. The drawing lives as long as the picture's source.
const Image& drawingFor(const Image& picture, int scale);

// A drawing's pixels for a window at `scale` (width × scale pixels a row):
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
