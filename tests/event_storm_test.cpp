// A storm of random player input and time over the game window: pointer
// moves, presses, releases and clicks anywhere (mostly on the buttons) and
// time passing for the ticker and the clock. Whatever the order, the game's
// state must stay one a player could reach: one marked answer per question,
// a question number from 1 to 16, at most one lit rung, and no control with
// a negative size.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/captions.h"
#include "tests/hra_fixture.h"

namespace zk::testing {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr long kEvents = 150'000;  // the sanitizers make every event many times dearer
#else
constexpr long kEvents = 1'000'000;
#endif

// Every control of the form, picture-box children included.
std::vector<const Control*> allControls(const Form& form) {
  std::vector<const Control*> all;
  for (const Control* c : form.controls()) {
    all.push_back(c);
    for (const Control* child : c->children()) all.push_back(child);
  }
  return all;
}

// The storm plays one game after another: each game window lives until it is
// lost, won or closed with End, and a little longer, then a new one opens.
class EventStorm : public ::testing::Test {
 protected:
  RecordingSound sound;
  ScriptedRandom random;
  std::int64_t nowUs = 0;
  std::unique_ptr<HraForm> form;
  std::mt19937_64 rng{20261213};

  void openGame() {
    form = std::make_unique<HraForm>(HraServices{sound, random, [] { return std::string("13.12.2026 10:00:00"); }});
    form->setClock([this] { return nowUs; });
    form->startTimers();
  }

  int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

  void advance(std::int64_t us) {
    const std::int64_t end = nowUs + us;
    for (;;) {
      const std::int64_t next = form->nextDeadline();
      if (next < 0 || next > end || form->unloaded()) break;
      nowUs = next;
      form->runTimers();
    }
    nowUs = end;
  }

  int marks() const {
    int n = 0;
    for (const Control* l : {&form->aa, &form->bb, &form->cc, &form->dd}) n += l->Tag.get() == "ano";
    return n;
  }
  Control& rightImage() {
    if (form->bb.Tag.get() == "ano") return form->b;
    if (form->cc.Tag.get() == "ano") return form->c;
    if (form->dd.Tag.get() == "ano") return form->d;
    return form->a;
  }

  // A point for the next pointer event: inside a button half of the time,
  // often the marked answer (so games get far), else anywhere in or just
  // around the window. End is rare, so games get played first.
  std::pair<int, int> target() {
    const int pick = uniform(0, 999);
    Control* aim = nullptr;
    if (pick < 250) {
      aim = &rightImage();
    } else if (pick < 600) {
      Control* buttons[] = {&form->a,      &form->b,       &form->c,       &form->d,   &form->nvhrpic,
                            &form->napo50, &form->napotel, &form->napopub, &form->log, &form->nvhrpic};
      aim = buttons[uniform(0, 9)];
    } else if (pick < 601) {
      aim = &form->kon;
    }
    if (!aim) return {uniform(-20, 660), uniform(-20, 500)};
    const auto r = aim->pixelRect();
    return {uniform(r.x0, std::max(r.x0, r.x1 - 1)), uniform(r.y0, std::max(r.y0, r.y1 - 1))};
  }

  // One random event; returns what it was, for the failure message.
  std::string step() {
    const int kind = uniform(0, 99);
    auto [x, y] = target();
    std::ostringstream what;
    if (kind < 30) {
      form->pointerMove(x, y);
      what << "move " << x << "," << y;
    } else if (kind < 45) {
      form->pointerDown(x, y);
      what << "press " << x << "," << y;
    } else if (kind < 60) {
      form->pointerUp(x, y);
      what << "release " << x << "," << y;
    } else if (kind < 80) {
      form->pointerMove(x, y);
      form->pointerDown(x, y);
      form->pointerUp(x, y);
      what << "click " << x << "," << y;
    } else {
      // Time passes: mostly a tick or two, sometimes long enough for the
      // clock to tick as well.
      const std::int64_t us = kind < 97 ? uniform(1, 40'000) : uniform(40'000, 1'500'000);
      advance(us);
      what << "advance " << us << " us";
    }
    return what.str();
  }

  // The state a player could reach; an empty string when it holds.
  std::string broken(bool dealt) {
    std::ostringstream why;
    const int m = marks();
    if (m > 1) why << m << " answers marked; ";
    if (dealt && m != 1) why << m << " answers marked after a deal; ";
    const int question = captionNumber(form->otazka);
    if (question < 1 || question > 16) why << "otazka " << form->otazka.Caption.get() << "; ";
    int lit = 0, litRung = 0;
    for (int n = 1; n <= 15; ++n)
      if (form->rungs[std::size_t(n)]->BackStyle.get() == 1) ++lit, litRung = n;
    if (lit > 1) why << lit << " rungs lit; ";
    if (lit == 1 && litRung != question) why << "rung " << litRung << " lit at question " << question << "; ";
    for (const Control* c : allControls(*form))
      if (c->Width.get() < 0 || c->Height.get() < 0)
        why << c->name() << " is " << c->Width.get() << " x " << c->Height.get() << "; ";
    return why.str();
  }
};

TEST_F(EventStorm, TheGameStaysInAReachableStateUnderRandomInput) {
  long games = 0, wins = 0, losses = 0, ended = 0;
  int highest = 1;
  bool dealt = false;
  long afterEnd = -1;  // events since the game was over
  openGame();
  for (long i = 0; i < kEvents; ++i) {
    // The dealer and the friend draw from the storm's own sequence.
    random.last = std::uniform_real_distribution<double>(0.0, 1.0)(rng);
    const std::string what = step();
    if (form->unloaded()) {
      ++ended;
    } else {
      dealt = dealt || !form->nvhrpic.Enabled.get();
      const std::string why = broken(dealt);
      ASSERT_TRUE(why.empty()) << "game " << games << ", event " << i << " (" << what << "): " << why;
      const int question = captionNumber(form->otazka);
      highest = std::max(highest, question);
      const bool lost = form->kontrola.Visible.get() && form->kontrola.Caption.get() == "Prohrál jsi ...";
      if (afterEnd < 0 && (lost || question == 16)) {
        afterEnd = 0;
        ++(lost ? losses : wins);
      }
    }
    // A game over stays under the storm for a while, then a new one opens.
    if (afterEnd >= 0) ++afterEnd;
    if (form->unloaded() || afterEnd > 300) {
      ++games;
      openGame();
      dealt = false;
      afterEnd = -1;
    }
    if (sound.calls.size() > 10'000) sound.calls.clear();
  }
  // The storm must have played, not only wiggled the pointer: games were
  // lost, won and closed, and the marked answers carried some up the ladder.
  EXPECT_GT(games, 100);
  EXPECT_GT(losses, 0);
  EXPECT_GT(ended, 0);
  EXPECT_GE(highest, 10) << "the storm never got past question " << highest << "; it tested too little";
  RecordProperty("games", int(games));
  RecordProperty("wins", int(wins));
  RecordProperty("highest_question", highest);
}

}  // namespace
}  // namespace zk::testing
