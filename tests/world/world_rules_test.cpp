/*
 * Tests the rules of places, rewards and buildings by calling them directly. The rules work on
 * global tables, lists and counters, so a test sets those first, then calls a rule and checks its
 * result and often what it left behind. The fixture loads the items and builds the stage tables
 * before each test. Stage and area numbers count from 1 while the lists count from 0, so stage 8
 * is index 7.
 */
#include <gtest/gtest.h>

#include "core/player_progress.h"
#include "core/player_wallet.h"
#include "items/inventory.h"
#include "items/item_table.h"
#include "support/scripted_random.h"
#include "world/boat_rules.h"
#include "world/house_rules.h"
#include "world/renovation_state.h"
#include "world/stage_drops.h"
#include "world/stage_rules.h"
#include "world/stage_state.h"

namespace {

class WorldRules : public testing::Test {
 protected:
  WorldRules() {
    GSD::ITEMSET();
    build_stage_tables();
  }

  static void stand_on(int stage, int area_number) {
    GSD::STAGE_NO_GL = stage;
    GSD::STAGE_SP_NO_GL = area_number;
  }

  // Adds rows of one item straight to the list until no place is free, which brings about the
  // kNoRoom answers.
  static void fill_supplies() {
    while (has_free_place(inv_kind::kSupply)) GSD::C_INV_LIST_GL.push_back({item::kBeer, 1});
  }
};

// Stage 1 is open without any clear. The flag at index 9 belongs to stage 10 and opens 10 and 11.
TEST_F(WorldRules, AClearOpensItsStageAndTheNext) {
  GSD::STAGE_LIST_GL[9].S_CLEAR_FLG = 1;
  GSD::STAGE_LIST_GL[29].S_CLEAR_FLG = 1;
  std::vector<int> open;
  for (int stage = 1; stage <= 30; ++stage) {
    if (stage_is_open(GSD::STAGE_LIST_GL, stage)) open.push_back(stage);
  }
  EXPECT_EQ(open, (std::vector{1, 10, 11}));
}

TEST_F(WorldRules, FieldLabelNamesThePlaceAndTheWayToTheBoss) {
  GSD::STAGE_LIST_GL[7].FIELD_CNT = GSD::STAGE_LIST_R_GL[7].FIELD_CNT = 37;
  stand_on(8, 1);
  EXPECT_EQ(field_label(0), "STAGE8 Stalactite Cave 37 / 120");
  // An argument of 6 brings the boss nearer by 30 percent: 120 x 0.7 = 84.
  EXPECT_EQ(field_label(6), "STAGE8 Stalactite Cave 37 / 84");
  GSD::STAGE_LIST_GL[7].S_CLEAR_FLG = 1;
  EXPECT_EQ(field_label(0), "STAGE8 Stalactite Cave 37");
  GSD::STAGE_REV_FLG = 1;
  // The hidden table has a clear flag of its own, still 0 here, so the goal comes back, now as
  // 140.
  EXPECT_EQ(field_label(0), "STAGE8 Stalactite Cave [Hidden]37 / 140");
  stand_on(8, 13);
  GSD::SLATE_FIELD_NAME = "Old Cave";
  EXPECT_EQ(field_label(0), "Old Cave 1 / 120");
  stand_on(99, 7);
  EXPECT_EQ(field_label(0), "Frozen Cave 1");
  stand_on(99, 1);
  EXPECT_EQ(field_label(0), "Retirement window ");
}

TEST_F(WorldRules, DropListGoesAsDeepAsThePlace) {
  const auto list_at = [](int stage, int area_number) {
    stand_on(stage, area_number);
    GSD::DROPLIST_SET();
    std::vector<std::string> ids;
    for (const ITEM_C& row : GSD::DITEM_LIST_GL) ids.push_back(row.ITEM_ID);
    return ids;
  };
  EXPECT_FALSE(list_at(1, 0).empty());
  for (const ITEM_C& row : GSD::DITEM_LIST_GL) EXPECT_TRUE(row.ITEM_ELEM == 1 && row.ITEM_DR_AREA <= 1) << row.ITEM_ID;
  EXPECT_EQ(list_at(99, 20), list_at(3, 0));
  EXPECT_EQ(list_at(99, 4), list_at(27, 13));
  EXPECT_EQ(list_at(99, 1), std::vector<std::string>{"0050"});
  // The list held 0050 from the call before, so this also shows that DROPLIST_SET empties it.
  EXPECT_TRUE(list_at(0, 0).empty());
}

TEST_F(WorldRules, EveryFirstClearPaysOnceUnderAFlagOfItsOwn) {
  for (int number = 1; number <= area::kCount; ++number) {
    const FirstClear* reward = first_clear_of(number);
    ASSERT_EQ(reward == nullptr, number == 1 || number == 10 || number == 13) << number;
    if (!reward) continue;
    EXPECT_EQ(pay_first_clear(*reward), FirstClearResult::kPaid) << number;
    // The second call must find the reward settled, or the totals below would be too high.
    EXPECT_EQ(pay_first_clear(*reward), FirstClearResult::kNothingDue) << number;
  }
  EXPECT_EQ(PLAYER_C::PL_ORVANE, 400'000);
  EXPECT_EQ(PLAYER_C::PL_ORBK, 4000);
  EXPECT_EQ(GSD::C_COUNT_CHECK("7011"), 100);
  EXPECT_EQ(GSD::C_COUNT_CHECK("7016"), 2);
  EXPECT_EQ(GSD::OTHERITEM_COUNT_CHECK("1048"), 1);
  EXPECT_EQ(PLAYER_C::SEN_FLG, 1);
}

TEST_F(WorldRules, AFirstClearWithoutRoomIsOwedUntilThereIsRoom) {
  fill_supplies();
  EXPECT_EQ(pay_first_clear(*first_clear_of(17)), FirstClearResult::kNoRoom);
  // Asking again without room changes nothing: the reward stays owed, and SEN_FLG waits for the
  // payment.
  EXPECT_EQ(pay_first_clear(*first_clear_of(17)), FirstClearResult::kNoRoom);
  EXPECT_EQ(std::pair(GSD::ROKUTEN_LIST[13], PLAYER_C::SEN_FLG), std::pair(int{first_clear::kOwed}, 0));
  GSD::C_INV_LIST_GL.pop_back();
  EXPECT_EQ(pay_first_clear(*first_clear_of(17)), FirstClearResult::kPaid);
  EXPECT_EQ(std::pair(GSD::ROKUTEN_LIST[13], PLAYER_C::SEN_FLG), std::pair(int{first_clear::kGiven}, 1));
  EXPECT_EQ(GSD::C_COUNT_CHECK("7022"), 1);
}

TEST_F(WorldRules, TheEndChestIsWithheldFromOneWhoHasItsEffects) {
  ASSERT_TRUE(GSD::ITEM_EQ_INV_ADD("0050", 0, 43, 1, 44, 1, 45, 1, 3, false, false, 0, 0, 0));
  // The chest 7022 is not given, yet its entry and SEN_FLG are both set, so it does not stay owed.
  EXPECT_EQ(pay_first_clear(*first_clear_of(17)), FirstClearResult::kNothingDue);
  EXPECT_EQ(std::pair(GSD::ROKUTEN_LIST[13], PLAYER_C::SEN_FLG), std::pair(1, 1));
  EXPECT_EQ(GSD::C_COUNT_CHECK("7022"), 0);
}

TEST_F(WorldRules, OnlySomeBossesLeaveAHammer) {
  ScriptedRandom random{1, 0, 1, 1};
  EXPECT_TRUE(roll_awaken_hammer(5, random));
  EXPECT_FALSE(roll_awaken_hammer(5, random));
  // A roll of 1 wins for number 5 above, but does not help 2 and 15.
  EXPECT_FALSE(roll_awaken_hammer(2, random));
  EXPECT_FALSE(roll_awaken_hammer(15, random));
}

TEST_F(WorldRules, TheShrineWaitsForItsTrials) {
  PLAYER_C::PL_GOLD = 20'000'000'000;
  // Areas 12 and 19 are left out. The same gold is enough further down, so the refusal comes from
  // the trials, and it names one place though two are missing.
  for (const int number : {2, 3, 4, 6, 7, 8, 9, 11, 14, 15, 18}) GSD::STAGE_SP_LIST_GL[number - 1].S_CLEAR_FLG = 1;
  EXPECT_EQ(voyage_refusal(kVoyages[8], 5),
            "It seems you have some levels not cleared yet.Void Seabed Cave Seems not cleared yet.");
  for (const int number : {12, 19}) GSD::STAGE_SP_LIST_GL[number - 1].S_CLEAR_FLG = 1;
  EXPECT_EQ(voyage_refusal(kVoyages[8], 5), std::nullopt);
}

TEST_F(WorldRules, MechaGrowDearerUpToTheirTopLevel) {
  GSD::RENO_LIST_GL2[0] = 9;
  PLAYER_C::PL_GOLD = 100'000'000'000;
  GSD::ITEM_INV_ADD("1029", 3799);
  // Going from level 9 to 10 costs 3800 components and 100,000,000,000 gold. One missing component
  // is enough for kTooPoor.
  EXPECT_EQ(raise_mecha(0), Building::kTooPoor);
  GSD::ITEM_INV_ADD("1029", 1);
  EXPECT_EQ(raise_mecha(0), Building::kDone);
  EXPECT_EQ(PLAYER_C::PL_GOLD, 0);
  EXPECT_EQ(GSD::OTHERITEM_COUNT_CHECK("1029"), 0);
  // The top level is noticed before the price, since with nothing left the answer would otherwise
  // be kTooPoor.
  EXPECT_EQ(raise_mecha(0), Building::kComplete);
  EXPECT_EQ(conversion_rate(), 1);
}

TEST_F(WorldRules, TheJuicerTakesNothingUnlessItsJuiceFits) {
  GSD::ITEM_INV_ADD("7004", 41);
  GSD::ITEM_INV_ADD("0005", 4);
  GSD::RENO_LIST_GL2[1] = 4;
  // Recipe index 4 needs level 5. The level is looked at before the ingredients, which are short
  // here too.
  EXPECT_EQ(press_juice(4, "7010"), Juicing::kLevelTooLow);
  GSD::RENO_LIST_GL2[1] = 5;
  EXPECT_EQ(press_juice(4, "7010"), Juicing::kTooFewIngredients);
  GSD::ITEM_INV_ADD("0005", 2);
  fill_supplies();
  EXPECT_EQ(press_juice(4, "7010"), Juicing::kNoRoom);
  EXPECT_EQ(GSD::C_COUNT_CHECK("7004"), 41);

  // The last five potions leave a place for it.
  GSD::ITEM_DELETE(inv_kind::kSupply, "0005", 1);
  // The press uses 20 of 7004 and 5 of 0005. A sixth potion would have kept its place taken; with
  // five the stock is used up and the juice can go there.
  EXPECT_EQ(press_juice(4, "7010"), Juicing::kDone);
  EXPECT_EQ(std::pair(GSD::C_COUNT_CHECK("7004"), GSD::C_COUNT_CHECK("7010")), std::pair(21, 1));
}

}  // namespace
