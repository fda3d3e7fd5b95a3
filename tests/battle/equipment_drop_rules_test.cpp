/*
 * Checks the rules that decide whether a kill leaves a piece of equipment, what rank and effects
 * it has, and what it pays when sold automatically. The random draws are scripted, so a limit is
 * tested by the last value that passes and the first that fails. A script depends on the order in
 * which the rules draw: one draw more or fewer shifts the meaning of those after it.
 */
#include "battle/equipment_drop_rules.h"

#include <gtest/gtest.h>

#include "equipment/effect_table.h"
#include "support/extreme_random.h"
#include "support/scripted_random.h"

namespace {

using namespace GSD;

std::optional<CHESTBUFF_C> drop(const Kill& kill, Random&& random, int weight = 200) {
  OPSET();
  const ITEM_C rows[] = {{.ITEM_ID = "0050", .ITEM_DR_KEISU = weight}};
  return CHESTDROP(kill, rows, random);
}

TEST(EquipmentDrop, FormulasGiveTheWorkedValues) {
  EXPECT_EQ(DR_RLP_ADD(30, 0), 12);
  EXPECT_EQ(DR_RLP_ADD(99, 3), 15);
  EXPECT_EQ(DR_RLP_ADD(99, 4), 20);
  EXPECT_EQ(LUCKCALC(1, {.luck = 5249}), 74);
  // The result stops rising at 75: 5249 gives 74, and even 9000 gives no more than 75.
  EXPECT_EQ(LUCKCALC(1, {.luck = 9000}), 75);
  EXPECT_EQ(LUCKCALC(3, {.luck = 5250, .negative_orvane = true}), 45);
  EXPECT_EQ(DR_P_CALC(14, 3), 1);
  EXPECT_EQ(DR_P_CALC(10, 13), 4);
  EXPECT_EQ(DR_P_CALC(14, 29), 14);
  EXPECT_EQ(DR_OP_CALC(effect::kAttack, 10, 2, 5), 2 + 2);
  EXPECT_EQ(DR_OP_CALC(effect::kAttack, 10, 0, 26), 10);
  EXPECT_EQ(DR_OP_CALC(effect::kAttack, 1, 0, 1), 1);
  EXPECT_EQ(DR_OP_CALC(effect::kHpAbsorb, 7, 2, 1), 7);
}

// The draws: chance, row, weight, plus value, and one that gives no effect.
TEST(EquipmentDrop, NeedsTheChanceAndTheRowsWeight) {
  // A chance draw of 11 passes and 12 fails; a weight draw equal to the row's 30 still wins, 31
  // loses.
  EXPECT_TRUE(drop({}, ScriptedRandom{11, 0, 30, 0, 100}, 30));
  EXPECT_FALSE(drop({}, ScriptedRandom{11, 0, 31}, 30));
  EXPECT_FALSE(drop({}, ScriptedRandom{12}));

  const Kill boosted{.chest_drop = 27, .chest_buff = true, .void_sword = true};
  EXPECT_TRUE(drop(boosted, ScriptedRandom{67, 0, 1, 0, 100}));
  EXPECT_FALSE(drop(boosted, ScriptedRandom{68}));

  // An ordinary kill here leaves nothing even on the lowest draws, while a boss passes on the
  // highest against a weight of 0.
  Kill island{.stage = kSpecialStage, .area = area::kMaterialIsland};
  EXPECT_FALSE(drop(island, LowestRandom()));
  island.boss = true;
  EXPECT_TRUE(drop(island, HighestRandom(), 0));

  LowestRandom random;
  EXPECT_FALSE(CHESTDROP(island, {}, random));
}

// Passes the chance and the weight, gives `draws` for the ranks and then draws high, which gives no effect.
class RankDraws : public Random {
 public:
  explicit RankDraws(std::vector<int> draws) : draws_(std::move(draws)) {}

  int64_t below64(int64_t low, int64_t high) override {
    // Only draws over [0, 100) use the script; at() throws if the rules make more of them than the
    // case lists.
    if (low == 0 && high == 100) return draws_.at(next_++);
    return next_ == 0 ? low : high - 1;
  }

 private:
  std::vector<int> draws_;
  size_t next_ = 0;
};

TEST(EquipmentDrop, RanksFollowTheirThresholds) {
  using namespace EQRANK;
  // Each passed draw lifts the rank by one step: at stage 8, {12, 18} stops at kRare, {12, 17, 14}
  // at kLegend, and {12, 17, 13} reaches kEpic. A boss there is kRare even with a first draw of
  // 99.
  const struct {
    Kill kill;
    std::vector<int> draws;
    int rank;
  } cases[] = {
      {{.stage = 2, .boss = true}, {}, kCommon},
      {{.stage = 5}, {10}, kCommon},
      {{.stage = 5}, {9}, kRare},
      {{.stage = 5, .rare_drop = 10}, {18}, kRare},
      {{.stage = 8}, {12, 18}, kRare},
      {{.stage = 8}, {12, 17, 14}, kLegend},
      {{.stage = 8}, {12, 17, 13}, kEpic},
      {{.stage = 30}, {17}, kCommon},
      {{.stage = 30}, {16, 21, 17}, kEpic},
      {{.stage = 8, .area = area::kSlateMaze}, {24, 29, 25}, kEpic},
      {{.stage = 8, .boss = true}, {99, 31}, kRare},
      {{.stage = 8, .boss = true}, {99, 30, 14}, kLegend},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(drop(c.kill, RankDraws(c.draws))->ITEM_RARE, c.rank) << "case " << &c - cases;
  }
}

TEST(EquipmentDrop, EffectSlotsOpenWithTheStages) {
  for (const auto& [stage, effects] : {std::pair{3, 1}, {4, 2}, {10, 2}, {11, 3}}) {
    const CHESTBUFF_C chest = *drop({.stage = stage}, LowestRandom());
    EXPECT_EQ((chest.ITEM_OP1 != 0) + (chest.ITEM_OP2 != 0) + (chest.ITEM_OP3 != 0), effects) << stage;
  }

  const Kill in_void{.stage = kSpecialStage, .area = area::kVoid};
  const CHESTBUFF_C chest = *drop(in_void, ScriptedRandom{0, 0, 1, 44, 99, 75, effect::kAttack, 80, 2, 21});
  EXPECT_EQ(std::tuple(chest.ITEM_PVALUE, chest.ITEM_OP1, chest.ITEM_OP1_V, chest.ITEM_OP2), std::tuple(44, 3, 82, 0));
}

TEST(EquipmentDrop, AnAutoSalePaysHalfThePrice) {
  const auto sword = [](int64_t price) { return ITEM_C{.ITEM_EQ_ELEM = eq_slot::kWeapon, .ITEM_SELL = price}; };
  // Half of 3999 loses its fraction. The flag adds half again to each amount, also cut down:
  // 108,001 becomes 162,001, 27 becomes 40 and 3 becomes 4.
  EXPECT_EQ(auto_sale_yield(sword(3999), 9, false), (SaleYield{1999, MAT_KIND::kIron, 1, 2}));
  EXPECT_EQ(auto_sale_yield(sword(216'002), 4, false), (SaleYield{108'001, MAT_KIND::kIron, 27, 3}));
  EXPECT_EQ(auto_sale_yield(sword(216'002), 4, true), (SaleYield{162'001, MAT_KIND::kIron, 40, 4}));
}

}  // namespace
