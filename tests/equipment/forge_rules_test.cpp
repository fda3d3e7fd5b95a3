/*
 * Pins the arithmetic and the dice of the forge by calling the rule functions directly, without a
 * window or a save. The fixture fills the item and effect tables first, because costs and draws
 * look pieces and effects up there. Where a rule rolls, ScriptedRandom hands it the listed results
 * in order, so a change in the number or order of draws shows up as a wrong outcome.
 */
#include "equipment/forge_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "equipment/ascension_rules.h"
#include "equipment/collection_rules.h"
#include "equipment/effect_table.h"
#include "equipment/milestone_table.h"
#include "items/item_table.h"
#include "support/scripted_random.h"

namespace {

class ForgeRules : public testing::Test {
 protected:
  ForgeRules() {
    GSD::ITEMSET();
    GSD::OPSET();
  }

  // The draw that picks `option` among those that enchanting can give.
  static double draw_of(int option) {
    // The draw is a position among the rows with GRANT_FLG set: an option with three such rows
    // before it is picked by 3, whatever its own index.
    const auto& rows = GSD::OP_LIMIT_LIST_GL;
    return static_cast<double>(std::count_if(rows.begin(), rows.begin() + option, std::mem_fn(&OP_LIMIT_C::GRANT_FLG)));
  }
};

TEST_F(ForgeRules, EnhancementCostFollowsTheMainStat) {
  // The first number is a third of the stat, rounded down but at least 1: 250 gives 83, while 2
  // would give 0 and is raised to 1.
  const std::pair<int, EnhancementCost> cases[] = {{250, {83, 2}}, {100, {33, 1}}, {3000, {1000, 33}},
                                                   {2, {1, 1}},    {0, {1, 1}},    {-40, {1, 5}}};
  for (const auto& [stat, cost] : cases) EXPECT_EQ(enhancement_cost(stat), cost) << stat;
}

TEST_F(ForgeRules, EnhancementChanceFallsByBandAndRisesWithTheWorkshop) {
  using Case = std::tuple<int, int, int>;
  // The workshop adds 2 for each level above its first: at level 90, workshop 10 turns 30 into 30
  // + 9 * 2 = 48. The sum stops at 100.
  for (const auto& [level, workshop, chance] :
       {Case{-150, 1, 100}, Case{9, 1, 100}, Case{10, 1, 92}, Case{55, 1, 60}, Case{89, 1, 36}, Case{90, 1, 30},
        Case{19, 10, 100}, Case{90, 10, 48}, Case{99, 25, 78}}) {
    EXPECT_EQ(enhancement_chance(level, workshop), chance) << level << " " << workshop;
  }
}

TEST_F(ForgeRules, ARollEqualToTheChanceSucceeds) {
  // The chance is 80 here. The second roll has a fraction, so rounding it down before the
  // comparison would be noticed.
  ScriptedRandom random{80, 80.01};
  EXPECT_TRUE(roll_succeeds(rank_up_chance(10), random));
  EXPECT_FALSE(roll_succeeds(rank_up_chance(10), random));
}

TEST_F(ForgeRules, EnchantAvoidsThePiecesEffectsAndThinsOutTwoOthers) {
  using namespace effect;
  const EQUIP_INV_C piece{.OP1 = kAttack, .OP3 = kPotionEffect};
  // The last number of a script is the value, those before it choose the effect. An effect already
  // on the piece is drawn again, but the replacement for kAttackSpeed or kCurseResistance is not
  // compared with the piece: kAttack and kPotionEffect come back although it has both.
  std::pair<ScriptedRandom, RolledEffect> cases[] = {
      {{draw_of(kAttack), draw_of(kPotionEffect), draw_of(kMaxHp), 7}, {kMaxHp, 7}},
      {{draw_of(kAttackSpeed), draw_of(kAttack), 2}, {kAttack, 2}},
      {{draw_of(kCurseResistance), 1, 1}, {kPotionEffect, 1}},
      {{draw_of(kCurseResistance), 0, 1}, {kCurseResistance, 1}},
  };
  for (auto& [random, drawn] : cases) {
    EXPECT_EQ(draw_enchantment(piece, random), drawn);
    EXPECT_TRUE(random.used_up());
  }
}

TEST_F(ForgeRules, RecastDrawsTheTopThirdAgainOnce) {
  GSD::OP_LIMIT_LIST_GL[effect::kAttack].STRONG_LIMIT = 300;
  // With a limit of 300 the top third starts above 200. So 200 stands, 201 is drawn again, and the
  // 300 that follows is kept.
  ScriptedRandom random{200, 201, 300};
  EXPECT_EQ(draw_recast_value(effect::kAttack, random), 200);
  EXPECT_EQ(draw_recast_value(effect::kAttack, random), 300);
}

TEST_F(ForgeRules, MirrorCountsAtMostFiveRimes) {
  EXPECT_EQ(shown_mirror_chance(0), 20);
  EXPECT_EQ(shown_mirror_chance(7), 25);
  // The roll must be below 25 plus the bonus, which is 5 above the chance shown. Seven rimes count
  // as five and move the bar to 30.
  EXPECT_TRUE(mirror_succeeds(24, 0));
  EXPECT_FALSE(mirror_succeeds(25, 0));
  EXPECT_TRUE(mirror_succeeds(29, 7));
  EXPECT_FALSE(mirror_succeeds(30, 7));
}

TEST_F(ForgeRules, ComposeTakesEachTraitByItsOwnCoin) {
  const EQUIP_INV_C first{"0050", 0, 10, 1, 11, 2, 12, 3, 13, 1, false, false, 8, 4, 1};
  const EQUIP_INV_C second{"0051", 0, 20, 4, 21, 5, 22, 6, 23, 2, false, false, 2, 9, 3};
  ScriptedRandom random{1, 0, 1, 0, 0, 1, 0};
  EXPECT_EQ(compose(first, second, random), (EQUIP_INV_C{"0051", 0, 10, 1, 11, 5, 22, 3, 13, 2, false, true, 0, 4, 3}));
}

TEST_F(ForgeRules, AwakeningCosts) {
  const int64_t claw = 5LL * 151'000 * 1500 / 4;
  const std::pair<EQUIP_INV_C, AscensionCost> cases[] = {
      {{.ID = "0060"}, {3, claw}},
      {{.ID = "0060", .AWAKE = 1}, {6, claw * 4}},
      {{.ID = "0060", .AWAKE = 2}, {15, claw * 6}},
      {{.ID = "0149"}, {20, 12LL * 5 * 68'300'000 * 1500 * 2 / 4}},
  };
  for (const auto& [piece, cost] : cases) EXPECT_EQ(awakening_cost(piece), cost) << piece.ID << " " << piece.AWAKE;
  EXPECT_EQ(awakening_cost({.ID = "3065", .AWAKE = 2}).items, 375);
  EXPECT_EQ(awakening_cost({.ID = "0320"}).items, 15 + 23);
}

TEST_F(ForgeRules, RebornCosts) {
  // Gold is price * stars * (RECNT + 1) * 55, items are stars * (RECNT + 2), and both are
  // multiplied by RECNT / 4, at least 1. At RECNT 8 that factor is 2, which gives 10 * 2 = 20
  // items. Piece 0100 pays twice the gold and five times the items on top.
  const std::pair<EQUIP_INV_C, AscensionCost> cases[] = {
      {{.ID = "0050"}, {2, 7000 * 55}},
      {{.ID = "0050", .RECNT = 4}, {6, 5 * 7000 * 55}},
      {{.ID = "0050", .RECNT = 8}, {20, 2 * 7000 * 9 * 55}},
      {{.ID = "0100"}, {120, 55'000'000LL * 12 * 55 * 2}},
      {{.ID = "0100", .RECNT = 998}, {1000 * 12 * 249 * 5, 55'000'000LL * 249 * 12 * 999 * 55 * 2}},
  };
  for (const auto& [piece, cost] : cases) EXPECT_EQ(reborn_cost(piece), cost) << piece.ID << " " << piece.RECNT;
}

TEST_F(ForgeRules, DonationRewards) {
  const std::pair<const char*, DonationReward> cases[] = {
      {"0050", {2, 30}}, {"0054", {2, 138}}, {"0057", {4, 393}}, {"0100", {335 * 2, 61'471 * 12 * 3 * 3}}};
  for (const auto& [id, reward] : cases) EXPECT_EQ(donation_reward(GSD::ITEMDIC.at(id)), reward) << id;
}

TEST_F(ForgeRules, TheTicketAloneReachesTheLastMilestone) {
  const auto offered = std::ranges::count_if(
      GSD::ITEMDIC, [](const ITEM_C& row) { return row.is_equipment() && ticket_offers(row.ITEM_ID); });
  // One count for each slot. They match the item table except in the last, where two of the 59
  // accessories are not offered.
  EXPECT_EQ(offered, 115 + 60 + 49 + 43 + 41 + 57);
  EXPECT_LE(kMilestones.back().TRADEBASE, offered);
}

}  // namespace
