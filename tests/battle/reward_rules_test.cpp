/*
 * Pins the kill reward to exact whole numbers, with its rounding, its luck percentage and its
 * ceiling.
 */
#include "battle/reward_rules.h"

#include <gtest/gtest.h>

// Luck 500 adds 2 percent: 75 x 1.02 is cut to 76, and 76 x 2.5 gives 190, not 191.
TEST(KillReward, RoundsDownAfterEveryFactor) {
  const struct {
    RewardBonuses bonuses;
    Reward paid;
  } cases[] = {
      {{.luck = 249}, {150, 75}},
      {{.luck = 250}, {151, 75}},
      {{.reward_buff = true, .luck = 500, .wisdom_rime = true}, {459, 190}},
      {{.luck = 900'000}, {1650, 825}},
  };
  for (const auto& [bonuses, paid] : cases) EXPECT_EQ(kill_reward({100, 50}, bonuses), paid) << bonuses.luck;
}

TEST(KillReward, StopsAtTheLargestNumber) {
  EXPECT_EQ(kill_reward({INT64_MAX / 2, INT64_MAX}, {.reward_buff = true}), (Reward{INT64_MAX, INT64_MAX}));
}

// 250 luck make one percent, up to 1000.
TEST(KillReward, TheLuckPercentageIsExact) {
  EXPECT_EQ(luck_bonus_percent(29 * 250), 29);
  EXPECT_EQ(luck_bonus_percent(250'250), 1000);
}
