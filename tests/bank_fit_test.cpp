// Every question and answer of the bank fits its label on one line, measured
// with the very font the game window draws that label with. A text that is
// too wide would be cut at the label's edges in the middle of a word.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "platform/sdl/fonts.h"
#include "questions/bank.h"
#include "tests/hra_fixture.h"

namespace zk {
namespace {

// The widest text seen so far, for the report.
struct Widest {
  std::string text;
  int width = -1;
  void consider(const std::string& t, int w) {
    if (w > width) {
      width = w;
      text = t;
    }
  }
};

class BankFit : public testing::HraFixture {
 protected:
  void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  void TearDown() override { TTF_Quit(); }
};

TEST_F(BankFit, EveryQuestionAndAnswerFitsItsLabelOnOneLine) {
  const int questionRoom = twipsToPixels(form.otaz.Width);
  const int answerRoom = twipsToPixels(form.aa.Width);
  ASSERT_EQ(questionRoom, 368);
  ASSERT_EQ(answerRoom, 60);
  Widest question, answer;
  {
    sdl::FontCache fonts;
    ASSERT_NE(fonts.get(form.otaz.Font), nullptr) << "no font for the question label";
    ASSERT_NE(fonts.get(form.aa.Font), nullptr) << "no font for the answer labels";
    const Bank& bank = builtinBank();
    for (int level = 1; level <= kLevelCount; ++level) {
      for (const Question& q : bank.level(level)) {
        const std::string where = "otazky.tsv:" + std::to_string(q.line) + " ";
        const int width = fonts.measure(form.otaz.Font, q.text).first;
        question.consider(q.text, width);
        EXPECT_LE(width, questionRoom) << where << "question \"" << q.text << "\" is " << width << " px wide";
        for (const std::string& a : q.answers) {
          const int w = fonts.measure(form.aa.Font, a).first;
          answer.consider(a, w);
          EXPECT_LE(w, answerRoom) << where << "answer \"" << a << "\" is " << w << " px wide";
        }
      }
    }
  }
  // A face that measured nothing would let every text through.
  EXPECT_GT(question.width, questionRoom / 2);
  EXPECT_GT(answer.width, answerRoom / 2);
  std::cout << "widest question: " << question.width << " of " << questionRoom << " px: \"" << question.text
            << "\"\nwidest answer: " << answer.width << " of " << answerRoom << " px: \"" << answer.text << "\"\n";
  RecordProperty("widest_question_px", question.width);
  RecordProperty("widest_answer_px", answer.width);
}

}  // namespace
}  // namespace zk
