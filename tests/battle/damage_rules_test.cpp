/*
 * Checks the arithmetic of a fight: hits, rolls, blows, TP, drains and protection. Chances are
 * counted, not sampled: odds binds a rule's arguments, and odds_of runs the rule once for each
 * value that EveryDraw can hand out, so the expected pairs are exact. Amounts are checked with
 * ScriptedRandom, whose values must stand in the order in which the rule draws them. One test goes
 * through the game's global state instead of passing everything in.
 */
#include "battle/damage_rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "battle/battle_state.h"
#include "character/skill_table.h"
#include "support/scripted_random.h"

namespace {

// Gives every whole number of a rule's range in turn.
class EveryDraw : public Random {
 public:
  int64_t below64(int64_t low, int64_t high) override {
    // The range is known only once the rule has drawn, so it is noted here for the loop in
    // odds_of. The upper bound is left out: 0 to 101 makes 101 draws. Each draw of one run gets
    // the same index and only the last range is kept, so the count holds just for rules that draw
    // once.
    range = static_cast<int>(high - low);
    return low + index;
  }

  int index = 0;
  // Starts at 1 so that a rule which settles the matter without drawing is still run once; its
  // odds then read 1 of 1 or 0 of 1.
  int range = 1;
};

// How many of the possible draws succeed, and how many there are.
using Odds = std::pair<int, int>;

Odds odds_of(const std::function<bool(Random&)>& rule) {
  EveryDraw draws;
  int successes = 0;
  // The bound moves during the loop: the first call replaces the 1 by the rule's real range, say
  // 100, and the other 99 indexes follow.
  for (; draws.index < draws.range; ++draws.index) successes += rule(draws);
  return {successes, draws.range};
}

// Fits only rules that take their random source as the last parameter.
template <class Rule, class... Arguments>
Odds odds(Rule rule, Arguments... arguments) {
  return odds_of([&](Random& random) { return rule(arguments..., random); });
}

TEST(DamageRules, HitChances) {
  const auto hit = ContinueObject::HitCalc;
  // Against a monster, equal values leave nothing to chance, and a single point less drops to 6 in
  // 100.
  EXPECT_EQ(odds(hit, 100, 100, kMonsterDefends), Odds(1, 1));
  EXPECT_EQ(odds(hit, 99, 100, kMonsterDefends), Odds(6, 100));
  EXPECT_EQ(odds(hit, 0, 0, kHeroDefends), Odds(0, 1));
  // Against the hero, half the other value is a sure miss. Above it the chance climbs: 51 gives 2
  // in 100, 100 gives 21, and 200 gives all 100.
  EXPECT_EQ(odds(hit, 50, 100, kHeroDefends), Odds(0, 1));
  EXPECT_EQ(odds(hit, 51, 100, kHeroDefends), Odds(2, 100));
  EXPECT_EQ(odds(hit, 100, 100, kHeroDefends), Odds(21, 100));
  EXPECT_EQ(odds(hit, 200, 100, kHeroDefends), Odds(100, 100));
}

TEST(DamageRules, RollChances) {
  // The second value is taken off the first, 300 - 100 = 200 in 1000, and a larger one leaves 0,
  // not a negative chance.
  EXPECT_EQ(odds(roll::hero_critical, 300, 100), Odds(200, 1000));
  EXPECT_EQ(odds(roll::hero_critical, 5000, 1'000'000), Odds(0, 1000));
  // Draws run from 0 to 100 and one equal to the chance succeeds, so a chance of 0 still comes up
  // once in 101 and a chance of 10 eleven times.
  EXPECT_EQ(odds(roll::monster_critical, 0), Odds(1, 101));
  EXPECT_EQ(odds(roll::monster_special, 10), Odds(11, 101));
  EXPECT_EQ(odds(roll::boss_double_attack), Odds(51, 101));
  EXPECT_EQ(odds(roll::monster_area_heal), Odds(1, 8));
  EXPECT_EQ(odds(roll::stun_by_attack, 10, 14), Odds(11, 10'000));
  EXPECT_EQ(odds(roll::stun_by_attack, 10, 15), Odds(11, 25'000));
  EXPECT_EQ(odds(roll::stun_by_blade_rush), Odds(1, 8));
  EXPECT_EQ(odds(roll::hero_parry, 60), Odds(60, 101));
  EXPECT_EQ(odds(roll::ailment_takes_hold, 0), Odds(100, 101));
  EXPECT_EQ(odds(roll::ailment_takes_hold, 100), Odds(0, 101));
  EXPECT_EQ(odds(roll::hero_effect, 25), Odds(25, 100));
}

TEST(DamageRules, BlowsAndTheirTp) {
  EXPECT_EQ(blows_of_strike(skill::kAttack, 2, 99), 3);
  // The count stops at 15, and the largest int must not wrap on the way there.
  EXPECT_EQ(blows_of_strike(skill::kAttack, INT_MAX, 1), 15);
  EXPECT_EQ(blows_of_strike(skill::kBladeRush, 5, 99), 1);
  EXPECT_EQ(blows_of_strike(skill::kShockingShot, 5, 0), 2);
  EXPECT_EQ(blows_of_strike(skill::kShockingShot, 5, 15), 3);
  EXPECT_EQ(blows_of_strike(skill::kShockingShot, 5, 16), 4);

  EXPECT_EQ(tp_of_blow(skill::kAttack, 0.5f, 5), 3);
  EXPECT_EQ(tp_of_blow(skill::kFullImpact, 3, 5), 0);
  // 10 + 3 + 4 = 17 fits under the limit of 25; below, 20 + 7 = 27 is held at 25.
  EXPECT_EQ(tp_after_blow(10, 25, 3, 4), 17);
  EXPECT_EQ(tp_after_blow(20, 25, 3, 4), 25);
}

// The first row runs 13 * 1.02 = 13.26, less a defence of 1, times 1.5, which is 18.39 and is cut
// to 18. A boost of 2 adds 40 %, while 9 would add 180 % and is held at 100 %. Juice and two
// badges together make 101 * 3.6 = 363.6, so 363.
TEST(DamageRules, HeroBlow) {
  const struct {
    const char* name;
    HeroBlow blow;
    MonsterGuard guard;
    double spread, amount;
    bool critical = false;
  } cases[] = {
      {"a new hero on a slime", {.attack = 13, .power_per_level = 0.02f, .skill_level = 1}, {1, 1.5f, 1}, 1, 18},
      {"skill and factors",
       {skill::kFullImpact, 100, 0.25f, 4, damage_factor(50), strength_factor(200)},
       {100, 0.5f},
       1.125,
       281},
      {"critical", {.attack = 100, .critical = 501, .critical_damage = 99}, {}, 1, 200, true},
      {"stronger critical", {.attack = 100, .critical = 501, .critical_damage = 100}, {}, 1, 300, true},
      {"critical reduced away", {.attack = 100, .critical = 501}, {.critical_reduction = 1}, 1, 100},
      {"boost", {.kind = skill::kBladeRush, .attack = 100, .skill_boost = 2}, {}, 1, 140},
      {"boost at most doubles", {.kind = skill::kBladeRush, .attack = 100, .skill_boost = 9}, {}, 1, 200},
      {"boost leaves the attack alone", {.attack = 100, .skill_boost = 9}, {}, 1, 100},
      {"juice and two badges", {.attack = 101, .damage_juice = true, .devil_badges = 2}, {}, 1, 363},
      {"under the defence", {.attack = 10}, {500}, 1, 1},
      {"under 1 is not multiplied", {.attack = 9, .damage_juice = true, .devil_badges = 2}, {0, 0.1f}, 1, 1},
      {"beyond 32 bits", {.attack = 1 << 30, .END_DP = 1024}, {}, 1, 1099511627776.0},
  };
  for (const auto& c : cases) {
    // The critical draw comes first, then the spread. A draw of 500 is critical only if the chance
    // is above it: 501 is enough, and a reduction of 1 brings it back to 500 and fails.
    ScriptedRandom random{500, c.spread};
    const DamageDealt dealt = hero_blow_damage(c.blow, c.guard, random);
    EXPECT_EQ(dealt.amount, c.amount) << c.name;
    EXPECT_EQ(dealt.critical, c.critical) << c.name;
  }
}

TEST(DamageRules, SkillsAndBuffsReachTheBlows) {
  SKILL_C::SETSKILLDETAIL();
  GSD::ENDATK = 101;
  GSD::POSION_TIME[buff::kDamage] = 1;
  // 999 is the top of the critical draw's range, so this amount holds no critical.
  ScriptedRandom random{999, 1};
  EXPECT_EQ(hero_blow_damage(current_hero_blow(skill::kFullImpact, 2, 1), {}, random).amount, 393);

  // A resistance of 25 does nothing by itself; it counts once the protect flag is up.
  PLAYER_SLV_C::S_HL_ARRAY[skill::kResistance] = 25;
  EXPECT_EQ(current_protection(), 0);
  GSD::HEAL_FLG[buff::kProtect] = true;
  EXPECT_EQ(current_protection(), 25);
}

TEST(DamageRules, Drains) {
  EXPECT_EQ(drain_amount(1000, 0, false), 0);
  // The rate is in thousandths: 1010 * 50 / 1000 = 50.5, cut to 50. With a rate above 0, a result
  // under 1 is raised to 1, as 0.5 is on the next line.
  EXPECT_EQ(drain_amount(1010, 50, false), 50);
  EXPECT_EQ(drain_amount(10, 50, false), 1);
  EXPECT_EQ(drain_amount(10, 50, true), -1);
  EXPECT_EQ(drain_amount(1e30, 50, true), -99'999'999);
  // One twentieth, cut down: 19 gives 0.95 and so 0, 59 gives 2.95 and so 2. Unlike a drain, it
  // has no minimum of 1.
  EXPECT_EQ(life_steal_amount(19), 0);
  EXPECT_EQ(life_steal_amount(59), 2);
  EXPECT_EQ(life_steal_amount(1e30), 99'999'999);
}

// Protection is taken off before the fixed damage is added: 100 * 0.75 + 7 = 82. A critical
// doubles the sum of both: (100 + 7) * 2 = 214. The minimum of 1 comes before protection, which
// can therefore bring a weak blow down to 0.
TEST(DamageRules, MonsterBlow) {
  const struct {
    const char* name;
    MonsterBlow blow;
    int defense;
    float protection;
    double spread;
    int64_t amount;
  } cases[] = {
      {"plain", {120, 49, 0}, 20, 0, 1.25, 125},
      {"under the defence", {10, 0, 7}, 500, 0, 0.75, 8},
      {"a critical doubles the fixed damage too", {120, 50, 7}, 20, 0, 1, 214},
      {"protection spares the fixed damage", {120, 0, 7}, 20, 25, 1, 82},
      {"protection can stop a weak blow", {1, 0, 0}, 20, 25, 1, 0},
      {"nothing wraps", {INT_MAX, 100, 85'000}, -4000, 0, 1.25, 2 * int64_t{INT_MAX}},
  };
  for (const auto& c : cases) {
    // Here the spread is drawn first and the critical second, the reverse of the hero's blow. The
    // draw of 50 is critical at a chance of 50 and not at 49.
    ScriptedRandom random{c.spread, 50};
    EXPECT_EQ(monster_blow_damage(c.blow, c.defense, c.protection, random).amount(), c.amount) << c.name;
  }
}

}  // namespace
