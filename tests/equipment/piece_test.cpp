/*
 * Checks what the game works out from a single piece: its main stat, rebirth bonus, fixed effect,
 * labels and colours, and whether a piece of its kind is owned. The fixture loads the item table,
 * since a piece stores little more than an id and its upgrades and takes the rest from its row.
 * Many cases hold values outside the normal range, because a damaged save must still give a
 * defined result.
 */
#include <gtest/gtest.h>

#include <climits>

#include "equipment/equipment_labels.h"
#include "equipment/equipment_rules.h"
#include "items/item_table.h"

namespace {

class Piece : public testing::Test {
 protected:
  Piece() { GSD::ITEMSET(); }
};

TEST_F(Piece, RebornBonusIsWorkedInSinglePrecision) {
  using Case = std::tuple<float, int, int>;
  // The results fit per_level * count * (12 + 0.6 * count), rounded down: 2.5 * 3 * 13.8 = 103.5
  // gives 103. The last case would be exactly 630, but 8.4 as a float is slightly too small, so
  // double precision would break it.
  for (const auto& [per_level, count, bonus] :
       {Case{1, 0, 0}, Case{1, 1, 12}, Case{1, 10, 180}, Case{2.5f, 3, 103}, Case{8.4f, 5, 629}}) {
    EXPECT_EQ(ContinueObject::EQRE_CALC(per_level, count), bonus);
  }
}

TEST_F(Piece, MainStatFollowsRankLevelAndRebirths) {
  // The rank multiplies base and levels, and the result is rounded down: (14 + 10) * 1.2 = 28.8
  // gives 28, and -1 * 1.2 gives -2. The rebirth bonus is added afterwards, unmultiplied. Rank 4
  // does not exist and counts as Common, and a sum too large for an int stops at INT_MAX.
  const std::pair<EQUIP_INV_C, int> cases[] = {
      {{.ID = "0050"}, 14},
      {{.ID = "0050", .PLUSVALUE = 10, .EQRANK = EQRANK::kRare}, 28},
      {{.ID = "0050", .PLUSVALUE = 10, .EQRANK = EQRANK::kLegend, .RECNT = 10}, 33 + 180},
      {{.ID = "0320", .PLUSVALUE = 10, .EQRANK = EQRANK::kEpic}, 382},
      {{.ID = "0050", .PLUSVALUE = -15, .EQRANK = EQRANK::kRare}, -2},
      {{.ID = "0050", .EQRANK = 4}, 14},
      {{.ID = "0100", .PLUSVALUE = INT_MAX, .RECNT = INT_MAX}, INT_MAX},
  };
  for (const auto& [piece, value] : cases) EXPECT_EQ(main_stat(piece), value);
}

TEST_F(Piece, AwakeningPicksTheFixedEffectsValue) {
  // Levels 0 to 3 pick one of the four values in the row. Outside that range the effect keeps its
  // number and its value is 0.
  for (const auto& [level, value] : {std::pair(0, -180), {1, 100}, {2, 300}, {3, 600}, {4, 0}, {-1, 0}}) {
    EXPECT_EQ(fixed_effect({.ID = "0071", .AWAKE = level}), (RolledEffect{5, value}));
  }
}

TEST_F(Piece, EffectSlotsAreReachedByIndex) {
  EQUIP_INV_C piece{.OP1 = 3, .OP1VALUE = 80, .OP2 = 4, .OP2VALUE = 9};
  piece.set_effect(2, piece.effect(0));
  EXPECT_EQ(piece, (EQUIP_INV_C{.OP1 = 3, .OP1VALUE = 80, .OP2 = 4, .OP2VALUE = 9, .OP3 = 3, .OP3VALUE = 80}));
}

TEST_F(Piece, Labels) {
  const std::pair<std::string, std::string_view> cases[] = {
      {display_name({.ID = "0050"}), "Bronze Sword"},
      {display_name({.ID = "0050", .PLUSVALUE = 15, .RECNT = 2, .AWAKE = 2}), "RE2_Bronze SwordEX+15"},
      {display_name({.ID = "0050", .PLUSVALUE = -120, .RECNT = -3, .AWAKE = 4}), "RE-3_Bronze Sword-120"},
      {GSD::RARESTRGET(3), "[Epic]"},
      {GSD::RARESTRGET(4), "[Common]"},
      {GSD::RARESTRGET(-1), "[Common]"},
      {GSD::PERSTRGET(4), ""},
      {GSD::PERSTRGET(5), "％"},
      {GSD::REV(1, 0, 1), ""},
      {GSD::REV(1, 10, 1), " (+180％)"},
      {GSD::REV(1, 10, 0), " (+180)"},
  };
  for (const auto& [label, expected] : cases) EXPECT_EQ(label, expected);
}

TEST_F(Piece, ADamagedRankTakesTheNearestColour) {
  EXPECT_EQ(rank_color(-1), Color::parse("#333333FF"));  // 0.2 of full
  EXPECT_EQ(listed_rank_color(-1), Color::parse("#323232FF"));
  EXPECT_EQ(rank_color(7), Color::parse("#006994FF"));
}

TEST_F(Piece, OwnershipCountsBagsAndStorage) {
  // 0320 lies in storage only, and 0050, a weapon, sits in the armor bag. The second check looks
  // in the slot of the item's own row, so it misses the misplaced sword.
  GSD::E_ARCHIVE_LIST_GL[eq_slot::kAccessory] = {{.ID = "0320"}};
  GSD::E_INV_LIST_LIST_GL[eq_slot::kArmor] = {{.ID = "0101"}, {.ID = "0050"}};

  using Case = std::tuple<std::string, bool, bool>;
  for (const auto& [id, anywhere, in_own_slot] :
       {Case{"0320", true, true}, Case{"0101", true, true}, Case{"0050", true, false}, Case{"0001", false, false}}) {
    EXPECT_EQ(ContinueObject::EQUIPMENT_CHECK(id), anywhere) << id;
    EXPECT_EQ(ContinueObject::EQ_GET_CHECK(id), in_own_slot) << id;
  }
}

}  // namespace
