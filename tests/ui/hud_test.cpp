#include "support/game_test.h"

namespace {

using Hud = GameTest;

constexpr float kFullSize = 26, kStackedSize = 22;
constexpr float kCoin = 28;         // the coin stands between the level and the gold on one line
constexpr float kPanelMargin = 10;  // of the top panel, left and right
constexpr float kScreenWidth = 640;

// Name, level and gold share one line at full size while they fit there. 25 digits of gold do not fit beside any name,
// and then the gold goes under the name; the longest name beside a little gold is one line again.
TEST_F(Hud, NameAndGoldShareALineWhileTheyFit) {
  struct Case {
    const char* what;
    PreparedSave save;
    bool one_line;
  };
  const Decimal fortune = *Decimal::parse(std::string(25, '9'));
  const Case cases[] = {{"new game", PreparedSave(), true},
                        {"middle", middle_game(), true},
                        {"maxed", maxed_game(), false},
                        {"middle name, 25 digits", middle_game().gold(fortune), false},
                        {"maxed name, little gold", maxed_game().gold(5'000), true}};
  for (const Case& a : cases) {
    SCOPED_TRACE(a.what);
    start(a.save);
    const DrawnText name = drawn("TopPanel/PlayerName"), gold = drawn("TopPanel/GoldValue");
    const float name_middle = (name.bottom + name.top) / 2, gold_middle = (gold.bottom + gold.top) / 2;
    EXPECT_GE(name.left, kPanelMargin);
    EXPECT_LE(gold.right, kScreenWidth - kPanelMargin);
    if (a.one_line) {
      EXPECT_EQ(name.size, kFullSize);
      EXPECT_EQ(gold.size, kFullSize);
      EXPECT_NEAR(name_middle, gold_middle, 0.5f);
      EXPECT_LT(name.right + kCoin, gold.left);
    } else {
      EXPECT_EQ(name.size, kStackedSize);
      EXPECT_EQ(gold.size, kStackedSize);
      EXPECT_GE(name_middle - gold_middle, kStackedSize - 0.5f);  // a line lower
      EXPECT_LT(gold.left, name.left + kCoin + 10);
    }
    expect_clean(std::string("hud-") + a.what);
  }
}

}  // namespace
