// The question bank: the real table's shape and fixed rows, the parser's
// fault reports, and how the dealer fills the game window's labels.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/toolkit/form.h"
#include "questions/bank.h"
#include "questions/dealer.h"
#include "questions/random_source.h"

namespace zk {
namespace {

// ---- the real table ----------------------------------------------------------

TEST(RealBank, EveryLevelHoldsItsQuestionsNumberedOneToK) {
  // Checks that each level has its size from kLevelSizes, that rows sit in number order so index i
  // holds number i + 1, and that no field is empty.
  const Bank& bank = builtinBank();
  int total = 0;
  for (int level = 1; level <= kLevelCount; ++level) {
    const auto& qs = bank.level(level);
    // An ASSERT here ends the whole test at the first level of the wrong size, before the index
    // loop walks it.
    ASSERT_EQ(static_cast<int>(qs.size()), kLevelSizes[level]) << "level " << level;
    for (int i = 0; i < static_cast<int>(qs.size()); ++i) {
      const Question& q = qs[i];
      // Every failure inside this iteration then carries the table line of the row being checked.
      SCOPED_TRACE("otazky.tsv:" + std::to_string(q.line));
      EXPECT_EQ(q.level, level);
      EXPECT_EQ(q.number, i + 1);
      EXPECT_FALSE(q.text.empty());
      for (const auto& a : q.answers) EXPECT_FALSE(a.empty());
      EXPECT_TRUE(q.correct >= 'A' && q.correct <= 'D') << q.correct;
      // Exactly one answer can be right only when all four differ.
      for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) EXPECT_NE(q.answers[a], q.answers[b]);
    }
    total += static_cast<int>(qs.size());
  }
  // 127 is the sum of kLevelSizes: ten levels of 10, then 8, 5, 5, 5 and 4 (100 + 8 + 15 + 4).
  EXPECT_EQ(total, 127);
}

// Pins text, answers and letter of chosen level/number pairs; several questions share one answer
// set, so one array serves them all.
TEST(RealBank, FixedRowsStandWhereTheGameExpectsThem) {
  struct Row {
    int level, number;
    const char* text;
    std::array<std::string, 4> answers;
    char correct;
  };
  const std::array<std::string, 4> states{"V Mezopot.", "V Egypťe", "V Indii", "V Číně"};
  const std::array<std::string, 4> years{"400", "476", "1200", "1492"};
  const std::array<std::string, 4> stoneAge{"Nyolit", "Paleolit", "Neolit", "Yolit"};
  const Row rows[] = {
      {1, 3, "Jaké je hlavní město ČR?", {"Brno", "Praha", "Olomouc", "Ostrava"}, 'B'},
      {1, 5, "Jak se jmenuje nejvyšší hora České republiky?", {"Kralic.Sněž.", "Praděd", "Klínovec", "Sněžka"}, 'D'},
      {2, 8, "V jakém starověkém státě tekla řeka Ganga?", states, 'C'},
      {5, 9, "V jakém starověkém státě tekla řeka Nil?", states, 'B'},
      {11, 3, "V jakém starověkém státě tekly řeky Eufrat a Tygris?", states, 'A'},
      {8, 2, "V jakém roce začal Raný středověk?", years, 'B'},
      {8, 3, "V jakém roce začal Vrcholný středověk?", years, 'C'},
      // The same four years and letter, asking what 1492 truly answers: it ends
      // the Middle Ages and begins none of their periods.
      {8, 4, "Který rok se tradičně uvádí jako konec středověku?", years, 'D'},
      {12, 4, "Jak se nazývá mladší doba kamenná?", stoneAge, 'C'},
      {12, 5, "Jak se nazývá starší doba kamenná?", stoneAge, 'B'},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.level) + "/" + std::to_string(row.number));
    // at() throws for a number past the level's size, which fails the test instead of reading
    // outside the vector.
    const Question& q = builtinBank().level(row.level).at(row.number - 1);
    EXPECT_EQ(q.text, row.text);
    EXPECT_EQ(q.answers, row.answers);
    EXPECT_EQ(q.correct, row.correct);
  }
}

