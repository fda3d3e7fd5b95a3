/*
 * Checks the slate tables and the rules for making, sorting and paying out slates without starting
 * the game. The fixture fills the tables, and each rule gets its dice as an argument. Dice that
 * stay at their lowest or highest give the bounds of a roll, and scripted ones fix the number and
 * order of the draws. Refusals are texts, and an empty one means that nothing stands in the way.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/art/sprite.h"
#include "items/item_table.h"
#include "pets/slate_reward_rules.h"
#include "pets/slate_rules.h"
#include "pets/slate_table.h"
#include "support/extreme_random.h"
#include "support/scripted_random.h"

namespace {

class Slates : public testing::Test {
 protected:
  Slates() { GSD::SLATESET(); }

  // Passed in place of real dice, so that both ends of a range can be checked without repeated
  // rolls.
  LowestRandom lowest;
  HighestRandom highest;
};

TEST_F(Slates, EveryWordHasItsRowAndPicture) {
  ASSERT_EQ(GSD::CROWN_LIST_A_GL.size(), 20u);
  ASSERT_EQ(GSD::CROWN_LIST_B_GL.size(), 20u);
  for (int word = 0; word < 20; ++word) {
    SCOPED_TRACE(word);
    EXPECT_EQ(GSD::CROWN_LIST_A_GL[word].CROWN_NO, word);
    EXPECT_EQ(GSD::CROWN_LIST_B_GL[word].CROWN_NO, word);
    // The second word decides the stage, and its picture has to be the one of that stage.
    EXPECT_EQ(GSD::CROWN_LIST_B_GL[word].CROWN_GO, "STAGE/ST" + std::to_string(slate_stage({0, word})));
  }
  EXPECT_EQ(slate_name({0, 0}), "Lower Thin");
  EXPECT_EQ(slate_name({6, 19}), "SilentVoid");
}

TEST_F(Slates, EveryRewardIsAStackableItem) {
  // The reward rows name items by id, so the item table has to be filled before they can be looked
  // up.
  GSD::ITEMSET();
  ASSERT_EQ(GSD::SLATE_ITEM_LIST_GL.size(), 84u);
  for (int index = 0; index < 84; ++index) {
    const SLATE_ITEM_C& row = GSD::SLATE_ITEM_LIST_GL[index];
    SCOPED_TRACE(index);
    EXPECT_EQ(row.SNO, index);
    EXPECT_FALSE(GSD::ITEMDIC.at(row.SLATE_ITEMNO).is_equipment());
    EXPECT_GE(row.SLATE_ITEMCOUNTMAX, 1);
    // 21 of the 84 rows have rate 0: rows 0 to 9, 13, 14 and 19 to 27.
    EXPECT_EQ(row.SLATE_ITEMRATE == 0, index <= 9 || index == 13 || index == 14 || (index >= 19 && index <= 27));
  }
}

TEST_F(Slates, CreationStaysWithinItsBounds) {
  const struct {
    int fragments, lowest_word, highest_word;
  } cases[] = {{10, 0, 2}, {20, 0, 3}, {30, 1, 2}, {60, 2, 5}, {110, 3, 10}, {200, 6, 19}};
  for (const auto& c : cases) {
    // The first word is checked at its lowest and the second at its highest; between them they pin
    // the range that a number of shards allows.
    EXPECT_EQ(roll_slate({c.fragments, 1}, lowest).CROWN_A, c.lowest_word) << c.fragments;
    EXPECT_EQ(roll_slate({c.fragments, 1}, highest).CROWN_B, c.highest_word) << c.fragments;
  }
  // Word 0 would bring a product with the words down to nothing, yet the slate still gets level 5
  // and rate 1.
  EXPECT_EQ(roll_slate({10, 1}, lowest), (SLATE_C{0, 0, 2, 5, 1}));
  EXPECT_EQ(roll_slate({10, 1}, highest).SLATE_REM, 2);
  // The level is one below 2 * 10 * 20 * 19 * 19 = 144,400.
  EXPECT_EQ(roll_slate({200, 10}, highest), (SLATE_C{19, 19, 10, 144'399, 1450}));
  // Words 6 and 6: the level starts at 10 * 20 * 36 / 4 and the rate at 10 * 7 / 2.
  EXPECT_EQ(roll_slate({200, 10}, lowest), (SLATE_C{6, 6, 2, 1800, 35}));
}

TEST_F(Slates, RefusalsAtTheLimits) {
  EXPECT_EQ(slate_menu_refusal(-700'000'000), "");
  EXPECT_NE(slate_menu_refusal(-700'000'001), "");

  EXPECT_EQ(more_fragments_refusal(0, 15), "");
  EXPECT_EQ(more_fragments_refusal(10, 15), "No enough Slate Shards.");
  EXPECT_EQ(more_fragments_refusal(200, 999), "Can't set anymore.");
  EXPECT_EQ(more_glue_refusal(2, 2), "No enough Glue.");
  EXPECT_EQ(more_glue_refusal(10, 99), "Can't set anymore.");

  // Using up everything owned is allowed, and 49 slates leave room for one more.
  EXPECT_EQ(creation_refusal({20, 2}, {20, 2}, 49), "");
  EXPECT_EQ(creation_refusal({20, 2}, {20, 2}, 50), "Can't take more Slate.");
  // In turn: no shards, no glue, more shards than owned, more glue than owned.
  for (SlateIngredients set : {SlateIngredients{0, 2}, {20, 0}, {30, 2}, {20, 3}}) {
    EXPECT_EQ(creation_refusal(set, {20, 2}, 0), "No enough Slate Shards or Glue.");
  }
}

TEST_F(Slates, SortingStartsWithTheHighestRateAndAlternates) {
  const SLATE_C low{.SLATE_RATE = 1}, middle{.SLATE_RATE = 5}, high{.SLATE_RATE = 9};
  std::vector slates = {middle, low, high};
  // Passed by reference and switched by each sorting, so it is back at 0 after two.
  int direction = 0;
  sort_slates(slates, direction);
  EXPECT_THAT(slates, testing::ElementsAre(high, middle, low));
  sort_slates(slates, direction);
  EXPECT_THAT(slates, testing::ElementsAre(low, middle, high));
  EXPECT_EQ(direction, 0);
}

TEST_F(Slates, ExperienceGoldAndArtifact) {
  // The first result is the minimum of 5,000, the second doubles the amount, and the third is held
  // at the cap of eleven nines.
  EXPECT_EQ(slate_experience(2'000'000, 499), 5'000);
  EXPECT_EQ(slate_experience(2'000'000, 1'499), 4'000'000);
  EXPECT_EQ(slate_experience(60'000'000'000, 1'000), 99'999'999'999);

  Random random;
  // Real dice are used on purpose: with few retirements the amount must not depend on them.
  for (int retirements : {0, 1, 5}) EXPECT_EQ(roll_slate_gold(retirements, random), 1'000'000);
  // Both top amounts are one below 200,000 per retirement: 10 * 200,000 = 2,000,000, and 20,000 of
  // them make 4,000,000,000, which no longer fits a 32-bit int.
  EXPECT_EQ(roll_slate_gold(10, highest), 1'999'999);
  EXPECT_EQ(roll_slate_gold(20'000, highest), 3'999'999'999);

  // Each limit belongs to the higher step: rate 49 reaches artifact 0 alone, rate 50 goes up to 5.
  for (auto [rate, last] : {std::pair{49, 0}, {50, 5}, {100, 11}, {200, 17}, {499, 23}, {500, 29}}) {
    EXPECT_EQ(roll_slate_artifact(rate, highest), last) << rate;
  }
}

TEST_F(Slates, LateRewardRowsNeedRepeatedDraws) {
  // A rate of 1000 reaches every row, so a draw is a row number. The last draw is the count.
  std::pair<ScriptedRandom, REM_C> cases[] = {
      {{53, 5}, {"7013", 5}},
      {{54, 71, 1}, {"7020", 1}},
      {{83, 72, 83, 1}, {"7019", 1}},
  };
  for (auto& [random, expected] : cases) {
    EXPECT_EQ(ContinueObject::SLATE_REMGET(1000, random), expected) << expected.IN;
    // Row 53 is followed at once by the count, row 54 by one further draw and row 83 by two. An
    // unused number would mean that a draw was left out.
    EXPECT_TRUE(random.used_up());
  }
  // The lowest rate still finds a row, and the highest dice give that row's largest count.
  EXPECT_EQ(ContinueObject::SLATE_REMGET(1, highest), (REM_C{"7005", 120}));
}

}  // namespace
