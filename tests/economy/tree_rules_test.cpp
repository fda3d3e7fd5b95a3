/*
 * Checks the tree's yield and picture as plain functions, without a game.
 */
#include "economy/tree_rules.h"

#include <gtest/gtest.h>

TEST(TreeRules, YieldGrowsWithEnergyAndLevel) {
  // Energy counts up to 300 and level up to 60: 999 energy yields what 300 does, and level 99 what
  // 60 does.
  const struct {
    int energy, level, yield;
  } cases[] = {{300, 1, 300}, {300, 2, 330}, {300, 3, 432}, {300, 5, 604}, {1, 1, 1},
               {1, 60, 290},  {0, 60, 0},    {999, 1, 300}, {1, 99, 290}};
  for (const auto& [energy, level, yield] : cases)
    EXPECT_EQ(tree_yield(energy, level), yield) << energy << " " << level;
}

TEST(TreeRules, PictureChangesAtItsLevels) {
  const int last_levels[] = {1, 3, 6, 9, 14, 19, 25, 32, 39, 49, 59};
  int picture = 1;
  for (const int level : last_levels) {
    EXPECT_EQ(tree_picture(level), picture);
    EXPECT_EQ(tree_picture(level + 1), ++picture);
  }
}
