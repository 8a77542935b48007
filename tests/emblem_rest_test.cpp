// The artwork keeps the emblem's lettering clear of the window's edges where
// the intro leaves the emblem (artgen refuses to draw it otherwise). That
// holds only while the artwork's idea of the resting place is the game's.
#include "game/art/resting_places.h"
#include "hra_fixture.h"

namespace zk::testing {
namespace {

class EmblemAtRest : public HraFixture {};

TEST_F(EmblemAtRest, LiesWhereTheArtworkKeepsItsLetteringVisible) {
  for (int tick = 0; tick < 500 && form.ko.Caption.get() == "ano"; ++tick) form.ovld_Timer();
  ASSERT_EQ(form.ko.Caption.get(), "") << "the emblem never came to rest";
  EXPECT_EQ(form.log.Left, art::kEmblemRestLeftTwips);
  EXPECT_EQ(form.log.Top, art::kEmblemRestTopTwips);
  EXPECT_EQ(form.log.Width, art::kEmblemWidthTwips);
  EXPECT_EQ(form.log.Height, art::kEmblemHeightTwips);
  EXPECT_EQ(form.Width, art::kWindowWidthTwips);
  EXPECT_EQ(form.Height, art::kWindowHeightTwips);

  // The picture fills its box at its own size, and the box lies in the window.
  ASSERT_TRUE(form.log.Picture.get());
  const auto box = form.log.pixelRect();
  EXPECT_EQ(box.x1 - box.x0, form.log.Picture.get()->width);
  EXPECT_EQ(box.y1 - box.y0, form.log.Picture.get()->height);
  EXPECT_LE(box.x1, twipsToPixels(form.Width));
  EXPECT_LE(box.y1, twipsToPixels(form.Height));
}

}  // namespace
}  // namespace zk::testing
