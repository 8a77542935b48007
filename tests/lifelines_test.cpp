// The three lifelines as the player uses them: clicked through the window's
// pointer routing on a dealt question, after a loss on time, before the
// first question, and a second time.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/hra_fixture.h"

namespace zk::testing {
namespace {

// Everything a player could see or the game could read of one control.
std::string describe(const Control& c) {
  // The picture enters as the address of the shared picture object, so two descriptions differ
  // when a control is given another picture, not when the pixels inside the same picture change.
  return c.name() + " @" + std::to_string(c.Left) + "," + std::to_string(c.Top) + " " + std::to_string(c.Width) + "x" +
         std::to_string(c.Height) + (c.Visible ? " shown" : " hidden") + (c.Enabled ? " on" : " off") +
         " caption=" + c.Caption.get() + " tag=" + c.Tag.get() +
         " picture=" + std::to_string(reinterpret_cast<std::uintptr_t>(c.Picture.get().get()));
}

// The whole window, control by control, picture-box contents included.
std::vector<std::string> snapshot(const Form& form) {
  std::vector<std::string> all;
  // Children are listed one level deep, right after their parent. Two snapshots line up entry by
  // entry only while the form's control list keeps its order and size.
  for (const Control* c : form.controls()) {
    all.push_back(describe(*c));
    for (const Control* child : c->children()) all.push_back(describe(*child));
  }
  return all;
}

// The names of the controls that differ between two snapshots.
std::vector<std::string> changedControls(const std::vector<std::string>& before,
                                         const std::vector<std::string>& after) {
  std::vector<std::string> names;
  // Entries are compared by index up to the shorter snapshot, so controls added or removed past
  // that end go unreported. The name is the text before the first space, which holds because
  // describe starts with the name followed by " @".
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
    if (before[i] != after[i]) names.push_back(before[i].substr(0, before[i].find(' ')));
  return names;
}

// The draw that makes the friend's die show d: the middle of its sixth of [0, 1).
double dieDraw(int d) { return (d - 0.5) / 6.0; }

// Builds on the started-game fixture, adding each answer's four controls and the check of the
// finished audience poll.
class Lifelines : public StartedGameFixture {
 protected:
  // Holds references into the fixture's form, so a Letter must not outlive the fixture.
  struct Letter {
    Control& image;
    Control& text;
    Control& percent;
    Control& bar;
  };
  // Ordered A to D, so index i is letter 'A' + i, which expectPoll and the 50:50 test both rely
  // on.
  std::array<Letter, 4> letters() {
    return {{{form.a, form.aa, form.sl1, form.sloupa},
             {form.b, form.bb, form.sl2, form.sloupb},
             {form.c, form.cc, form.sl3, form.sloupc},
             {form.d, form.dd, form.sl4, form.sloupd}}};
  }
  // The poll as it must stand with `correct` marked.
  void expectPoll(char correct) {
    const auto all = letters();
    for (std::size_t i = 0; i < 4; ++i) {
      const Letter& l = all[i];
      // Maps the letter to its index, for example 'C' - 'A' = 2, the third row.
      const bool right = int(i) == correct - 'A';
      EXPECT_EQ(l.percent.Caption.get(), right ? "70" : "10") << l.percent.name();
      // Heights are ten units per percent: 70 gives 700 and 10 gives 100. The top stays at 210
      // while the height changes.
      EXPECT_EQ(l.bar.Height.get(), right ? 700 : 100) << l.bar.name();
      EXPECT_EQ(l.bar.Top.get(), 210) << l.bar.name() << " keeps its top edge";
      EXPECT_EQ(l.bar.Width.get(), 300) << l.bar.name();
    }
    EXPECT_TRUE(form.nappub.Visible.get());
    // Besides the bars, the poll panel must be showing, its counter must read "1" and the button
    // must be spent.
    EXPECT_EQ(form.napub.Caption.get(), "1");
    EXPECT_FALSE(form.napopub.Enabled.get());
  }
};

// ---- 50:50 ------------------------------------------------------------------

struct FiftyCase {
  // leftOnScreen lists the letters whose answers must stay enabled after 50:50.
  char correct;
  const char* leftOnScreen;
};

class FiftyFifty : public Lifelines, public ::testing::WithParamInterface<FiftyCase> {};

TEST_P(FiftyFifty, RemovesTwoWrongAnswersAndNeverTheRightOne) {
  const FiftyCase& k = GetParam();
  ASSERT_NO_FATAL_FAILURE(startGame(k.correct));
  const auto all = letters();
  // Captions are read before the click so that kept answers can be compared to what was dealt.
  std::array<std::string, 4> captions;
  for (std::size_t i = 0; i < 4; ++i) {
    captions[i] = all[i].text.Caption.get();
    ASSERT_FALSE(captions[i].empty()) << "every answer is dealt a text";
  }

  click(form.napo50);

  int left = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const Letter& l = all[i];
    // For the case 'C' with "BC", B and C are kept, and A and D must be blanked and disabled.
    const bool kept = std::string(k.leftOnScreen).find(char('A' + i)) != std::string::npos;
    // Each enabled image adds 1 through bool-to-int conversion, and the total must be exactly 2.
    left += l.image.Enabled.get();
    EXPECT_EQ(l.text.Caption.get(), kept ? captions[i] : "") << l.text.name();
    EXPECT_EQ(l.image.Enabled.get(), kept) << l.image.name();
  }
  EXPECT_EQ(left, 2);
  // 50:50 clears texts but leaves the single correct-answer mark in place.
  EXPECT_EQ(marks(), 1) << "the marks stay as dealt";
  EXPECT_EQ(all[std::size_t(k.correct - 'A')].text.Tag.get(), "ano");
  EXPECT_FALSE(form.napo50.Enabled.get());
}

// Which wrong answer survives is fixed by the correct letter, for example B whenever C is right.
// Each case is named by its letter alone.
INSTANTIATE_TEST_SUITE_P(EachCorrectLetter, FiftyFifty,
                         ::testing::Values(FiftyCase{'A', "AC"}, FiftyCase{'B', "BC"}, FiftyCase{'C', "BC"},
                                           FiftyCase{'D', "BD"}),
                         [](const auto& info) { return std::string(1, info.param.correct); });

// ---- ask the audience ---------------------------------------------------------

struct PollCase {
  char correct;
  bool afterFiftyFifty;
};

class AudiencePoll : public Lifelines, public ::testing::WithParamInterface<PollCase> {};

TEST_P(AudiencePoll, SeventyForTheRightAnswerTenForEachOtherEvenIfBlanked) {
  const PollCase& k = GetParam();
  ASSERT_NO_FATAL_FAILURE(startGame(k.correct));
  // The poll must give the same 70/10 split even when two answers were blanked first.
  if (k.afterFiftyFifty) click(form.napo50);

  click(form.napopub);
  expectPoll(k.correct);

  // sloupa keeps its picture at full scale and crops it; the other bars squeeze theirs.
  EXPECT_FALSE(form.sloupa.Stretch.get());
  for (const Control* bar : {&form.sloupb, &form.sloupc, &form.sloupd}) EXPECT_TRUE(bar->Stretch.get()) << bar->name();
  for (const Control* bar : {&form.sloupa, &form.sloupb, &form.sloupc, &form.sloupd}) {
    // ASSERT stops the loop before a missing picture would be dereferenced.
    ASSERT_TRUE(bar->Picture.get()) << bar->name();
    EXPECT_EQ(bar->Picture.get()->width, 20) << bar->name();
    // Only the control's height changes. The 20 by 67 picture object itself stays as it was.
    EXPECT_EQ(bar->Picture.get()->height, 67) << bar->name() << ": the picture itself is never cut";
  }
}

INSTANTIATE_TEST_SUITE_P(EachCorrectLetter, AudiencePoll,
                         ::testing::Values(PollCase{'A', false}, PollCase{'B', false}, PollCase{'C', false},
                                           PollCase{'D', false}, PollCase{'A', true}, PollCase{'B', true},
                                           PollCase{'C', true}, PollCase{'D', true}),
                         [](const auto& info) {
                           // Names the case, for example "B_after5050" or just "B".
                           return std::string(1, info.param.correct) + (info.param.afterFiftyFifty ? "_after5050" : "");
                         });

// ---- phone a friend -------------------------------------------------------------

struct PhoneCase {
  char correct;
  double draw;
  const char* message;
};

class PhoneAFriend : public Lifelines, public ::testing::WithParamInterface<PhoneCase> {};

TEST_P(PhoneAFriend, TheFriendSaysTheMessageOfTheLetterAndTheDie) {
  const PhoneCase& k = GetParam();
  ASSERT_NO_FATAL_FAILURE(startGame(k.correct));
  // The reseed count is taken after dealing, so only the lifeline's reseed is counted. The one
  // scripted draw must be consumed.
  const int reseeds = random.reseeds;
  random.script = {k.draw};

  click(form.napotel);

  EXPECT_EQ(form.telefon.Caption.get(), k.message);
  EXPECT_EQ(random.reseeds, reseeds + 1) << "one reseed from the clock for the one draw";
  EXPECT_TRUE(random.script.empty()) << "the scripted draw was taken";
  EXPECT_TRUE(form.telefon.Visible.get());
  EXPECT_EQ(form.telefon.Tag.get(), "zvet");
  EXPECT_FALSE(form.napotel.Enabled.get());
}

std::vector<PhoneCase> phoneCases() {
  // Messages shared by several letter-and-die pairs.
  const char* const kNoHelp = "Promiň v tomhle ti nepomůžu ...";
  const char* const kHowAreYou = "Čau tak jak se máš???No ... ehm ... no ... Promiň v tomhle ti nepomůžu ...";
  return {
      {'A', dieDraw(1), "Ahoj!Tak jak se vůbec máš?Myslím, že za A ... Určitě to je za A"},
      {'A', dieDraw(2), kHowAreYou},
      {'A', dieDraw(3), "Já ti nevím, když tak zkus za A, nejsem jsi jistý.Čau"},
      {'A', dieDraw(4), "No v tom ti asi moc ... nepomůžu, ale když tak zkus B"},
      {'A', dieDraw(5), "To jsi mě dostal, v tom ti nepomůžu ... promiň Ahoj"},
      {'A', dieDraw(6), "Zkus za D"},
      {'B', dieDraw(1), "Ahoj!Určitě to je za B"},
      {'B', dieDraw(2), kNoHelp},
      {'B', dieDraw(3), "Zkus za A"},
      {'B', dieDraw(4), kHowAreYou},
      {'B', dieDraw(5), "No v tom ti asi moc ... nepomůžu, ale když tak zkus C"},
      {'B', dieDraw(6), "Zkus za D"},
      {'C', dieDraw(1), "Ahoj!No počkej to mi něco říká ... Je to za C"},
      {'C', dieDraw(2), kNoHelp},
      {'C', dieDraw(3), "Zkus za A"},
      {'C', dieDraw(4), "Promiň musíš hádat.Good Luck ..."},
      {'C', dieDraw(5), "Zkus za c"},
      {'C', dieDraw(6), "Cože?To já ti vůbec nevím ... promiň"},
      {'D', dieDraw(1), "Ahoj!Určitě to je za D"},
      {'D', dieDraw(2), kNoHelp},
      {'D', dieDraw(3), "To ti teda nevím.Zkus za A jinak ti přeji hodně štěstí ..."},
      {'D', dieDraw(4), "Hmmmmmm.Zkus za B, ale když tak promiň (-: ..."},
      {'D', dieDraw(5), "Zkus za C"},
      {'D', dieDraw(6), "Nejspíš to bude D, ale radši to nedávej.Měj se a hodně štestí"},
      // The ends of [0, 1): nothing below die 1, and a draw just short of 1 is still die 6.
      {'B', 0.0, "Ahoj!Určitě to je za B"},
      {'C', std::nextafter(1.0, 0.0), "Cože?To já ti vůbec nevím ... promiň"},
  };
}

INSTANTIATE_TEST_SUITE_P(LetterByDie, PhoneAFriend, ::testing::ValuesIn(phoneCases()), [](const auto& info) {
  // The die is recovered from the draw. dieDraw(3) = 2.5/6 ≈ 0.417, and 6 × 0.417 + 1 ≈ 3.5
  // truncates to 3. A draw of 0.0 gives 1, and a draw just under 1.0 gives 6. The index is
  // appended because those edge cases repeat names such as B_1.
  return std::string(1, info.param.correct) + "_" + std::to_string(int(6 * info.param.draw + 1)) + "_" +
         std::to_string(info.index);
});

// Notes the order in which chance is asked for.
class LoggingRandom : public RandomSource {
 public:
  // Records each request in order, so the test can check that the reseed comes before the draw.
  std::vector<std::string> calls;
  void reseedFromClock() override { calls.push_back("reseed"); }
  double draw() override {
    calls.push_back("draw");
    // The value is irrelevant here. Only the order of calls is checked.
    return 0.5;
  }
};

TEST(PhoneAFriendChance, ReseedsFromTheClockBeforeItsDraw) {
  RecordingSound sound;
  LoggingRandom random;
  HraForm form{HraServices{sound, random, nullptr, nullptr}};
  // 101 timer ticks run the intro, as ticks(101) does in the fixture, before New game can be
  // clicked.
  for (int i = 0; i < 101; ++i) form.ovld_Timer();
  form.nvhrpic_Click();
  ASSERT_TRUE(form.napotel.Enabled.get());
  // Drops whatever was logged while starting the game, so only the lifeline's calls remain.
  random.calls.clear();

  form.napotel_Click();
  EXPECT_EQ(random.calls, (std::vector<std::string>{"reseed", "draw"}));
}

// ---- once per game ---------------------------------------------------------------

TEST_F(Lifelines, ASecondClickOnAUsedLifelineDoesNothing) {
  ASSERT_NO_FATAL_FAILURE(startGame('A'));
  // With A correct, die 1 gives the certain answer checked below.
  random.script = {dieDraw(1)};
  for (Control* button : {&form.napo50, &form.napopub, &form.napotel}) click(*button);
  ASSERT_EQ(form.telefon.Caption.get(), "Ahoj!Tak jak se vůbec máš?Myslím, že za A ... Určitě to je za A");

  // Move the mark and the die, so that a lifeline acting again would show.
  form.aa.Tag = "";
  form.dd.Tag = "ano";
  random.script = {dieDraw(4)};
  const int reseeds = random.reseeds;
  // Taken after those edits, so the moved tags do not count as changes.
  const auto before = snapshot(form);

  for (Control* button : {&form.napo50, &form.napopub, &form.napotel}) {
    EXPECT_FALSE(button->Enabled.get()) << button->name();
    click(*button);
  }
  // An empty list means no control differs at all. The unchanged reseed count shows the phone
  // lifeline drew nothing either.
  EXPECT_EQ(changedControls(before, snapshot(form)), std::vector<std::string>{});
  EXPECT_EQ(random.reseeds, reseeds);
}

TEST_F(Lifelines, AfterALossOnTimeTheUnusedLifelinesStillWorkOnTheQuestionOnScreen) {
  ASSERT_NO_FATAL_FAILURE(startGame('B'));
  // Time runs until the question clock expires and the game is lost.
  advance(60'000'000);
  ASSERT_EQ(form.kontrola.Caption.get(), "Prohrál jsi ...");
  ASSERT_FALSE(form.castimer.Enabled.get());
  ASSERT_FALSE(form.b.Enabled.get()) << "the answers are closed";
  // With B correct, 50:50 keeps B and C, as in the parameterised case, so these two captions must
  // survive.
  const std::string answerB = form.bb.Caption, answerC = form.cc.Caption;

  click(form.napo50);
  EXPECT_EQ(form.aa.Caption.get(), "");
  EXPECT_EQ(form.dd.Caption.get(), "");
  EXPECT_EQ(form.bb.Caption.get(), answerB);
  EXPECT_EQ(form.cc.Caption.get(), answerC);
  EXPECT_FALSE(form.napo50.Enabled.get());

  click(form.napopub);
  expectPoll('B');

  // Die 5 with B correct gives the friend's hint toward C.
  random.script = {dieDraw(5)};
  click(form.napotel);
  EXPECT_EQ(form.telefon.Caption.get(), "No v tom ti asi moc ... nepomůžu, ale když tak zkus C");
  EXPECT_EQ(form.telefon.Tag.get(), "zvet");
}

TEST_F(Lifelines, UsedBeforeTheFirstQuestionALifelineFindsNoMarkAndIsSpent) {
  // Only the intro runs, with no New game, so no answer carries a mark.
  ticks(101);
  ASSERT_EQ(marks(), 0);
  random.script = {dieDraw(1)};
  const int reseeds = random.reseeds;

  // 50:50 blanks nothing: only the button itself changes.
  const Pixel p = centreOf(form.napo50);
  // The pointer is moved before the snapshot, so only the press and release are judged.
  form.pointerMove(p.x, p.y);
  const auto before = snapshot(form);
  form.pointerDown(p.x, p.y);
  form.pointerUp(p.x, p.y);
  // 50:50 finds nothing to blank, so only its own button changes.
  EXPECT_EQ(changedControls(before, snapshot(form)), std::vector<std::string>{"napo50"});
  EXPECT_FALSE(form.napo50.Enabled.get());

  // The poll comes down with its captions and bars as built.
  click(form.napopub);
  // With no mark, captions stay at "100" and bars at 1000, as built.
  for (const Control* percent : {&form.sl1, &form.sl2, &form.sl3, &form.sl4})
    EXPECT_EQ(percent->Caption.get(), "100") << percent->name();
  for (const Control* bar : {&form.sloupa, &form.sloupb, &form.sloupc, &form.sloupd})
    EXPECT_EQ(bar->Height.get(), 1000) << bar->name();
  EXPECT_TRUE(form.nappub.Visible.get());
  EXPECT_EQ(form.napub.Caption.get(), "1");
  EXPECT_FALSE(form.napopub.Enabled.get());

  // The friend has nothing to go on: no draw, and the bubble grows as built.
  click(form.napotel);
  // The bubble keeps its built caption.
  EXPECT_EQ(form.telefon.Caption.get(), "TELEFEON");
  EXPECT_TRUE(form.telefon.Visible.get());
  EXPECT_EQ(form.telefon.Tag.get(), "zvet");
  EXPECT_FALSE(form.napotel.Enabled.get());
  // No reseed happens, and the scripted draw is still queued, untaken.
  EXPECT_EQ(random.reseeds, reseeds);
  EXPECT_EQ(random.script.size(), 1u);
}

}  // namespace
}  // namespace zk::testing
