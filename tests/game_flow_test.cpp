// The life of one game: New game, right and wrong answers, the prize ladder,
// the sounds and music of each moment, the clock, and the win.
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "game/hudba.h"
#include "hra_fixture.h"
#include "questions/bank.h"

namespace zk::testing {
namespace {

constexpr std::int64_t kSecond = 1'000'000;

class GameFlow : public HraFixture {
 protected:
  bool lifelinesEnabled() const { return form.napo50.Enabled && form.napotel.Enabled && form.napopub.Enabled; }
  bool anyLifelineEnabled() const { return form.napo50.Enabled || form.napotel.Enabled || form.napopub.Enabled; }
  bool answersEnabled() const { return form.a.Enabled && form.b.Enabled && form.c.Enabled && form.d.Enabled; }
  bool anyAnswerEnabled() const { return form.a.Enabled || form.b.Enabled || form.c.Enabled || form.d.Enabled; }
  long count(const std::string& call) const { return std::count(sound.calls.begin(), sound.calls.end(), call); }
  bool lost() const { return form.kontrola.Visible && form.kontrola.Caption.get() == "Prohrál jsi ..."; }
};

// ---- the prize ladder ----------------------------------------------------------

// A rung's colours before the game touches it: milestones in their own colour.
Color startForeColor(int rung) { return rung % 5 == 0 ? colour::midBlue : colour::lightBlue; }

struct LadderStep {
  int otazka;      // the question reached
  int left;        // the rung left behind
  Color leftFore;  // its text colour from then on
  int reached;     // the rung highlighted now, 0 for none
  bool applause;
};

constexpr LadderStep kLadder[] = {
    {2, 1, colour::deepBlue, 2, false},    {3, 2, colour::deepBlue, 3, false},    {4, 3, colour::deepBlue, 4, false},
    {5, 4, colour::deepBlue, 5, false},    {6, 5, colour::lightBlue, 6, true},    {7, 6, colour::deepBlue, 7, false},
    {8, 7, colour::deepBlue, 8, false},    {9, 8, colour::deepBlue, 9, false},    {10, 9, colour::deepBlue, 10, false},
    {11, 10, colour::lightBlue, 11, true}, {12, 11, colour::deepBlue, 12, false}, {13, 12, colour::deepBlue, 13, false},
    {14, 13, colour::deepBlue, 14, false}, {15, 14, colour::deepBlue, 15, false}, {16, 15, colour::deepBlue, 0, false},
};

TEST_F(GameFlow, EveryRightAnswerMovesTheLadderDealsItsLevelAndWinsAtSixteen) {
  random.last = 0.999;  // every level deals its last question
  ticks(101);           // the lifelines are in
  click(form.nvhrpic);
  ASSERT_EQ(form.otaz.Caption.get(), builtinBank().level(1).back().text);

  for (const LadderStep& step : kLadder) {
    SCOPED_TRACE("otazka " + std::to_string(step.otazka));
    sound.calls.clear();
    click(rightImage());
    ASSERT_EQ(form.otazka.Caption.get(), std::to_string(step.otazka));

    const Control& left = *form.rungs[std::size_t(step.left)];
    EXPECT_EQ(left.BackStyle, 0);
    EXPECT_EQ(left.ForeColor, step.leftFore);
    int highlighted = 0;
    for (int r = 1; r <= 15; ++r) {
      const Control& rung = *form.rungs[std::size_t(r)];
      SCOPED_TRACE("rung " + std::to_string(r));
      highlighted += rung.BackStyle == 1;
      if (r == step.reached) {
        EXPECT_EQ(rung.BackStyle, 1);
        EXPECT_EQ(rung.BackColor, colour::brightBlue);
        EXPECT_EQ(rung.ForeColor, colour::deepBlue);
      } else if (r > step.left) {
        EXPECT_EQ(rung.BackStyle, 0);
        EXPECT_EQ(rung.ForeColor, startForeColor(r)) << "a rung not yet reached keeps its colour";
      } else {
        EXPECT_EQ(rung.ForeColor, r == 5 || r == 10 ? colour::lightBlue : colour::deepBlue);
      }
    }
    EXPECT_EQ(highlighted, step.reached ? 1 : 0);

    std::vector<std::string> want{"wave async data/dobre.wav"};
    if (step.applause) want.push_back("wave async data/potlesk.wav");
    if (step.otazka == 16) want.push_back("wave sync data/potlesk.wav");
    EXPECT_EQ(sound.calls, want);

    EXPECT_EQ(form.cas.Caption.get(), "59");
    EXPECT_EQ(form.kontrola.Caption.get(), "Dobře ...");
    EXPECT_TRUE(form.kontrola.Visible);
    EXPECT_EQ(form.otazef.Caption.get(), "1");
    if (step.otazka <= 15) {
      EXPECT_EQ(form.otaz.Caption.get(), builtinBank().level(step.otazka).back().text);
      EXPECT_EQ(marks(), 1);
      EXPECT_TRUE(answersEnabled());
      EXPECT_FALSE(form.vyhra.Visible);
    }
  }

  // Won: the level-15 question stays, the picture grows, and the game is over:
  // no answer or lifeline takes a click and the clock never runs out.
  EXPECT_EQ(form.otaz.Caption.get(), builtinBank().level(15).back().text);
  EXPECT_TRUE(form.vyhra.Visible);
  EXPECT_EQ(form.vyhra2.Caption.get(), "1");
  EXPECT_FALSE(anyAnswerEnabled());
  EXPECT_FALSE(anyLifelineEnabled());
  EXPECT_FALSE(form.castimer.Enabled);
  sound.calls.clear();
  click(rightImage());
  advance(120 * kSecond);
  EXPECT_EQ(form.otazka.Caption.get(), "16");
  EXPECT_EQ(sound.calls, std::vector<std::string>{});
  EXPECT_FALSE(lost());
}

// ---- sounds and music ------------------------------------------------------------

// Records like RecordingSound and marks each wave that began while the win
// picture was already showing.
class WinWatchingSound : public RecordingSound {
 public:
  const HraForm* form = nullptr;
  bool PlayWave(const std::string& path, bool async) override {
    RecordingSound::PlayWave(path, async);
    if (form && form->vyhra.Visible) calls.back() += " (win picture showing)";
    return true;
  }
};

struct MusicCase {
  const char* name;
  const char* hrat;
};

void PrintTo(const MusicCase& c, std::ostream* os) { *os << c.name; }

class SoundsOfAGame : public ::testing::TestWithParam<MusicCase> {};

TEST_P(SoundsOfAGame, EachMomentPlaysItsSoundsInOrder) {
  WinWatchingSound sound;
  ScriptedRandom random;
  HraForm form{HraServices{sound, random, [] { return std::string(); }, nullptr}};
  form.setClock([] { return std::int64_t{0}; });
  sound.form = &form;
  const bool music = std::string(GetParam().hrat) == "ano";
  form.hrat.Caption = GetParam().hrat;

  EXPECT_FALSE(form.hudbaCreated()) << "nothing needs the question bank or the music before New game";
  form.nvhrpic_Click();
  EXPECT_TRUE(form.hudbaCreated());
  for (int q = 1; q <= 15; ++q) {
    for (Control* label : {&form.aa, &form.bb, &form.cc, &form.dd})
      if (label->Tag.get() == "ano") {
        form.answer(*label);
        break;
      }
  }
  ASSERT_EQ(form.otazka.Caption.get(), "16");
  EXPECT_TRUE(form.vyhra.Visible);

  std::vector<std::string> want;
  auto play = [&want, music](const char* file) {
    if (music) want.push_back(std::string("music ") + file);
  };
  want.push_back("wave async data/potlesk.wav");
  play("data/hudba.mp3");
  for (int reached = 2; reached <= 16; ++reached) {
    want.push_back("wave async data/dobre.wav");
    play("data/hudba.mp3");
    if (reached == 6 || reached == 11) want.push_back("wave async data/potlesk.wav");
  }
  play("data/uvod.mp3");
  want.push_back("wave sync data/potlesk.wav");  // and only then the win picture
  EXPECT_EQ(sound.calls, want);
}

INSTANTIATE_TEST_SUITE_P(Music, SoundsOfAGame,
                         ::testing::Values(MusicCase{"On", "ano"}, MusicCase{"Off", ""}, MusicCase{"OtherWord", "ANO"}),
                         [](const ::testing::TestParamInfo<MusicCase>& info) { return std::string(info.param.name); });

// ---- New game, wrong answers, foreign marks --------------------------------------

TEST_F(GameFlow, NewGameWorksOnce) {
  click(form.nvhrpic);
  ASSERT_FALSE(form.nvhrpic.Enabled);
  EXPECT_TRUE(answersEnabled());
  EXPECT_TRUE(form.castimer.Enabled);
  EXPECT_TRUE(form.cas.Visible && form.cas2.Visible);
  EXPECT_EQ(form.cas.Caption.get() + form.cas2.Caption.get(), "5959");
  EXPECT_EQ(marks(), 1);
  const int deals = random.reseeds;
  const auto calls = sound.calls;

  click(form.nvhrpic);
  EXPECT_EQ(random.reseeds, deals) << "a second New game dealt again";
  EXPECT_EQ(sound.calls, calls);
  EXPECT_EQ(form.otazka.Caption.get(), "1");
}

class WrongAnswer : public GameFlow, public ::testing::WithParamInterface<int> {};

TEST_P(WrongAnswer, LosesAtOnceAndStopsEverything) {
  const int question = GetParam();
  ticks(101);
  click(form.nvhrpic);
  for (int q = 1; q < question; ++q) click(rightImage());
  ASSERT_EQ(form.otazka.Caption.get(), std::to_string(question));
  ASSERT_TRUE(lifelinesEnabled());

  sound.calls.clear();
  click(wrongImage());
  EXPECT_EQ(sound.calls, std::vector<std::string>{"wave async data/spatne.wav"});
  EXPECT_TRUE(lost());
  EXPECT_EQ(form.otazef.Caption.get(), "1");
  EXPECT_EQ(form.otazka.Caption.get(), std::to_string(question));
  EXPECT_FALSE(anyAnswerEnabled());
  EXPECT_FALSE(anyLifelineEnabled());
  EXPECT_FALSE(form.castimer.Enabled);

  // Nothing more happens: no click is taken and the clock never sounds again.
  click(rightImage());
  click(form.napotel);
  EXPECT_NE(form.telefon.Tag.get(), "zvet") << "a lifeline of a lost game was used";
  advance(120 * kSecond);
  EXPECT_EQ(sound.calls, std::vector<std::string>{"wave async data/spatne.wav"});
  EXPECT_EQ(form.otazka.Caption.get(), std::to_string(question));
  EXPECT_TRUE(lost());
}

INSTANTIATE_TEST_SUITE_P(AtQuestion, WrongAnswer, ::testing::Values(1, 8, 15));

TEST_F(GameFlow, AMarkThatIsNeitherEmptyNorAnoMakesTheClickDoNothing) {
  click(form.nvhrpic);
  Control& image = rightImage();
  Control& label = form.aa.Tag.get() == "ano"   ? form.aa
                   : form.bb.Tag.get() == "ano" ? form.bb
                   : form.cc.Tag.get() == "ano" ? form.cc
                                                : form.dd;
  const auto calls = sound.calls;
  for (const char* tag : {"ANO", "ano ", " ", "ne", "1"}) {
    SCOPED_TRACE(std::string("Tag \"") + tag + "\"");
    label.Tag = tag;
    click(image);
    EXPECT_EQ(form.otazka.Caption.get(), "1");
    EXPECT_EQ(sound.calls, calls);
    EXPECT_FALSE(form.kontrola.Visible);
    EXPECT_TRUE(answersEnabled());
  }
}

// ---- the clock --------------------------------------------------------------------

TEST_F(GameFlow, TheFirstQuestionHas59SecondsAndTimeUpLeavesUnusedLifelines) {
  advance(2 * kSecond);  // the intro is over
  ASSERT_TRUE(lifelinesEnabled());
  click(form.nvhrpic);
  click(form.napo50);  // one lifeline used
  ASSERT_FALSE(form.napo50.Enabled);

  advance(kSecond - 1);
  EXPECT_EQ(form.cas.Caption.get(), "59");
  advance(1);
  EXPECT_EQ(form.cas.Caption.get(), "58");
  EXPECT_EQ(form.cas2.Caption.get(), "58");
  advance(58 * kSecond - 1);
  EXPECT_EQ(form.cas.Caption.get(), "1");
  EXPECT_FALSE(form.kontrola.Visible);
  EXPECT_EQ(count("wave async data/spatne.wav"), 0);

  advance(1);  // 59 seconds after New game
  EXPECT_EQ(form.cas.Caption.get(), "0");
  EXPECT_EQ(form.cas2.Caption.get(), "0");
  EXPECT_TRUE(lost());
  EXPECT_EQ(form.otazef.Caption.get(), "1");
  EXPECT_EQ(sound.calls.back(), "wave async data/spatne.wav");
  EXPECT_FALSE(form.castimer.Enabled);
  EXPECT_FALSE(anyAnswerEnabled());
  EXPECT_FALSE(form.napo50.Enabled);
  EXPECT_TRUE(form.napotel.Enabled && form.napopub.Enabled) << "time up takes no lifeline away";

  click(form.napotel);  // still usable on the question left on screen
  EXPECT_EQ(form.telefon.Tag.get(), "zvet");
  advance(120 * kSecond);
  EXPECT_EQ(form.cas.Caption.get(), "0");
  EXPECT_EQ(count("wave async data/spatne.wav"), 1);
}

// After a right answer the clock keeps the rhythm that began at New game: it
// runs out on that second grid, so the next question has more than 58 and at
// most 59 seconds. A clock restarted by the answer would run a full 59 from it.
class ClockAfterRightAnswer : public GameFlow, public ::testing::WithParamInterface<std::int64_t> {};

TEST_P(ClockAfterRightAnswer, RunsOutOnTheRhythmOfNewGame) {
  const std::int64_t newGameAt = nowUs;
  click(form.nvhrpic);
  advance(GetParam());
  const std::int64_t answeredAt = nowUs;
  click(rightImage());
  ASSERT_EQ(form.otazka.Caption.get(), "2");
  EXPECT_EQ(form.cas.Caption.get(), "59");

  const std::int64_t lossAt = newGameAt + (GetParam() / kSecond + 1 + 58) * kSecond;
  ASSERT_GT(lossAt - answeredAt, 58 * kSecond);
  ASSERT_LE(lossAt - answeredAt, 59 * kSecond);
  advance(lossAt - 1 - nowUs);
  EXPECT_EQ(form.cas.Caption.get(), "1");
  EXPECT_FALSE(lost());
  advance(1);
  EXPECT_EQ(form.cas.Caption.get(), "0");
  EXPECT_TRUE(lost());
  EXPECT_EQ(count("wave async data/spatne.wav"), 1);
}

// Answer times after New game: within a second, just after a tick, just before one.
INSTANTIATE_TEST_SUITE_P(AnsweredAt, ClockAfterRightAnswer,
                         ::testing::Values(std::int64_t{10'300'000}, std::int64_t{5'000'001}, std::int64_t{7'999'999}));

}  // namespace
}  // namespace zk::testing

