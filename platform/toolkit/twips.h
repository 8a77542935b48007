#pragma once
// Twips, the unit of every place and size on a form: 15 to the pixel.

namespace zk {

constexpr int kTwipsPerPixel = 15;

// The nearest pixel, halves away from zero and the same on both sides of
// zero: the pointer feedback moves controls by 10 twips, two thirds of a
// pixel, and each such step from the 15-twip grid must show as one pixel.
constexpr int twipsToPixels(int twips) {
  const int away = (2 * (twips < 0 ? -twips : twips) + kTwipsPerPixel) / (2 * kTwipsPerPixel);
  return twips < 0 ? -away : away;
}

}  // namespace zk