// at(4) is number 5 of level 10 and at(0) is number 1 of level 11; the test requires one question
// to stand in both places.
TEST(RealBank, LevelTenNumberFiveIsLevelElevenNumberOne) {
  const Question& ten = builtinBank().level(10).at(4);
  const Question& eleven = builtinBank().level(11).at(0);
  EXPECT_EQ(ten.text, eleven.text);
  EXPECT_EQ(ten.answers, eleven.answers);
  EXPECT_EQ(ten.correct, eleven.correct);
}

// A player should not be able to pick an answer by its form alone: where a
// question asks for a place all four answers read "V …", and counts are
// written in digits throughout, never as words.
TEST(RealBank, AnswersOfOneQuestionShareTheirForm) {
  // Question openings that mark a question as asking for a place; the trailing spaces keep a
  // longer word from matching.
  const char* askingWhere[] = {"Kde ", "Ve kterém městě ", "V jakém starověkém státě "};
  const std::set<std::string> numberWords{"Jedna", "Dva",  "Dvě", "Tři",   "Čtyři", "Pět",
                                          "Šest",  "Sedm", "Osm", "Devět", "Deset"};
  for (int level = 1; level <= kLevelCount; ++level)
    for (const Question& q : builtinBank().level(level)) {
      SCOPED_TRACE("otazky.tsv:" + std::to_string(q.line) + " " + q.text);
      bool where = false;
      // rfind starting at position 0 can only match there, so this is a prefix test.
      for (const char* opening : askingWhere) where = where || q.text.rfind(opening, 0) == 0;
      for (const std::string& a : q.answers) {
        if (where) {
          // Both "V " and "Ve " count as the form of a place answer.
          EXPECT_TRUE(a.rfind("V ", 0) == 0 || a.rfind("Ve ", 0) == 0) << a;
        }
        // The set compares whole answers, so "Dva" fails while a longer answer that begins with a
        // number word passes.
        EXPECT_EQ(numberWords.count(a), 0u) << a;
      }
    }
}

// Per level the cap is size / 4 + 2: 4 for a level of 10, 3 for levels of 5 or 4. Levels of 8 or
// more must also use each letter at least twice. Over all 127 rows each letter needs 28 to 36,
// around the even share of about 32.
TEST(RealBank, CorrectLettersSpreadOverAllFour) {
  std::map<char, int> overall;
  for (int level = 1; level <= kLevelCount; ++level) {
    std::map<char, int> here;
    for (const Question& q : builtinBank().level(level)) ++here[q.correct];
    const int size = kLevelSizes[level];
    // No letter may dominate a level; big levels use every letter.
    for (char letter : {'A', 'B', 'C', 'D'}) {
      EXPECT_LE(here[letter], size / 4 + 2) << "level " << level << " letter " << letter;
      if (size >= 8) {
        EXPECT_GE(here[letter], 2) << "level " << level << " letter " << letter;
      }
      overall[letter] += here[letter];
    }
  }
  for (char letter : {'A', 'B', 'C', 'D'}) {
    EXPECT_GE(overall[letter], 28) << letter;
    EXPECT_LE(overall[letter], 36) << letter;
  }
}

// ---- the parser ----------------------------------------------------------------

// A valid table of made-up questions: a comment, then every level in order.
// Line n of the text is lines[n - 1].
std::vector<std::string> validLines() {
  std::vector<std::string> lines{"# test table"};
  for (int level = 1; level <= kLevelCount; ++level)
    for (int n = 1; n <= kLevelSizes[level]; ++n) {
      const std::string id = "L" + std::to_string(level) + "Q" + std::to_string(n);
      lines.push_back(std::to_string(level) + "\t" + std::to_string(n) + "\t" + id + "\t" + id + "A\t" + id + "B\t" +
                      id + "C\t" + id + "D\t" + "ABCD"[n % 4]);
    }
  return lines;
}

// Every line, the last included, gets the end, so a CRLF table ends with CRLF too.
std::string joined(const std::vector<std::string>& lines, const char* end = "\n") {
  std::string text;
  for (const auto& l : lines) text += l + end;
  return text;
}