namespace zk::testing {
namespace {

// The audience panel is a picture box and lies above the result message and
// the win plaque: when the game ends with the panel down, or on its way
// down, it goes back up, so what ended the game is in plain view.
struct EndWithPanel {
  const char* name;
  bool poll;        // the audience was asked on the last question
  int ticksBefore;  // ticker steps between the poll and the end
  enum { Wrong, Clock, Win } end;
};

void PrintTo(const EndWithPanel& p, std::ostream* os) { *os << p.name; }

class GameEndAndPanel : public GameFlow, public ::testing::WithParamInterface<EndWithPanel> {};

TEST_P(GameEndAndPanel, ThePanelGoesUpAndLeavesTheResultInView) {
  const EndWithPanel& p = GetParam();
  random.last = 0.999;
  ticks(101);
  click(form.nvhrpic);
  if (p.end == EndWithPanel::Win)
    while (form.otazka.Caption.get() != "15") click(rightImage());
  if (p.poll) click(form.napopub);
  ticks(p.ticksBefore);
  if (p.poll) {
    ASSERT_GT(form.nappub.Top, -1700) << "the panel did not come down";
  }

  if (p.end == EndWithPanel::Wrong) click(wrongImage());
  if (p.end == EndWithPanel::Clock) advance(60 * kSecond);
  if (p.end == EndWithPanel::Win) click(rightImage());
  ticks(200);

  EXPECT_LE(form.nappub.Top, -1700) << "the panel still hangs over the window";
  EXPECT_EQ(form.napub.Caption.get(), "0");
  const Control::Rect panel = form.nappub.pixelRect();
  if (p.end == EndWithPanel::Win) {
    EXPECT_TRUE(form.vyhra.Visible);
    EXPECT_LE(panel.y1, form.vyhra.pixelRect().y0) << "the panel covers the win plaque";
  } else {
    EXPECT_TRUE(lost());
    EXPECT_LE(panel.y1, form.kontrola.pixelRect().y0) << "the panel covers the loss";
  }
}

INSTANTIATE_TEST_SUITE_P(Ends, GameEndAndPanel,
                         ::testing::Values(EndWithPanel{"WrongWhilePanelComesDown", true, 20, EndWithPanel::Wrong},
                                           EndWithPanel{"WrongWithPanelDown", true, 200, EndWithPanel::Wrong},
                                           EndWithPanel{"ClockWithPanelDown", true, 200, EndWithPanel::Clock},
                                           EndWithPanel{"WinWithPanelDown", true, 200, EndWithPanel::Win},
                                           EndWithPanel{"WrongWithoutPoll", false, 0, EndWithPanel::Wrong}),
                         [](const ::testing::TestParamInfo<EndWithPanel>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zk::testing
