/*
 * Works out hits, damage, drains and TP for both sides of a fight. For the hero, current_hero_blow
 * gathers his stats from the globals and hero_blow_damage sets them against a MonsterGuard; for
 * the monster, current_protection feeds monster_blow_damage. The rest depends on its arguments
 * alone. Chance comes from the caller's Random, so the order of the draws is part of the result
 * for a given seed.
 */
#include "battle/damage_rules.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_state.h"
#include "character/skill_table.h"
#include "character/stat_rules.h"
#include "engine/base/saturate.h"
#include "world/stage_state.h"

namespace {

constexpr int kOutclassedHitChance = 6;  // of a hero whose accuracy is under the monster's avoid
constexpr float kEvenMatchHitChance = 20;
constexpr int kMostBlows = 15;
constexpr double kBoostPerSource = 0.2;
constexpr double kJuiceFactor = 1.5;
constexpr double kDevilBadgeFactor = 1.2;
constexpr int64_t kMostDrained = 99'999'999;
constexpr int kLifeStealDivisor = 20;

// The blow's force before the monster's guard.
double raw_damage(const HeroBlow& blow, bool critical) {
  const auto attack = static_cast<float>(blow.attack);
  // Floored before the attack is added: power 0.05, attack 130 and level 3 give floor(19.5) = 19,
  // so 149 goes on to the factors.
  const float from_skill = std::floor(blow.power_per_level * attack * static_cast<float>(blow.skill_level));
  double damage = (from_skill + attack) * blow.END_DP * blow.STR_DP;
  // The critical factor is a whole number: a critical_damage of 99 still gives 2, and 150 gives 3.
  if (critical) damage *= std::floor(blow.critical_damage / 100.0 + 2);
  if (blow.kind != skill::kAttack && blow.skill_boost >= 1) {
    // Each point adds a fifth, up to double at 5 points: 1000 with 3 points becomes 1600.
    damage = std::floor(damage + damage * std::min(blow.skill_boost * kBoostPerSource, 1.0));
  }
  return damage;
}

}  // namespace

bool ContinueObject::HitCalc(float hit, float avoid, int peflg, Random& random) {
  // With enough accuracy the hero hits without a draw.
  if (peflg == kMonsterDefends) return hit >= avoid || random.between(0, 99) < kOutclassedHitChance;
  if (2 * hit <= avoid) return false;
  // Accuracy 100 against avoid 90 gives 30, so the draws 0 to 30 hit, 31 in 100. The lower bound
  // of 1 leaves two draws in 100.
  return random.between(0, 99) <= floor_int(std::max(hit - avoid + kEvenMatchHitChance, 1.0f));
}

namespace roll {

bool hero_critical(int critical, int monster_reduction, Random& random) {
  // Critical 250 against a reduction of 50 succeeds 200 times in 1000. The subtraction is widened
  // so that extreme stats cannot overflow it.
  return random.between(0, 999) < int64_t{critical} - monster_reduction;
}

// There are 101 possible draws and the limit counts, so a chance of 0 still passes on a draw of 0.
// hero_parry compares strictly, and there 0 never passes.
bool monster_critical(int chance, Random& random) { return random.between(0, 100) <= chance; }
bool monster_special(int chance, Random& random) { return random.between(0, 100) <= chance; }
bool boss_double_attack(Random& random) { return random.between(0, 100) <= 50; }
bool monster_area_heal(Random& random) { return random.between(0, 7) == 3; }

bool stun_by_attack(int stun, int special_area, Random& random) {
  const int range = special_area >= area::kDemonNest ? 25'000 : 10'000;
  // A stun of 99 works in 100 of 10,000 draws, or 100 of 25,000 from kDemonNest on.
  return random.below(0, range) <= stun;
}

bool stun_by_blade_rush(Random& random) { return random.between(0, 7) == 2; }
bool hero_parry(int chance, Random& random) { return random.between(0, 100) < chance; }
bool ailment_takes_hold(int resistance, Random& random) { return resistance < random.between(0, 100); }
bool hero_effect(int chance, Random& random) { return random.between(1, 100) <= chance; }

}  // namespace roll