// The line where the row of a level and number stands in validLines().
int lineOf(int level, int number) {
  // Starts at 1 for the comment line, adds the sizes of earlier levels, then the number: lineOf(3,
  // 7) is 1 + 10 + 10 + 7 = 28.
  int line = 1;
  for (int l = 1; l < level; ++l) line += kLevelSizes[l];
  return line + number;
}

TEST(Parser, ReadsAValidTableWithCrlfEndsAndComments) {
  auto lines = validLines();
  // Index 5 puts a blank line among level 1's rows and index 9 a comment; lookups by level and
  // number must not notice either.
  lines.insert(lines.begin() + 5, "");
  lines.insert(lines.begin() + 9, "# a comment between rows");
  for (const char* end : {"\n", "\r\n"}) {
    SCOPED_TRACE(end[0] == '\r' ? "CRLF" : "LF");
    const Bank bank = parseBank(joined(lines, end));
    // at(6) is number 7, whose letter from validLines is D (7 % 4 is 3).
    const Question& q = bank.level(3).at(6);
    EXPECT_EQ(q.text, "L3Q7");
    EXPECT_EQ(q.answers[3], "L3Q7D");
    EXPECT_EQ(q.correct, 'D');
    EXPECT_EQ(bank.level(15).size(), 4u);
  }
}

TEST(Parser, RowsMayComeInAnyOrderWithinALevel) {
  auto lines = validLines();
  // Swaps the rows of numbers 2 and 9 in level 4; the parser still orders by number, so index 1
  // holds number 2, now standing at number 9's old line.
  std::swap(lines[lineOf(4, 2) - 1], lines[lineOf(4, 9) - 1]);
  const Bank bank = parseBank(joined(lines));
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(bank.level(4).at(n - 1).number, n);
  EXPECT_EQ(bank.level(4).at(1).line, lineOf(4, 9));
}

// Each case spoils one row of a valid table, then the error must carry the expected line, begin
// with "x.tsv:<line>: " and contain a fragment of the expected message.
TEST(Parser, EachFaultNamesItsLine) {
  using Lines = std::vector<std::string>;
  struct Fault {
    const char* name;
    int line;  // the line the error must name
    std::string says;
    std::function<void(Lines&)> spoil;
  };
  // Returns a reference, so the spoil lambdas edit the table's row in place.
  auto row = [](Lines& l, int level, int number) -> std::string& { return l[lineOf(level, number) - 1]; };
  const Fault faults[] = {
      {"missing field", lineOf(2, 4), "chybí pole", [&](Lines& l) { row(l, 2, 4) = "2\t4\tL2Q4\tx\ty\tz\tA"; }},
      {"extra field", lineOf(6, 1), "přebývá pole", [&](Lines& l) { row(l, 6, 1) += "\tB"; }},
      {"level out of range", lineOf(3, 3), "úroveň", [&](Lines& l) { row(l, 3, 3).replace(0, 1, "16"); }},
      {"level not a number", lineOf(3, 3), "úroveň", [&](Lines& l) { row(l, 3, 3).replace(0, 1, "x"); }},
      {"number not a number", lineOf(5, 2), "číslo", [&](Lines& l) { row(l, 5, 2).replace(2, 1, "-2"); }},
      {"number zero", lineOf(5, 2), "mimo 1 až 10", [&](Lines& l) { row(l, 5, 2).replace(2, 1, "0"); }},
      {"number above K", lineOf(15, 4), "mimo 1 až 4", [&](Lines& l) { row(l, 15, 4).replace(3, 1, "5"); }},
      {"letter E", lineOf(7, 7), "A až D", [&](Lines& l) { row(l, 7, 7).back() = 'E'; }},
      {"lower-case letter", lineOf(7, 7), "A až D", [&](Lines& l) { row(l, 7, 7).back() = 'd'; }},
      {"empty question", lineOf(9, 1), "prázdná otázka", [&](Lines& l) { row(l, 9, 1) = "9\t1\t\ta\tb\tc\td\tA"; }},
      {"blank answer", lineOf(9, 1), "prázdná odpověď C", [&](Lines& l) { row(l, 9, 1) = "9\t1\tq\ta\tb\t  \td\tA"; }},
      {"duplicate number", lineOf(10, 6), "už je na řádku " + std::to_string(lineOf(10, 5)),
       [&](Lines& l) { row(l, 10, 6).replace(3, 1, "5"); }},
      {"level one short", lineOf(11, 7), "úroveň 11 má 7 otázek",
       [&](Lines& l) { l.erase(l.begin() + lineOf(11, 8) - 1); }},
      {"level missing", 0, "úroveň 15 má 0 otázek", [&](Lines& l) { l.erase(l.begin() + lineOf(15, 1) - 1, l.end()); }},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    // A fresh valid table for each fault, so one spoil never leaks into the next case.
    Lines lines = validLines();
    f.spoil(lines);
    try {
      parseBank(joined(lines, "\r\n"), "x.tsv");
      // ADD_FAILURE records the miss but lets the loop go on to the remaining faults.
      ADD_FAILURE() << "no error";
    } catch (const BankError& e) {
      EXPECT_EQ(e.line, f.line);
      const std::string where = f.line > 0 ? "x.tsv:" + std::to_string(f.line) + ": " : "x.tsv: ";
      EXPECT_EQ(std::string(e.what()).rfind(where, 0), 0u) << e.what();
      EXPECT_NE(std::string(e.what()).find(f.says), std::string::npos) << e.what();
    }
  }
}

