// The artwork keeps the emblem's lettering clear of the window's edges where
// the intro leaves the emblem (artgen refuses to draw it otherwise), working
// out that place from the layout. That holds only while the ticker really
// leaves the emblem there.
#include "game/layout.h"
#include "hra_fixture.h"

namespace zk::testing {
namespace {

class EmblemAtRest : public HraFixture {};

TEST_F(EmblemAtRest, LiesWhereTheArtworkKeepsItsLetteringVisible) {
  for (int tick = 0; tick < 500 && form.ko.Caption.get() == "ano"; ++tick) form.ovld_Timer();
  ASSERT_EQ(form.ko.Caption.get(), "") << "the emblem never came to rest";
  EXPECT_EQ(form.log.Left, layout::emblemAtRest().left);
  EXPECT_EQ(form.log.Top, layout::emblemAtRest().top);
  EXPECT_EQ(form.log.Width, layout::kEmblem.start.width);
  EXPECT_EQ(form.log.Height, layout::kEmblem.start.height);
  EXPECT_EQ(form.Width, layout::kWindowWidth);
  EXPECT_EQ(form.Height, layout::kWindowHeight);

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
