#include "engine/base/geometry.h"
#include "items/item_ids.h"
#include "support/game_test.h"

namespace {

using Numbers = GameTest;

// The hero's middle is 96 above the fighters' feet, which stand 134 below the screen's middle, and 120 right of it.
constexpr Vec2 kHeroMiddle{320 + 120, 568 - 134 + 96};
constexpr float kWorldUnit = 113.6f;

// A potion's two numbers come at once and start on one spot, half a world unit right of the hero's middle.
TEST_F(Numbers, NumbersOverTheHeroStartAtHisFigure) {
  start(PreparedSave().no_items().item(item::kHealingElixir, 2).level(30));
  tap({"ItemsBTN", "CITEM1", "SCBTN", "SetBTN1"});
  escape();
  escape();
  tap({"STAGEBTN", "STAGE_1", "StageGoBTN"});
  wait(0.5);
  tap("PSS_1");
  const std::vector<DrawnText> hp = drawn_saying("HP+2000"), tp = drawn_saying("TP+2000");
  ASSERT_EQ(hp.size(), 1u);
  ASSERT_EQ(tp.size(), 1u);
  const auto centre = [](const DrawnText& text) {
    return Vec2{(text.left + text.right) / 2, (text.bottom + text.top) / 2};
  };
  EXPECT_EQ(centre(hp[0]), centre(tp[0]));
  EXPECT_NEAR(centre(hp[0]).x, kHeroMiddle.x + 0.5f * kWorldUnit, 0.5f);
  EXPECT_NEAR(centre(hp[0]).y, kHeroMiddle.y, 3) << "risen for a frame";
  expect_clean("numbers_over_hero");
}

}  // namespace