// ---- the dealer ------------------------------------------------------------------

// Draws come from a script; every call is logged so the order can be checked.
class ScriptedDraws : public RandomSource {
 public:
  std::deque<double> script;
  std::vector<std::string> log;
  void reseedFromClock() override { log.push_back("reseed"); }
  // Each draw hands out the next scripted value in order, and both calls go into the log.
  double draw() override {
    log.push_back("draw");
    const double r = script.front();
    script.pop_front();
    return r;
  }
};

class DealerTest : public ::testing::Test {
 protected:
  // The dealer only writes Caption and Tag, so plain labels under the game's names are enough for
  // every target.
  Form form{"hra"};
  Control& otaz = form.add("otaz", Kind::Label);
  Control& aa = form.add("aa", Kind::Label);
  Control& bb = form.add("bb", Kind::Label);
  Control& cc = form.add("cc", Kind::Label);
  Control& dd = form.add("dd", Kind::Label);
  Control& napub = form.add("napub", Kind::Label);
  Control& telefon = form.add("telefon", Kind::Label);
  ScriptedDraws random;
  DealTargets targets{otaz, aa, bb, cc, dd, napub, telefon};

  // The letters whose labels carry the mark "ano".
  std::string marked() const {
    // Empty when no label is marked; more than one letter would mean a mark left over from an
    // earlier deal.
    std::string letters;
    const Control* labels[] = {&aa, &bb, &cc, &dd};
    for (int i = 0; i < 4; ++i)
      if (labels[i]->Tag.get() == "ano") letters += char('A' + i);
    return letters;
  }
};

TEST_F(DealerTest, EachDealLeavesOnlyItsOwnMark) {
  Dealer dealer(targets, random);  // the real bank: level 1 has a D question at 5 and a B question at 3
  random.script = {0.45, 0.25};
  dealer.otazky1();
  EXPECT_EQ(otaz.Caption.get(), "Jak se jmenuje nejvyšší hora České republiky?");
  EXPECT_EQ(aa.Caption.get(), "Kralic.Sněž.");
  EXPECT_EQ(dd.Caption.get(), "Sněžka");
  EXPECT_EQ(marked(), "D");
  dealer.otazky(1);
  EXPECT_EQ(otaz.Caption.get(), "Jaké je hlavní město ČR?");
  EXPECT_EQ(bb.Caption.get(), "Praha");
  EXPECT_EQ(marked(), "B");
}

