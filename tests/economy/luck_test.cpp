/*
 * Pins the lucky rolls of chests and of the merchant with scripted draws.
 */
#include <gtest/gtest.h>

#include "economy/merchant_rules.h"
#include "economy/purchase_rules.h"
#include "support/scripted_random.h"

TEST(Luck, OnlyAChestThatRollsThreeComesTwice) {
  ScriptedRandom random({3, 4});
  // This chest must take no draw, or the next one would miss the winning 3.
  EXPECT_FALSE(wins_second_chest("0029", random));
  EXPECT_TRUE(wins_second_chest("0030", random));
  EXPECT_FALSE(wins_second_chest("0020", random));
}

TEST(Luck, TheMerchantSpillsOnTwentyThree) {
  ScriptedRandom random({22, 23, 5, 4});
  EXPECT_FALSE(roll_spill(random));
  // 23 wins, 5 picks the material and 4 is the count.
  const std::optional<Spill> spill = roll_spill(random);
  ASSERT_TRUE(spill);
  EXPECT_EQ(spill->material, MAT_KIND::kSoul);
  EXPECT_EQ(spill->count, 4);
}
