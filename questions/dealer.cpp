#include "questions/dealer.h"

namespace zk {

Dealer::Dealer(DealTargets targets, RandomSource& random, const Bank& bank)
    : targets_(targets), random_(random), bank_(bank) {}

void Dealer::tagy() {
  targets_.aa.Tag = "";
  targets_.bb.Tag = "";
  targets_.cc.Tag = "";
  targets_.dd.Tag = "";
  targets_.napub.Caption = "3";
  targets_.telefon.Tag = "zmen";
}

void Dealer::otazky(int level) {
  const auto& questions = bank_.level(level);  // throws for a level outside 1..15
  tagy();
  random_.reseedFromClock();
  const double r = random_.draw();
  const int size = kLevelSizes[level];
  // A draw below 1 keeps n within 1..size; the bounds guard a source that strays.
  const double pick = size * r + 1;
  const int n = pick >= size ? size : pick >= 1 ? static_cast<int>(pick) : 1;
  const Question& q = questions[n - 1];

  targets_.otaz.Caption = q.text;
  Control* labels[] = {&targets_.aa, &targets_.bb, &targets_.cc, &targets_.dd};
  for (int i = 0; i < 4; ++i) labels[i]->Caption = q.answers[i];
  labels[q.correct - 'A']->Tag = "ano";
}

}  // namespace zk
