// Where the emblem comes to rest on the game window once the intro has
// slid it in, in twips, so the artwork can keep what reads on it inside the
// part the player sees. The game's own test holds these to the ticker.
#pragma once

namespace zk::art {

inline constexpr int kWindowWidthTwips = 9600;
inline constexpr int kWindowHeightTwips = 7200;

inline constexpr int kEmblemRestLeftTwips = 7760;
inline constexpr int kEmblemRestTopTwips = 6105;
inline constexpr int kEmblemWidthTwips = 1830;
inline constexpr int kEmblemHeightTwips = 1095;

// How far the emblem's lettering and ring keep from the edges of the part
// seen at rest, in pixels, so that a pixel more or less at the window's
// edge never cuts a letter.
inline constexpr int kEmblemLetteringMargin = 3;

}  // namespace zk::art