TEST_F(DealerTest, TagyResetsMarksAndLifelinesWhetherUsedOrNot) {
  Dealer dealer(targets, random);
  // On a fresh form tagy must still set the lifeline targets, not only undo changed ones.
  dealer.tagy();  // a fresh window: nothing was used yet
  EXPECT_EQ(marked(), "");
  EXPECT_EQ(napub.Caption.get(), "3");
  EXPECT_EQ(telefon.Tag.get(), "zmen");

  aa.Tag = "ano";
  cc.Tag = "ano";
  napub.Caption = "1";
  telefon.Tag = "";
  dealer.tagy();
  EXPECT_EQ(marked(), "");
  EXPECT_EQ(napub.Caption.get(), "3");
  EXPECT_EQ(telefon.Tag.get(), "zmen");
}

TEST_F(DealerTest, DealingResetsLifelinesToo) {
  const Bank bank = parseBank(joined(validLines()));
  Dealer dealer(targets, random, bank);
  napub.Caption = "0";
  telefon.Tag = "";
  // otazky draws exactly once, so one scripted value is enough.
  random.script = {0.0};
  dealer.otazky(2);
  EXPECT_EQ(napub.Caption.get(), "3");
  EXPECT_EQ(telefon.Tag.get(), "zmen");
}

// For size 10, r = 0.25 gives pick 3.5, so number 3; r = 1.0 gives pick 11, which the upper bound
// turns into 10. The letter check reuses validLines' n % 4 pattern.
TEST_F(DealerTest, DrawsCoverOneToKAndNeverPassK) {
  const Bank bank = parseBank(joined(validLines()));
  Dealer dealer(targets, random, bank);
  for (int level = 1; level <= kLevelCount; ++level) {
    const int size = kLevelSizes[level];
    // The middle of each slice of [0, 1) picks its number; 0 picks 1; just below 1 picks K,
    // and so does a faulty source that returns 1 itself.
    std::vector<std::pair<double, int>> cases{{0.0, 1}, {std::nextafter(1.0, 0.0), size}, {1.0, size}};
    for (int n = 1; n <= size; ++n) cases.emplace_back((n - 0.5) / size, n);
    for (const auto& [r, n] : cases) {
      SCOPED_TRACE("level " + std::to_string(level) + " r " + std::to_string(r));
      random.script = {r};
      dealer.otazky(level);
      const std::string id = "L" + std::to_string(level) + "Q" + std::to_string(n);
      EXPECT_EQ(otaz.Caption.get(), id);
      EXPECT_EQ(aa.Caption.get() + bb.Caption.get() + cc.Caption.get() + dd.Caption.get(),
                id + "A" + id + "B" + id + "C" + id + "D");
      EXPECT_EQ(marked(), std::string(1, "ABCD"[n % 4]));
    }
  }
}

TEST_F(DealerTest, ReseedsBeforeEveryDraw) {
  const Bank bank = parseBank(joined(validLines()));
  Dealer dealer(targets, random, bank);
  random.script = {0.1, 0.5, 0.9};
  dealer.otazky1();
  dealer.otazky(7);
  dealer.otazky(15);
  // One reseed right before each draw, and never two draws for one deal.
  EXPECT_EQ(random.log, (std::vector<std::string>{"reseed", "draw", "reseed", "draw", "reseed", "draw"}));
}

TEST(ClockRandom, ASeedFromTheSameClockReadingRepeatsTheDraws) {
  std::uint64_t ticks = 1000;
  // A fixed clock makes the seed repeatable: the same reading must give the same three draws, and
  // 1001 must give different ones, each within [0, 1).
  ClockRandom random([&] { return ticks; });
  auto threeDraws = [&] {
    random.reseedFromClock();
    std::vector<double> d;
    for (int i = 0; i < 3; ++i) {
      d.push_back(random.draw());
      EXPECT_GE(d.back(), 0.0);
      EXPECT_LT(d.back(), 1.0);
    }
    return d;
  };
  const auto first = threeDraws();
  EXPECT_EQ(threeDraws(), first);
  ticks = 1001;
  EXPECT_NE(threeDraws(), first);
}

}  // namespace
}  // namespace zk
