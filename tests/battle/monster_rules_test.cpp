/*
 * Checks how a table row and an encounter become a monster's final numbers, name, colour and
 * scale. Most tests go through meet(), which scripts the random draws so that the results are
 * exact and can be compared as whole tuples. The slate test calls set_up_monster() itself because
 * slate monsters draw more numbers. The last test covers the step before, in which
 * current_encounter() builds the encounter from the global stage state.
 */
#include "battle/monster_rules.h"

#include <gtest/gtest.h>

#include "support/scripted_random.h"
#include "world/stage_state.h"

namespace {

MOB_C dummy(mob::Kind kind = mob::kRegular) {
  return {"M_0", "Dummy", kind, 1000, 10, 50, 21, 31, 41, 5, 7, 0.5f, 2, 3, mob::kPoison, 20, 1, 2010, 20, 400};
}

// Sets a monster up at this rolled level, with three quarters of its HP and rewards.
MonsterStats meet(Encounter encounter, int level = 100, const MOB_C& row = dummy()) {
  // With both bounds equal the level has no room to vary, and the first scripted draw repeats it.
  // The second draw, 0.75, is the share: 400 gold in the row becomes 300.
  encounter.lowest_level = encounter.level_bound = level;
  ScriptedRandom random{static_cast<double>(level), 0.75};
  return set_up_monster(row, encounter, random);
}

// Maximum HP, attack, defence, hit, avoid, experience and gold.
using Numbers = std::array<int64_t, 7>;
Numbers numbers(const MonsterStats& m) { return {m.MAXHP, m.ATK, m.DEF, m.HIT, m.AVOID, m.EXP, m.GOLD}; }

TEST(MonsterRules, Variants) {
  // Field 10 makes a regular monster an EX but leaves a boss as it was. A hidden monster rolled at
  // level 10 is shown as Lv.100, while in a special area the rolled 100 stays 100. Rounding
  // happens between the steps, as the defence of the hidden EX shows: 21 x 1.3 is cut to 27, and
  // 27 x 8 gives 216, where rounding once at the end would give 218.
  const struct {
    const char* label;
    MonsterStats monster;
    Numbers numbers;
    float scale;
  } cases[] = {
      {"Dummy Lv.100", meet({}), {1500, 50, 21, 31, 41, 2104, 300}, 1},
      {"DummyEX  Lv.100", meet({.field = 10}), {1725, 50, 27, 40, 53, 2736, 390}, 1.25f},
      {"DummyBoss  Lv.100", meet({.field = 10}, 100, dummy(mob::kBoss)), {1500, 50, 21, 31, 41, 2104, 300}, 1.4f},
      {"Dummy+ Lv.100", meet({.hidden = true}, 10), {45000, 250, 168, 93, 123, 1052, 600}, 1.4f},
      {"Dummy+ Lv.100", meet({.special_area = true, .hidden = true}), {45000, 250, 168, 93, 123, 1052, 600}, 1.4f},
      {"DummyEX+  Lv.100", meet({.field = 20, .hidden = true}, 10), {51750, 250, 216, 120, 159, 1367, 780}, 1.4f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.monster.label, c.label);
    EXPECT_EQ(numbers(c.monster), c.numbers) << c.label;
    EXPECT_EQ(c.monster.scale, c.scale) << c.label;
  }

  const MonsterStats hidden = meet({.hidden = true, .hero_level = 50}, 10);
  EXPECT_EQ(hidden.CRITM, 1007);
  EXPECT_FLOAT_EQ(hidden.ATKSPD, 1.5f);
  EXPECT_FLOAT_EQ(hidden.DMGADD, 1.55f);
}

TEST(MonsterRules, SlateMonstersFightByTheSlatesLevel) {
  // The order of the draws is part of what is tested: 34, 35, 199, 10 and 32 come out unchanged as
  // attack, defence, hit, avoid and KOTEI. Reordering the draws in the rules would mix these up.
  ScriptedRandom random{20, 34, 35, 199, 10, 32, 0.75};
  const MonsterStats monster = set_up_monster(
      dummy(), {.field = 61, .slate = true, .slate_level = 100, .slate_rate = 59, .retirements = 100}, random);
  EXPECT_EQ(monster.label, "Slate defeat.Dummy Lv.100");
  EXPECT_EQ(numbers(monster), (Numbers{30000, 34, 35, 199, 10, 42105, 6000}));
  EXPECT_EQ(monster.KOTEI, 32);
  EXPECT_EQ(monster.CRITM, 1'000'000);

  // The damage cut falls in steps of the slate's level. 4999 and 5000 stand on either side of one
  // step, so an off-by-one in that comparison shows.
  for (const auto& [level, cut] : {std::pair{4999, 0.2f}, {5000, 0.01f}, {10'000, 0.001f}, {9'000'000, 0.0001f}}) {
    // Real random numbers are used here, so avoid and HP are checked against bounds instead of
    // exact values.
    Random any;
    const MonsterStats strong = set_up_monster(dummy(), {.slate = true, .slate_level = level}, any);
    EXPECT_EQ(strong.DMGCUT, cut);
    EXPECT_LE(strong.AVOID, 30'000);
    EXPECT_GT(strong.MAXHP, 0) << "for a hero who never retired";
  }
}

// Field 20 leaves the rolled level 100 alone and field 21 already makes it 110. The name's colour
// follows the gap to the hero: 50 levels below the monster gives #520000, 49 below gives #9B0000,
// and an equal level gives white.
TEST(MonsterRules, LevelGrowsWithTheFieldAndColoursTheName) {
  for (const auto& [field, level] : {std::pair{20, 100}, {21, 110}, {60, 126}, {101, 138}, {201, 151}}) {
    EXPECT_EQ(meet({.field = field}).lv, level);
  }
  for (const auto& [hero_level, color] :
       {std::pair{50, "#520000"}, {51, "#9B0000"}, {71, "#FF6868"}, {91, "#FFB0B0"}, {100, "#FFFFFF"}}) {
    EXPECT_EQ(meet({.hero_level = hero_level}).label_color, Color::parse(color)) << hero_level;
  }
}

// The three experience bonuses together give 3.5 times the plain amount, whose fraction above 2104
// is kept until the end, hence 7366. An extra of 1 changes nothing. On the material island gold
// goes by full fifties of retirements: 49 has none and pays 0, 149 has two and pays 2 x 300.
TEST(MonsterRules, TheHerosBonusesRaiseTheRewards) {
  EXPECT_EQ(meet({.base_exp = 150, .extra_exp = 100, .exp_boost = true}).EXP, 7366);
  EXPECT_EQ(meet({.extra_exp = 1}).EXP, 2104);
  EXPECT_EQ(meet({.extra_gold = 1}).GOLD, 300);
  EXPECT_EQ(meet({.extra_gold = 50}).GOLD, 450);
  EXPECT_EQ(meet({.material_island = true, .retirements = 49}).GOLD, 0);
  EXPECT_EQ(meet({.material_island = true, .retirements = 149}).GOLD, 600);
}

TEST(MonsterRules, StartsWoundedAndHealsByTenths) {
  // A cut of 120 percent would leave less than nothing, so it is limited and a fifth of the HP
  // remains: 300 of 1500.
  MonsterStats monster = meet({.monster_hp_cut = 120});
  EXPECT_EQ(monster.NHP, 300);
  EXPECT_FLOAT_EQ(hp_bar_share(monster), 0.2f);
  EXPECT_EQ(heal_monster(monster), 150);
  EXPECT_EQ(monster.NHP, 450);
  // One tenth would be 150, but healing stops at the maximum, one point away.
  monster.NHP = 1499;
  heal_monster(monster);
  EXPECT_EQ(monster.NHP, 1500);
  EXPECT_EQ(hp_bar_share({}), 0);
}

TEST(MonsterRules, OnlyThePlacesOfTheStageSelectHaveAHiddenSide) {
  build_stage_tables();
  // Stage 5 sits at index 4. The hidden flag stays set for all four cases, so a false result means
  // that the place itself overrules it.
  GSD::STAGE_LIST_GL[4].FIELD_CNT = 33;
  GSD::STAGE_REV_FLG = 1;
  const struct {
    int stage, special, lowest_level, field;
    bool hidden;
  } cases[] = {{5, 1, 35, 33, true},
               {5, area::kSlateMaze, 35, 33, false},
               {99, area::kGhostShip, 100, 1, true},
               {99, area::kInfiniteMaze, 4000, 1, false}};
  for (const auto& c : cases) {
    GSD::STAGE_NO_GL = c.stage;
    GSD::STAGE_SP_NO_GL = c.special;
    const Encounter met = current_encounter();
    EXPECT_EQ(std::tuple(met.lowest_level, met.field, met.hidden), std::tuple(c.lowest_level, c.field, c.hidden));
  }
}

}  // namespace
