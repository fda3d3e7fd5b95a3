/*
 * Checks how base values, levels, retirements, effects and owned items add up to the stats that
 * NOW_STATUS_GET returns by name. The tests write the global inputs, add effects through
 * EQ_ADD_FUNC, and then ask for the stats. After a change of PL_RC they call BASE_STATUS_SET
 * first, which works out the base values anew. Attack and regeneration intervals have getters of
 * their own.
 */
#include "character/stat_rules.h"

#include <climits>
#include <map>

#include "battle/battle_state.h"
#include "character/bonus_sums.h"
#include "core/player_hero.h"
#include "hero_test.h"
#include "items/inventory.h"
#include "world/stage_state.h"

namespace {

using EQ_OP_CALC_C::EQ_ADD_FUNC;
using Stats = HeroTest;

void expect_stats(const std::map<std::string, int>& expected) {
  for (const auto& [name, value] : expected) EXPECT_EQ(GSD::NOW_STATUS_GET(name), value) << name;
}

// A name that no stat has, even one that differs just in case like hp, reads 0 and is no error.
TEST_F(Stats, OfANewHero) {
  expect_stats({{"HP", 408},
                {"TP", 25},
                {"ATK", 13},
                {"DEF", 12},
                {"HIT", 12},
                {"AVOID", 12},
                {"CRITICAL", 11},
                {"STAN", 10},
                {"HPAUTO", 10},
                {"TPAUTO", 0},
                {"POISON_RES", 0},
                {"ASPD", 0},
                {"", 0},
                {"hp", 0}});
  // The share of the base stats alone: 400 + 8 is the 408 above.
  EXPECT_EQ(GSD::RETURN_STATUS("HP"), 8);
  for (const char* name : {"STAN", "CRDMG", "DAMAGE"}) EXPECT_EQ(GSD::RETURN_STATUS(name), 0) << name;
}

TEST_F(Stats, GrowWithRetirementsUpToFiveThousand) {
  // Each retirement adds 4 HP and a third of a point of experience, rounded down: 299 gives 400 +
  // 1196 and 100 + 99. HP stops growing at 5000 retirements, so 9000 gives 20,400, and experience
  // stops at 200.
  for (auto [retirements, hp, exp] :
       {std::array{0, 400, 100}, {299, 1596, 199}, {300, 1600, 200}, {9000, 20400, 200}}) {
    PLAYER_C::PL_RC = retirements;
    GSD::BASE_STATUS_SET();
    EXPECT_EQ(GSD::BASE_HP, hp);
    EXPECT_EQ(GSD::BASE_EXP, exp);
  }
  expect_stats({{"TP", 20025},
                {"ATK", 5013},
                {"STAN", 2510},
                {"DMG", 1666},
                {"DMGCUT", 1666},
                {"CRDMG", 5000},
                {"POTION", 5000},
                {"HPAUTO", 2510},
                {"TPAUTO", 2500},
                {"ATKCOUNT", 0}});
}

// Effect n has the value n, so a stat that reads the wrong sum shows it. At level 10 the five full base stats are
// 1 + 20 + 2 x 43 = 107, 110, 113, 116 and 119.
TEST_F(Stats, EveryEffectReachesItsStat) {
  PLAYER_C::PL_LV = 10;
  PLAYER_SLV_C::S_PS_ARRAY = {2, 3};
  // Both ends of the loop, -1 and kCount, lie outside the effects and must not disturb any sum.
  for (int option = -1; option <= effect::kCount; ++option) EQ_ADD_FUNC(option, option);
  // clang-format off
  expect_stats({
      {"STR", 107}, {"INT", 22}, {"VIT", 113}, {"DEX", 24}, {"LUK", 25},
      {"STR_RATIO", 43}, {"INT_RATIO", 44}, {"VIT_RATIO", 45}, {"DEX_RATIO", 46}, {"LUK_RATIO", 47},
      {"HP", 1 + 1642},  // 1.17 x 1, and 1.17 x (400 + 904 + 100)
      {"TP", 2 + 743},   // 1.18 x 2, and 1.18 x (20 + 550 + 60)
      {"DEF", 323},      // 1.226 x 1.1 x (10 + 226 + 4)
      {"ATK", 334}, {"HIT", 247}, {"AVOID", 254}, {"CRITICAL", 133}, {"STAN", 18},
      {"DMG", 9}, {"DMGCUT", 10}, {"ATKCOUNT", 11}, {"EXP", 12}, {"GOLD", 13}, {"HP_DRAIN", 14}, {"TP_DRAIN", 15},
      {"MAT_P", 16}, {"TP_ADD", 19}, {"HPAUTO", 47}, {"TPAUTO", 35}, {"SKILLBST", 1}, {"SENRI", 1}, {"CRDMG", 29},
      {"MATHUNTER", 1}, {"RAREDROP", 31}, {"LEGEDROP", 32}, {"ORVANEX", 33}, {"POTION", 34}, {"COUNTER", 36},
      {"POISON_RES", 58 + 41 + 18}, {"STAN_RES", 58 + 42 + 18}, {"SLOW_RES", 58 + 49 + 18}, {"REV_RES", 58 + 52 + 9},
      {"CHEST_DROP", 22}, {"HEAL_ADD", 50}, {"MOBHP_SUB", 51}, {"AUTO_HEAL", 53}, {"AUTO_PROTECT", 54},
      {"AUTO_HASTE", 55}, {"PARRY", 56}, {"GET_ORVANE", 57}, {"ALL_RES", 58}, {"COUNTER_POWERSLASH", 59}});
  // clang-format on
  EXPECT_EQ(GSD::RETURN_STATUS(Stat::kInt), 110);
  // NOW_STATUS_GET gives 24 for this stat, without the share that grows with the level. Here it is
  // included: 24 + 2 x 46 = 116.
  EXPECT_EQ(GSD::RETURN_STATUS(Stat::kDex), 116);
  EXPECT_EQ(GSD::RETURN_STATUS(Stat::kLuk), 119);
}

TEST_F(Stats, LimitsAndOwnedItems) {
  EQ_ADD_FUNC(effect::kParry, 75);
  EQ_ADD_FUNC(effect::kChestDropRate, 30);
  GSD::O_INV_LIST_GL = {{"1041", 2}, {"1024", 1}, {"1002", 4}, {"1023", 2}, {"1001", 5}};
  expect_stats({{"PARRY", 60}, {"CHEST_DROP", 27}, {"MAT_P", 100}, {"EXP", 112}, {"GOLD", 15}});

  GSD::O_INV_LIST_GL.clear();
  // The owned items are gone, so this 100 comes from the limit on 150.
  EQ_ADD_FUNC(effect::kMaterialDrop, 150);
  expect_stats({{"MAT_P", 100}});
}

TEST_F(Stats, TheHardestAreasCutResistance) {
  EQ_ADD_FUNC(effect::kPoisonResistance, 31);
  // The results match 31 divided by 2, 3, 4 or 6 and rounded down. Area 13 lies between areas that
  // cut, yet cuts nothing.
  for (auto [area, left] : {std::pair{0, 31}, {11, 15}, {12, 15}, {13, 31}, {14, 15}, {15, 10}, {16, 7}, {17, 5}}) {
    GSD::STAGE_SP_NO_GL = area;
    EXPECT_EQ(GSD::NOW_STATUS_GET(Stat::kPoisonResist), left) << area;
  }
}

TEST_F(Stats, AppleJuiceRaisesCriticalWhileItLasts) {
  // A single tick left still gives the full 1500.
  for (auto [ticks, critical] : {std::pair{1, 1511}, {0, 11}}) {
    GSD::POSION_TIME[1] = ticks;
    EXPECT_EQ(GSD::NOW_STATUS_GET(Stat::kCritical), critical);
  }
}

TEST_F(Stats, SaturateInsteadOfWrapping) {
  PLAYER_C::PL_LV = GSD::LVLIMIT;
  // The second round adds INT_MAX to sums that already hold it, so the sums must saturate as well
  // as the stats made from them.
  for (int twice = 0; twice < 2; ++twice) {
    for (int option = 1; option < effect::kCount; ++option) EQ_ADD_FUNC(option, INT_MAX);
  }
  GSD::O_INV_LIST_GL = {{"1023", INT_MAX}, {"1001", INT_MAX}};
  for (const char* name :
       {"STR", "INT", "HP", "TP", "ATK", "DEF", "HIT", "CRITICAL", "HPAUTO", "EXP", "GOLD", "REV_RES"}) {
    EXPECT_EQ(GSD::NOW_STATUS_GET(name), INT_MAX) << name;
  }
}

TEST_F(Stats, AttackIntervalFollowsBuffsDownToItsFloor) {
  EXPECT_FLOAT_EQ(GSD::ASPD_GET(), 1.2f);
  GSD::SLOW_FLG = true;
  EXPECT_FLOAT_EQ(GSD::ASPD_GET(), 1.9f);
  PLAYER_SLV_C::S_HL_ARRAY[2] = 30;
  GSD::HEAL_FLG[1] = true;
  GSD::POSION_TIME[0] = 1;
  EQ_ADD_FUNC(effect::kAttackSpeed, 3);
  // Slowness raised 1.2 to 1.9, and the buffs take 1.2 off again.
  EXPECT_NEAR(GSD::ASPD_GET(), 0.7f, 1e-6);
  EXPECT_FALSE(GSD::FLG007);

  // Without slowness the same buffs would leave nothing, so the floor of 0.07 applies and FLG007
  // is set.
  GSD::SLOW_FLG = false;
  EXPECT_EQ(GSD::ASPD_GET(), 0.07f);
  EXPECT_TRUE(GSD::FLG007);
  // Before set-up is done the interval is a plain 1, whatever the buffs.
  GSD::SETUP_FLG = false;
  EXPECT_EQ(GSD::ASPD_GET(), 1);
}

TEST_F(Stats, RegenerationIntervalsOnlyShorten) {
  EQ_ADD_FUNC(effect::kHpRegenSpeed, 40);
  EQ_ADD_FUNC(effect::kTpRegenSpeed, -5);
  // The 40 runs into the floor of 0.1. A negative sum does not lengthen the other interval, but it
  // stays in the total: -5 + 20 = 15, which takes 1.5 off 3.5.
  EXPECT_EQ(GSD::HTT_GET(0), 0.1f);
  EXPECT_EQ(GSD::HTT_GET(1), 3.5f);
  EQ_ADD_FUNC(effect::kTpRegenSpeed, 20);
  EXPECT_EQ(GSD::HTT_GET(1), 2);
}

}  // namespace
