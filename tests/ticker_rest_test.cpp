// The ticker at rest: when no branch has work, a tick could change nothing
// but the date and time, so the program sleeps until that text turns over;
// the ticks it skips would have changed nothing, and an animation started
// meanwhile begins on the ticker's own grid within one period.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/hudba.h"
#include "hra_fixture.h"

namespace zk::testing {
namespace {

// Everything a tick could touch, of every control, picture-box children included.
using Snapshot = std::vector<std::tuple<int, int, int, int, bool, bool, std::string, std::string>>;

Snapshot snapshot(const HraForm& f) {
  Snapshot s;
  auto one = [&s](const Control* c) {
    s.emplace_back(c->Left, c->Top, c->Width, c->Height, c->Visible, c->Enabled, c->Caption, c->Tag);
  };
  for (const Control* c : f.controls()) {
    one(c);
    for (const Control* child : c->children()) one(child);
  }
  return s;
}

// One trigger set going, on a window past its intro.
struct Trigger {
  const char* name;
  void (*set)(HraForm&);
};

class TickerRest : public StartedGameFixture {};

TEST_F(TickerRest, EveryBranchTriggerCountsAsWork) {
  EXPECT_TRUE(form.ovldAnimating()) << "the intro is work";
  ticks(101);
  form.ovld_Timer();
  EXPECT_FALSE(form.ovldAnimating()) << "after the intro nothing moves";
  const Trigger triggers[] = {
      {"ko", [](HraForm& f) { f.ko.Caption = "ano"; }},
      {"ko2", [](HraForm& f) { f.ko2.Caption = "ano"; }},
      {"ko3", [](HraForm& f) { f.ko3.Caption = "ano"; }},
      {"ko4", [](HraForm& f) { f.ko4.Caption = "ano"; }},
      {"otazef", [](HraForm& f) { f.otazef.Caption = "1"; }},
      {"napub down", [](HraForm& f) { f.napub.Caption = "1"; }},
      {"napub up", [](HraForm& f) { f.napub.Caption = "3"; }},
      {"phone grows", [](HraForm& f) { f.telefon.Tag = "zvet"; }},
      {"phone shrinks", [](HraForm& f) { f.telefon.Tag = "zmen"; }},
      {"win picture", [](HraForm& f) { f.vyhra2.Caption = "1"; }},
  };
  for (const Trigger& t : triggers) {
    const Snapshot before = snapshot(form);
    t.set(form);
    EXPECT_TRUE(form.ovldAnimating()) << t.name;
    // Back to rest for the next case: the values the ticker writes back.
    form.ko.Caption = "";
    form.ko2.Caption = "0";
    form.ko3.Caption = "0";
    form.ko4.Caption = "";
    form.otazef.Caption = "0";
    form.napub.Caption = "0";
    form.telefon.Tag = "";
    form.vyhra2.Caption = "0";
    EXPECT_FALSE(form.ovldAnimating()) << t.name;
    EXPECT_EQ(snapshot(form), before) << t.name;
  }
}

// A whole game with every animation, ticked one by one: whenever the ticker
// says it rests, the tick it would skip changes nothing at all.
TEST_F(TickerRest, ATickAtRestChangesNothing) {
  int restingTicks = 0, workingTicks = 0;
  auto run = [&](int n) {
    for (int i = 0; i < n; ++i) {
      if (form.ovldAnimating()) {
        ++workingTicks;
        form.ovld_Timer();
        continue;
      }
      ++restingTicks;
      const Snapshot before = snapshot(form);
      form.ovld_Timer();
      ASSERT_EQ(snapshot(form), before) << "a resting tick changed something";
    }
  };
  run(150);
  startGame('A');
  run(100);
  form.napopub_Click();
  run(150);
  form.napotel_Click();
  run(1300);
  form.napo50_Click();
  run(60);
  click(form.a);  // right: the next question, the panel goes up
  run(200);
  click(wrongImage());
  run(200);
  EXPECT_GT(restingTicks, 500);
  EXPECT_GT(workingTicks, 1500);
}

// The real timing, on a fake clock: the ticker runs every period during the
// intro, then wakes only once a second for the date and time, and an
// animation started between two of those wakes begins on the grid.
TEST(TickerSleep, WakesOncePerSecondAtRestAndStartsAnimationsOnTheGrid) {
  RecordingSound sound;
  ScriptedRandom random;
  std::int64_t nowUs = 0;
  HraForm form{HraServices{sound, random, [&nowUs] { return "10:00:" + std::to_string(nowUs / 1'000'000); }, nullptr,
                           [&nowUs] { return 1'000'000 - nowUs % 1'000'000; }}};
  form.setClock([&nowUs] { return nowUs; });
  std::vector<std::int64_t> ticks;
  form.ovld.Timer = [&] {
    ticks.push_back(nowUs);
    form.ovld_Timer();
  };
  form.startTimers();
  const std::int64_t p = kMinTimerPeriodUs;
  auto advanceTo = [&](std::int64_t end) {
    for (;;) {
      const std::int64_t next = form.nextDeadline();
      if (next < 0 || next > end) break;
      nowUs = next;
      form.runTimers();
    }
    nowUs = end;
  };

  // The intro: every period, exactly as before; the lifelines come on in tick 101.
  advanceTo(101 * p);
  ASSERT_EQ(ticks.size(), 101u);
  EXPECT_TRUE(form.napo50.Enabled);
  for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_EQ(ticks[i], std::int64_t(i + 1) * p);

  // At rest: one tick a second, on the first period of each new second, and
  // the date and time written by it.
  ticks.clear();
  advanceTo(5'510'000);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{2 * 64 * p, 3 * 64 * p, 4 * 64 * p, 5 * 64 * p}));
  EXPECT_EQ(form.datcas.Caption.get(), "10:00:5");
  EXPECT_EQ(form.nextDeadline(), 6 * 64 * p);

  // New game at 5.51 s sends the audience panel up and shrinks the phone
  // bubble: the ticker takes up its work at the next period of its grid.
  ticks.clear();
  form.runTimers();  // the loop runs what fell due before the input
  EXPECT_TRUE(ticks.empty());
  form.nvhrpic.Click();
  ASSERT_TRUE(form.ovldAnimating());
  const std::int64_t next = form.nextDeadline();
  EXPECT_EQ(next % p, 0) << "on the grid";
  EXPECT_GT(next, nowUs);
  EXPECT_LE(next - nowUs, p) << "within one period";
  advanceTo(next);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{next}));
}

}  // namespace
}  // namespace zk::testing