int blows_of_strike(skill::AttackRow kind, int extra_blows, int skill_level) {
  // Capped before the 1 is added, so a huge count cannot overflow.
  if (kind == skill::kAttack) return std::min(extra_blows, kMostBlows - 1) + 1;
  return kind == skill::kShockingShot ? GSD::AssalutCount(skill_level) : 1;
}

int tp_of_blow(skill::AttackRow kind, float tp_per_level, int skill_level) {
  if (kind != skill::kAttack) return 0;
  return saturating_add(floor_int(tp_per_level * static_cast<float>(skill_level)), 1);
}

int64_t tp_after_blow(int64_t tp, int max_tp, int earned, int bonus) {
  // Capped before the bonus as well as after, which matters for a negative one: 95 of 100 TP, 10
  // earned and a bonus of -5 end at 95, not at 100.
  tp = std::min<int64_t>(saturating_add(tp, earned), max_tp);
  return std::min<int64_t>(saturating_add(tp, bonus), max_tp);
}

float damage_factor(int extra_damage) { return static_cast<float>(extra_damage) / 100 + 1; }
float strength_factor(int strength) { return static_cast<float>(strength) / 200 + 1; }

HeroBlow current_hero_blow(skill::AttackRow kind, float END_DP, float STR_DP) {
  return {.kind = kind,
          .attack = GSD::ENDATK,
          .power_per_level = SKILL_C::DETAIL_ATK_LIST[kind].iryokuzoukati,
          .skill_level = PLAYER_SLV_C::S_ATK_ARRAY[kind],
          .END_DP = END_DP,
          .STR_DP = STR_DP,
          .critical = GSD::NOW_STATUS_GET(Stat::kCritical),
          .critical_damage = GSD::NOW_STATUS_GET(Stat::kCriticalDamage),
          .skill_boost = GSD::NOW_STATUS_GET(Stat::kSkillBoost),
          .damage_juice = GSD::POSION_TIME[buff::kDamage] >= 1,
          .devil_badges = GSD::MAOUC_C};
}

DamageDealt hero_blow_damage(const HeroBlow& blow, const MonsterGuard& guard, Random& random) {
  const bool critical = roll::hero_critical(blow.critical, guard.critical_reduction, random);
  const float spread = random.real(0.8f, 1.2f);
  double damage = (raw_damage(blow, critical) - guard.defense) * guard.damage_cut;
  // A blow that the guard swallows becomes 0 here, so the factors below never multiply a negative
  // amount; the last line then raises it to 1.
  if (damage < 1) damage = 0;
  if (blow.damage_juice) damage *= kJuiceFactor;
  // Grows in a straight line: one badge gives 1.2, two give 2.4.
  if (blow.devil_badges >= 1) damage *= blow.devil_badges * kDevilBadgeFactor;
  return {std::max(std::floor(damage * spread), 1.0), critical};
}

int64_t drain_amount(double damage, int per_mille, bool cursed) {
  if (per_mille < 1) return 0;
  const int64_t amount = std::clamp<int64_t>(floor_long(damage * per_mille / 1000), 1, kMostDrained);
  return cursed ? -amount : amount;
}

// Has no minimum, unlike drain_amount: a blow under 20 gives back nothing.
int64_t life_steal_amount(double damage) { return std::min(floor_long(damage / kLifeStealDivisor), kMostDrained); }

float current_protection() {
  if (!GSD::HEAL_FLG[buff::kProtect]) return 0;
  const auto level = static_cast<float>(PLAYER_SLV_C::S_HL_ARRAY[skill::kResistance]);
  return SKILL_C::DETAIL_HL_LIST[skill::kResistance].iryokuzoukati * level;
}

DamageTaken monster_blow_damage(const MonsterBlow& blow, int defense, float protection, Random& random) {
  const int64_t past_defense = std::max<int64_t>(int64_t{blow.damage} - defense, 1);
  int damage = std::max(floor_int(random.real(0.7f, 1.3f) * static_cast<float>(past_defense)), 1);
  const bool critical = roll::monster_critical(blow.critical, random);
  // Protection works on the rolled damage but not on the fixed part added next: 200 at 25 percent
  // with 30 fixed makes 150 + 30 = 180. A critical later doubles all of it to 360.
  if (protection > 0) damage = floor_int((1 - protection / 100) * static_cast<float>(damage));
  add_to(damage, blow.fixed_damage);
  return {damage, critical ? 2 : 1, critical};
}
