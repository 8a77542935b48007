// After a loss the player learns the answer: the right answer's plate shows
// in its own green-and-gold look, over the plate's place in the background,
// and stays so; everything else of the lost game is as before.
#include <ostream>
#include <string>

#include "platform/toolkit/art_pack.h"
#include "tests/hra_fixture.h"

namespace zk::testing {
namespace {

struct LossCase {
  const char* name;
  char correct;
  bool byClock;
  int left, top;  // the plate's place in the background, in twips
  const char* art;
};

void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }

class RightAnswerAfterLoss : public StartedGameFixture, public ::testing::WithParamInterface<LossCase> {};

TEST_P(RightAnswerAfterLoss, ShowsTheRightPlateAndKeepsIt) {
  const LossCase& p = GetParam();
  startGame(p.correct);
  EXPECT_FALSE(form.spravna.Visible) << "hidden while the game is played";
  if (p.byClock) {
    advance(59'000'000 + 1000);
  } else {
    click(wrongImage());
  }
  ASSERT_EQ(form.kontrola.Caption.get(), "Prohrál jsi ...");
  EXPECT_TRUE(form.spravna.Visible);
  EXPECT_FALSE(form.spravna.Enabled) << "it takes no pointer input";
  EXPECT_EQ(form.spravna.Picture.get(), artPicture(p.art));
  EXPECT_EQ(form.spravna.Left, p.left);
  EXPECT_EQ(form.spravna.Top, p.top);
  EXPECT_EQ(form.spravna.Width, 1530);
  EXPECT_EQ(form.spravna.Height, 315);
  // The rest of the lost state as it always was.
  for (const Control* image : {&form.a, &form.b, &form.c, &form.d}) EXPECT_FALSE(image->Enabled) << image->name();
  EXPECT_TRUE(form.kontrola.Visible);

  // It stays: pointer moves over the window and the plates, and a long wait.
  const Pixel bare{620, 300}, onPlate = centreOf(rightImage());
  form.pointerMove(bare.x, bare.y);
  form.pointerMove(onPlate.x, onPlate.y);
  EXPECT_EQ(form.controlAt(onPlate.x, onPlate.y), nullptr) << "the window takes the pointer, as before";
  advance(120'000'000);
  EXPECT_TRUE(form.spravna.Visible);
  EXPECT_EQ(form.spravna.Picture.get(), artPicture(p.art));
}

INSTANTIATE_TEST_SUITE_P(Losses, RightAnswerAfterLoss,
                         ::testing::Values(LossCase{"WrongA_RightB", 'B', false, 5430, 5940, "spravna_b"},
                                           LossCase{"WrongB_RightA", 'A', false, 2490, 5925, "spravna_a"},
                                           LossCase{"Clock_RightC", 'C', true, 3045, 6360, "spravna_c"},
                                           LossCase{"Clock_RightD", 'D', true, 4875, 6360, "spravna_d"}),
                         [](const ::testing::TestParamInfo<LossCase>& info) { return std::string(info.param.name); });

class RightAnswerNotShown : public StartedGameFixture {};

TEST_F(RightAnswerNotShown, WhileTheGameGoesRight) {
  startGame('C');
  click(rightImage());
  ASSERT_EQ(form.otazka.Caption.get(), "2");
  advance(10'000'000);
  EXPECT_FALSE(form.spravna.Visible);
}

// The right plate is a picture of its own, the size of a lit plate, and not
// the lit one the pointer gives.
TEST(RightPlatePictures, DifferFromTheLitPlates) {
  for (const char* letter : {"a", "b", "c", "d"}) {
    const Picture right = artPicture(std::string("spravna_") + letter);
    const Picture lit = artPicture(std::string("o") + letter);
    ASSERT_EQ(right->width, lit->width);
    ASSERT_EQ(right->height, lit->height);
    EXPECT_NE(right->argb, lit->argb) << letter;
  }
}

}  // namespace
}  // namespace zk::testing
