// The ticker: every animation of the game window counted in ticks from the
// start positions, the date line, and how the intro hands the lifelines over
// to a game that may already be running or lost.
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/hudba.h"
#include "hra_fixture.h"

namespace zk::testing {
namespace {

// Calls the ticker handler directly, so each call is exactly one tick with no clock or rest check
// involved; n of zero or less runs none.
void tick(HraForm& f, int n) {
  for (int i = 0; i < n; ++i) f.ovld_Timer();
}

// The tests take the label tagged "ano" as the right answer; if none is tagged, the failure is
// recorded and aa is returned so the caller can go on.
Control& markedLabel(HraForm& f) {
  for (Control* l : {&f.aa, &f.bb, &f.cc, &f.dd})
    if (l->Tag.get() == "ano") return *l;
  ADD_FAILURE() << "no answer is marked";
  return f.aa;
}

// Yields a label not tagged "ano" as long as at most one of aa and bb is tagged.
Control& unmarkedLabel(HraForm& f) { return f.aa.Tag.get() == "ano" ? f.bb : f.aa; }

// True only when all three lifeline buttons are on; the lifeline panel counts as running while
// this is false.
bool lifelinesEnabled(const HraForm& f) { return f.napo50.Enabled && f.napotel.Enabled && f.napopub.Enabled; }

// One animation: how it is set going, what shows it still runs, the tick in
// which it ends, checks on the way, the state it ends in, and the values that
// must stay put once it has ended.
struct Timeline {
  // Used as the test name and by PrintTo.
  const char* name;
  // Runs before the first counted tick and may tick on its own; those ticks do not count toward
  // endTick.
  std::function<void(HraForm&)> start;
  // Must hold right after start and after every tick before endTick, and must be false after
  // endTick.
  std::function<bool(const HraForm&)> running;
  int endTick;
  // Pairs of tick number and check, in rising tick order: the loop only looks at the next
  // unreached entry, so one out of order is never run and fails the count.
  std::vector<std::pair<int, std::function<void(const HraForm&)>>> along;
  std::function<void(const HraForm&)> atEnd;
  // Bools such as Visible enter as 0 or 1; these values must not change during 1500 further ticks.
  std::function<std::vector<int>(const HraForm&)> settled;
};

// Lets gtest print a Timeline by name instead of dumping its bytes.
void PrintTo(const Timeline& t, std::ostream* os) { *os << t.name; }

// The intro animations already run on a fresh form, so their start needs no action.
void nothing(HraForm&) {}

// The audience panel is sent up by m questions while it rests, then called down.
Timeline audienceDownAfterRest(const char* name, int m) {
  // A resting panel climbs 40 a tick per question and comes down 40 a tick to 2060, so the way
  // down takes 94 + m ticks; for m = 3 it goes from -1820, reaching 2020 after tick 96 and 2060
  // after tick 97.
  return {name,
          [m](HraForm& f) {
            for (int i = 1; i <= m; ++i) {
              f.hudba().otazky(1);
              tick(f, 1);
              EXPECT_EQ(f.nappub.Top, -1700 - 40 * i) << "one tick takes a resting panel 40 further up";
              // Caption "0" keeps the panel at rest while questions come.
              EXPECT_EQ(f.napub.Caption.get(), "0");
            }
            f.napopub_Click();
          },
          [](const HraForm& f) { return f.napub.Caption.get() == "1"; },
          94 + m,
          {{93 + m, [](const HraForm& f) { EXPECT_EQ(f.nappub.Top, 2020); }}},
          [](const HraForm& f) {
            EXPECT_EQ(f.nappub.Top, 2060);
            EXPECT_TRUE(f.nappub.Visible);
          },
          [](const HraForm& f) { return std::vector<int>{f.nappub.Top}; }};
}

// clang-format off
const Timeline kTimelines[] = {
    {"Emblem", nothing, [](const HraForm& f) { return f.ko.Caption.get() == "ano"; }, 74,
     {{73, [](const HraForm& f) { EXPECT_EQ(f.log.Left, 7775); }}},
     [](const HraForm& f) {
       // Moving 15 twips a tick, the emblem stood at 7775 after tick 73 and so started at 7760 +
       // 74 × 15 = 8870.
       EXPECT_EQ(f.log.Left, 7760);
       EXPECT_EQ(f.log.Top, 6105);
       EXPECT_EQ(f.ko.Caption.get(), "");
     },
     [](const HraForm& f) { return std::vector<int>{f.log.Left, f.log.Top}; }},

    {"Ladder", nothing, [](const HraForm& f) { return f.ko2.Caption.get() == "ano"; }, 100, {},
     [](const HraForm& f) {
       // At 60 twips a tick, 100 ticks end at 0, so the ladder started at -6000.
       EXPECT_EQ(f.penizebar.Top, 0);
       EXPECT_EQ(f.ko2.Caption.get(), "0");
     },
     [](const HraForm& f) { return std::vector<int>{f.penizebar.Left, f.penizebar.Top}; }},

    {"TitleBanner", nothing, [](const HraForm& f) { return f.ko3.Caption.get() == "ano"; }, 80, {},
     [](const HraForm& f) {
       // At 50 twips a tick over 80 ticks, the banner started at -4035.
       EXPECT_EQ(f.log2.Left, -35);
       EXPECT_EQ(f.ko3.Caption.get(), "0");
       EXPECT_EQ(f.ko4.Caption.get(), "ano");
       EXPECT_EQ(f.lognap.Left, -1000) << "the panel starts in the tick the banner ends";
     },
     [](const HraForm& f) { return std::vector<int>{f.log2.Left, f.log2.Top}; }},

    {"LifelinePanel", nothing, [](const HraForm& f) { return !lifelinesEnabled(f); }, 101,
     {{79, [](const HraForm& f) { EXPECT_EQ(f.lognap.Left, -1050); }},
      {80, [](const HraForm& f) { EXPECT_EQ(f.lognap.Left, -1000); }},
      {100,
       [](const HraForm& f) {
         // The panel holds at -1050 until tick 80, then goes 50 a tick: -1000 after tick 80, 0
         // after tick 100, 50 after tick 101, when the buttons come on.
         EXPECT_EQ(f.lognap.Left, 0);
         EXPECT_FALSE(f.napo50.Enabled || f.napotel.Enabled || f.napopub.Enabled);
       }}},
     [](const HraForm& f) {
       EXPECT_EQ(f.lognap.Left, 50);
       EXPECT_EQ(f.ko4.Caption.get(), "");
     },
     [](const HraForm& f) { return std::vector<int>{f.lognap.Left, f.lognap.Top}; }},

    {"RightAnswerMessage",
     [](HraForm& f) {
       f.nvhrpic_Click();
       f.answer(markedLabel(f));
     },
     [](const HraForm& f) { return f.otazef.Caption.get() == "1"; }, 42,
     {{41,
       [](const HraForm& f) {
         // The message shrinks 10 twips a tick from 430: 20 after tick 41; in tick 42 it is put
         // back to 430 and hidden.
         EXPECT_EQ(f.kontrola.Height, 20);
         EXPECT_TRUE(f.kontrola.Visible);
       }}},
     [](const HraForm& f) {
       EXPECT_EQ(f.kontrola.Height, 430);
       EXPECT_FALSE(f.kontrola.Visible) << "\"Dobře ...\" goes once it has shrunk";
     },
     [](const HraForm& f) { return std::vector<int>{f.kontrola.Height, f.kontrola.Visible}; }},

    {"LostMessage",
     [](HraForm& f) {
       f.nvhrpic_Click();
       f.answer(unmarkedLabel(f));
     },
     [](const HraForm& f) { return f.otazef.Caption.get() == "1"; }, 42, {},
     [](const HraForm& f) {
       EXPECT_EQ(f.kontrola.Height, 430);
       // The loss message runs the same 42 ticks as the right-answer one but is left showing.
       EXPECT_TRUE(f.kontrola.Visible) << "\"Prohrál jsi ...\" stays";
       EXPECT_EQ(f.kontrola.Caption.get(), "Prohrál jsi ...");
     },
     [](const HraForm& f) { return std::vector<int>{f.kontrola.Height, f.kontrola.Visible}; }},

    // A loss 20 ticks into "Dobře ..." carries on from 230 twips: 22 ticks more.
    {"LossDuringRightMessage",
     [](HraForm& f) {
       f.nvhrpic_Click();
       f.answer(markedLabel(f));
       tick(f, 20);
       // The loss takes over mid-shrink at 430 - 20 × 10 = 230, and endTick counts only the ticks
       // after this call.
       f.answer(unmarkedLabel(f));
     },
     [](const HraForm& f) { return f.otazef.Caption.get() == "1"; }, 22, {},
     [](const HraForm& f) {
       EXPECT_EQ(f.kontrola.Height, 430);
       EXPECT_TRUE(f.kontrola.Visible);
       EXPECT_EQ(f.kontrola.Caption.get(), "Prohrál jsi ...");
     },
     [](const HraForm& f) { return std::vector<int>{f.kontrola.Height, f.kontrola.Visible}; }},

    audienceDownAfterRest("AudienceDown", 0),
    audienceDownAfterRest("AudienceDownAfterOneQuestionAtRest", 1),
    audienceDownAfterRest("AudienceDownAfterThreeQuestionsAtRest", 3),

    {"AudienceUp",
     [](HraForm& f) {
       f.napopub_Click();
       // 94 ticks bring the panel down first; the question then sends it up 40 a tick, back to
       // -1700 after 94 more.
       tick(f, 94);
       f.hudba().otazky(1);
     },
     [](const HraForm& f) { return f.napub.Caption.get() == "3"; }, 94, {},
     [](const HraForm& f) { EXPECT_EQ(f.nappub.Top, -1700); },
     [](const HraForm& f) { return std::vector<int>{f.nappub.Top}; }},

    {"PhoneBubble",
     [](HraForm& f) {
       f.nvhrpic_Click();
       tick(f, 1);
       EXPECT_EQ(f.telefon.Width, 5) << "the first question's shrink";
       EXPECT_EQ(f.telefon.Caption.get(), "");
       EXPECT_EQ(f.telefon.Tag.get(), "");
       // Questions asked while the bubble is closed must leave it closed.
       for (int level = 2; level <= 3; ++level) {  // questions while the bubble is closed
         f.hudba().otazky(level);
         tick(f, 1);
         EXPECT_EQ(f.telefon.Width, 5) << "a closed bubble rests at 5 twips";
         EXPECT_EQ(f.telefon.Tag.get(), "");
       }
       f.napotel_Click();
     },
     [](const HraForm& f) { return f.telefon.Visible.get(); }, 1174,
     {{588,
       [](const HraForm& f) {
         EXPECT_EQ(f.telefon.Width, 5885);
         EXPECT_EQ(f.telefon.Tag.get(), "zvet");
       }},
      {589,
       [](const HraForm& f) {
         // Growing 10 a tick from 5, it is 5 + 589 × 10 = 5895 in tick 589 and turns to shrinking
         // in that same tick; 585 ticks later, at tick 1174, it is 35 and hidden.
         EXPECT_EQ(f.telefon.Width, 5885) << "it reaches 5895 and loses its first 10 in the same tick";
         EXPECT_EQ(f.telefon.Tag.get(), "zmen");
       }}},
     [](const HraForm& f) {
       EXPECT_EQ(f.telefon.Width, 35);
       EXPECT_EQ(f.telefon.Tag.get(), "");
       EXPECT_EQ(f.telefon.Caption.get(), "");
     },
     [](const HraForm& f) { return std::vector<int>{f.telefon.Left, f.telefon.Width, f.telefon.Visible}; }},

    {"WinPicture",
     [](HraForm& f) {
       f.nvhrpic_Click();
       // Fifteen right answers bring the game to question 16, which sets the win picture going.
       for (int q = 1; q <= 15; ++q) f.answer(markedLabel(f));
       EXPECT_EQ(f.otazka.Caption.get(), "16");
     },
     [](const HraForm& f) { return f.vyhra2.Caption.get() == "1"; }, 216,
     {{215, [](const HraForm& f) { EXPECT_EQ(f.vyhra.Width, 6000); }}},
     [](const HraForm& f) {
       // The picture grows 15 a tick in each direction: 2775 + 215 × 15 = 6000 after tick 215.
       EXPECT_EQ(f.vyhra.Width, 2775 + 216 * 15);
       EXPECT_EQ(f.vyhra.Height, 855 + 216 * 15);
       EXPECT_EQ(f.vyhra.Left, 1920);
       EXPECT_EQ(f.vyhra.Top, 960);
       EXPECT_TRUE(f.vyhra.Visible);
     },
     [](const HraForm& f) {
       return std::vector<int>{f.vyhra.Left, f.vyhra.Top, f.vyhra.Width, f.vyhra.Height, f.vyhra.Visible};
     }},
};
// clang-format on

class TickerTimeline : public HraFixture, public ::testing::WithParamInterface<Timeline> {};

TEST_P(TickerTimeline, RunsItsTicksEndsAndStays) {
  const Timeline& t = GetParam();
  t.start(form);
  ASSERT_TRUE(t.running(form)) << "the animation did not start";
  std::size_t next = 0;
  // Ticks are counted from 1, so n is the tick just run when the checks on the way are matched.
  for (int n = 1; n <= t.endTick; ++n) {
    form.ovld_Timer();
    SCOPED_TRACE("after tick " + std::to_string(n));
    if (n < t.endTick) {
      ASSERT_TRUE(t.running(form)) << "ended early";
    }
    if (next < t.along.size() && t.along[next].first == n) t.along[next++].second(form);
  }
  EXPECT_EQ(next, t.along.size()) << "a check on the way was never reached";
  EXPECT_FALSE(t.running(form)) << "still running after its last tick";
  t.atEnd(form);

  const std::vector<int> settled = t.settled(form);
  // The fixture's own ticks, run after the end to show the animation neither restarts nor drifts.
  ticks(1500);
  EXPECT_FALSE(t.running(form)) << "started again by itself";
  EXPECT_EQ(t.settled(form), settled) << "moved after its end";
}

INSTANTIATE_TEST_SUITE_P(FromStartPositions, TickerTimeline, ::testing::ValuesIn(kTimelines),
                         [](const ::testing::TestParamInfo<Timeline>& info) { return std::string(info.param.name); });

class Ticker : public HraFixture {};

TEST_F(Ticker, WritesTheServicesDateTextEveryTick) {
  int calls = 0;
  // The counter goes up once per call, so the captions show the service is called exactly once per
  // tick and not before the first.
  form.services().dateTimeText = [&calls] { return "13.12.2026 10:00:0" + std::to_string(++calls); };
  EXPECT_EQ(form.datcas.Caption.get(), "");
  ticks(1);
  EXPECT_EQ(form.datcas.Caption.get(), "13.12.2026 10:00:01");
  ticks(2);
  EXPECT_EQ(form.datcas.Caption.get(), "13.12.2026 10:00:03");
}

// New game during the intro, with the game still in play or already lost:
// either way the lifeline buttons come on only when the panel has slid in.
struct IntroCase {
  const char* name;
  bool loseAtOnce;
};

void PrintTo(const IntroCase& c, std::ostream* os) { *os << c.name; }

class GameDuringIntro : public HraFixture, public ::testing::WithParamInterface<IntroCase> {};

TEST_P(GameDuringIntro, LifelinesComeOnInTick101) {
  ticks(30);
  const int logLeft = form.log.Left, ladderTop = form.penizebar.Top, bannerLeft = form.log2.Left;
  click(form.nvhrpic);
  ASSERT_FALSE(form.nvhrpic.Enabled) << "New game did not start";
  ASSERT_NE(form.otaz.Caption.get(), "");
  EXPECT_TRUE(form.castimer.Enabled);
  if (GetParam().loseAtOnce) {
    click(wrongImage());
    ASSERT_EQ(form.kontrola.Caption.get(), "Prohrál jsi ...");
  }
  for (Control* image : {&form.a, &form.b, &form.c, &form.d})
    EXPECT_EQ(image->Enabled.get(), !GetParam().loseAtOnce) << image->name();

  ticks(1);
  // One tick later each intro piece has moved by its own step, with the game running on top.
  EXPECT_EQ(form.log.Left, logLeft - 15) << "the intro goes on under the game";
  EXPECT_EQ(form.penizebar.Top, ladderTop + 60);
  EXPECT_EQ(form.log2.Left, bannerLeft + 50);

  // 30 + 1 + 69 ticks: this is tick 100.
  ticks(69);  // tick 100
  EXPECT_FALSE(form.napo50.Enabled || form.napotel.Enabled || form.napopub.Enabled);
  auto answers = [this] {
    return form.aa.Caption.get() + "|" + form.bb.Caption.get() + "|" + form.cc.Caption.get() + "|" +
           form.dd.Caption.get();
  };
  const std::string before = answers();
  // The buttons are still off, so the click must leave all four answers as they were.
  click(form.napo50);  // a disabled button takes no click: 50:50 blanks nothing
  EXPECT_EQ(answers(), before);

  // Tick 101 turns the lifelines on whether the game is in play or already lost.
  ticks(1);  // tick 101
  EXPECT_TRUE(lifelinesEnabled(form));
  for (Control* image : {&form.a, &form.b, &form.c, &form.d})
    EXPECT_EQ(image->Enabled.get(), !GetParam().loseAtOnce) << "the intro leaves the answers alone";
}

// The two cases differ only in whether a wrong answer is given right after New game.
INSTANTIATE_TEST_SUITE_P(NewGame, GameDuringIntro,
                         ::testing::Values(IntroCase{"InPlay", false}, IntroCase{"LostBeforeTick101", true}),
                         [](const ::testing::TestParamInfo<IntroCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zk::testing
