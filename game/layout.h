#pragma once
// Places on the game window that more than one part of the program relies
// on, in twips (15 to the pixel): the window lays its controls out at them,
// the pointer feedback and the game flow move controls to and from them, the
// ticker slides pieces in to them, and the artwork (game/art) draws the
// background and the pictures to fit them. A place changed here moves
// everything that belongs there, the artwork included.
#include "platform/toolkit/twips.h"

namespace zk::layout {

struct Place {
  int left, top;
};
struct Box {
  int left, top, width, height;
};

inline constexpr int kWindowWidth = 9600;
inline constexpr int kWindowHeight = 7200;

// ---- the answers, A to D ------------------------------------------------------
// The answer image takes the pointer and lies over the dark plate of the
// background; lit, it shows the plate's lit picture. The answer's text lies
// on the plate and moves with the feedback (by steps of less than a pixel).
struct Answer {
  Box image;            // at rest
  int pressedTop;       // the image while its button is held down
  Place text;           // at rest, also while the button is held down
  int textLitTop;       // while the pointer lights the plate
  int textReleasedTop;  // once the button is let go over it
};
inline constexpr Answer kAnswers[4] = {
    {{2490, 5930, 1530, 315}, 5940, {2910, 6000}, 5990, 6000},
    {{5430, 5940, 1530, 315}, 5950, {5850, 6010}, 6000, 6000},
    {{3050, 6360, 1530, 315}, 6370, {3470, 6440}, 6420, 6440},
    {{4870, 6360, 1530, 315}, 6370, {5290, 6440}, 6420, 6440},
};

// The answer's plate in the background: where its image lies at rest, on
// whole pixels, so that a picture laid there (the right answer after a
// loss) covers the dark plate exactly.
constexpr Box plateOf(const Answer& answer) {
  const auto whole = [](int twips) { return twipsToPixels(twips) * kTwipsPerPixel; };
  return {whole(answer.image.left), whole(answer.image.top), answer.image.width, answer.image.height};
}

// ---- the lifelines -----------------------------------------------------------
// The buttons 50:50, phone and audience, over the ovals of the lifeline
// column once it has slid in; a pressed one sinks right and down.
inline constexpr Box kLifelineButtons[3] = {
    {40, 370, 1035, 435},
    {40, 970, 1035, 435},
    {40, 1570, 1035, 435},
};
inline constexpr int kLifelineSink = 20;

// ---- New game and End, at the foot of the window -----------------------------
inline constexpr Box kNewGame{120, 6960, 1005, 180};
inline constexpr Box kEnd{1680, 6960, 675, 180};
inline constexpr int kLetteringSink = 10;

inline constexpr Box kCaption{4560, 6960, 2745, 180};  // the game's name, right of End

// ---- what the intro slides in --------------------------------------------------
// Each piece starts out of sight, moves by its step on every tick of the
// ticker and stops at the first place past its stop line.
struct Slide {
  Box start;
  int step;  // twips a tick, along the direction it moves
  int stop;  // the stop line the moving edge must reach
};

// The prize ladder comes down until its top reaches the window's.
inline constexpr Slide kLadder{{7020, -6000, 2580, 5115}, 60, 0};
// The title banner comes in from the left.
inline constexpr Slide kBanner{{-4035, 15, 3870, 255}, 50, -50};
// The lifeline column follows it.
inline constexpr Slide kLifelineColumn{{-1050, 380, 1035, 1635}, 50, 50};

// Where a piece that moves forward by `step` from `start` first reaches `stop`.
constexpr int slideEnd(int start, int step, int stop) {
  return start >= stop ? start : start + (stop - start + step - 1) / step * step;
}

// The emblem comes in from the bottom right corner, up and left by its step,
// and stops once its left edge reaches kStopLeft or its top kStopTop; at the
// top stop line it steps back down by one step.
struct EmblemSlide {
  Box start;
  int step;
  int stopLeft, stopTop;
};
inline constexpr EmblemSlide kEmblem{{8870, 7200, 1830, 1095}, 15, 7770, 6100};

// One tick of the emblem's slide; true once it has come to rest.
constexpr bool slideEmblem(Place& at) {
  at.left -= kEmblem.step;
  at.top -= kEmblem.step;
  bool arrived = at.left <= kEmblem.stopLeft;
  if (at.top <= kEmblem.stopTop) {
    arrived = true;
    at.top += kEmblem.step;
  }
  return arrived;
}

// Where the emblem rests once the intro is over.
constexpr Place emblemAtRest() {
  Place at{kEmblem.start.left, kEmblem.start.top};
  while (!slideEmblem(at)) {}
  return at;
}

// ---- the prize ladder's rungs --------------------------------------------------
// Each rung's amount label within the ladder panel, rung 1 first: longer
// amounts start further left. Lit, a label fills its row from its left edge
// to the panel's right edge, so the artwork starts each row there.
inline constexpr Place kRungs[15] = {
    {1920, 4200}, {1920, 4015}, {1920, 3840}, {1920, 3660}, {1820, 3480}, {1820, 3300}, {1820, 3120}, {1820, 2940},
    {1710, 2760}, {1710, 2580}, {1710, 2400}, {1550, 2220}, {1550, 2040}, {1550, 1860}, {1440, 1680},
};

// ---- the win plaque ------------------------------------------------------------
// It appears at its start and grows right and down by its step each way on
// every tick until it is wider than its limit; the artwork draws it for the
// size it ends at, left of the ladder, which lies over it.
struct Growth {
  Box start;
  int step;
  int widerThan;
};
inline constexpr Growth kPlaque{{1920, 960, 2775, 855}, 15, 6000};

constexpr Box grownPlaque() {
  Box box = kPlaque.start;
  do {
    box.width += kPlaque.step;
    box.height += kPlaque.step;
  } while (box.width <= kPlaque.widerThan);
  return box;
}

// ---- the pointers ------------------------------------------------------------
// The pixel of each pointer's 32 × 32 picture that does the pointing.
inline constexpr Place kArrowTip{20, 17};  // "sipka"
inline constexpr Place kFingerTip{4, 3};   // "ruka"

}  // namespace zk::layout
