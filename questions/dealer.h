#pragma once
// Deals the question of a level into the game window: the question and its
// four answers go into the labels' captions, and the correct answer's label
// gets the Tag "ano". The window's labels come in as references, so the
// dealer needs nothing from the game itself.
#include "platform/toolkit/control.h"
#include "questions/bank.h"
#include "questions/random_source.h"

namespace zk {

struct DealTargets {
  Control& otaz;  // the question
  Control& aa;    // answers A..D; Tag "ano" marks the correct one
  Control& bb;
  Control& cc;
  Control& dd;
  Control& napub;    // the audience panel's trigger: "3" sends the panel up out of sight
  Control& telefon;  // the phone bubble: Tag "zmen" shrinks it away and clears its words
};

class Dealer {
 public:
  Dealer(DealTargets targets, RandomSource& random, const Bank& bank = builtinBank());

  // Clears the answer marks and retracts whatever a lifeline showed for the
  // last question: the audience panel goes up, the phone bubble shrinks.
  void tagy();
  // Picks one question of the level (1..15) at random and shows it. New
  // game asks for the first level by otazky1, each right answer for the
  // next level by its number.
  void otazky(int level);
  void otazky1() { otazky(1); }

 private:
  DealTargets targets_;
  RandomSource& random_;
  const Bank& bank_;
};

}  // namespace zk
