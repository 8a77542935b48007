// The pixel of each pointer picture that does the pointing.
#pragma once

namespace zk {

// Tip of the arrow pointer ("sipka").
inline constexpr int kArrowHotX = 20;
inline constexpr int kArrowHotY = 17;

// Tip of the index finger of the hand pointer ("ruka").
inline constexpr int kHandHotX = 4;
inline constexpr int kHandHotY = 3;

}  // namespace zk
