// The arithmetic of a fight: whether a blow lands, what it does, and every chance roll on the way.
// The hero's and the monster's actors decide when a rule applies and what becomes of its result.
#pragma once

#include <cstdint>

#include "character/skill_levels.h"
#include "engine/base/random.h"

// HitCalc's `peflg`.
inline constexpr int kMonsterDefends = 0;
inline constexpr int kHeroDefends = 1;

namespace ContinueObject {

// Whether a blow lands.
bool HitCalc(float hit, float avoid, int peflg, Random& random);

}  // namespace ContinueObject

namespace GSD {

// The blows of a Shocking Shot of this level.
constexpr int AssalutCount(int lv) { return lv / 8 + 2; }

}  // namespace GSD

// Each roll draws once. Chances are in percent unless said otherwise; several draw from 0 to 100 inclusive.
namespace roll {

bool hero_critical(int critical, int monster_reduction, Random& random);  // both in tenths of a percent
bool monster_critical(int chance, Random& random);
bool monster_special(int chance, Random& random);  // its special attack, its parry and its counter
bool boss_double_attack(Random& random);
bool monster_area_heal(Random& random);  // the extra self-heal in mazes and on the near islands
bool stun_by_attack(int stun, int special_area, Random& random);
bool stun_by_blade_rush(Random& random);  // where that stun is not certain
bool hero_parry(int chance, Random& random);
bool ailment_takes_hold(int resistance, Random& random);
bool hero_effect(int chance, Random& random);  // his counters and his automatic casts

}  // namespace roll

// The blows of one strike. `extra_blows` is the hero's Stat::kAttackCount; a counter counts as a normal attack.
int blows_of_strike(skill::AttackRow kind, int extra_blows, int skill_level);

// The TP that a landed blow earns by itself: only the normal attack earns any.
int tp_of_blow(skill::AttackRow kind, float tp_per_level, int skill_level);

// The hero's TP after a landed blow. `bonus` is his Stat::kTpGain.
int64_t tp_after_blow(int64_t tp, int max_tp, int earned, int bonus);

// What the hero brings to one blow.
struct HeroBlow {
  skill::AttackRow kind = skill::kAttack;
  int attack = 0;             // GSD::ENDATK
  float power_per_level = 0;  // the skill's iryokuzoukati
  int skill_level = 0;
  float END_DP = 1;  // damage_factor() of his extra damage
  float STR_DP = 1;  // strength_factor() of his STR
  int critical = 0;
  int critical_damage = 0;
  int skill_boost = 0;
  bool damage_juice = false;
  int devil_badges = 0;  // GSD::MAOUC_C
};

// What the monster sets against it.
struct MonsterGuard {
  int defense = 0;
  float damage_cut = 1;
  int critical_reduction = 0;
};

struct DamageDealt {
  double amount = 1;  // a whole number of at least 1, which can outgrow any integer
  bool critical = false;
};

float damage_factor(int extra_damage);
float strength_factor(int strength);

// The hero's blow as his stats, skills and buffs stand now. GSD::ENDATK and the two factors date from the moment
// the strike reached the monster.
HeroBlow current_hero_blow(skill::AttackRow kind, float END_DP, float STR_DP);

// Draws the critical roll, then the spread.
DamageDealt hero_blow_damage(const HeroBlow& blow, const MonsterGuard& guard, Random& random);

// The HP or TP that a blow drains for the hero: none without the stat, and a loss while he is cursed.
int64_t drain_amount(double damage, int per_mille, bool cursed);

// The HP that a blow gives back while the life-steal juice lasts.
int64_t life_steal_amount(double damage);

// What a monster's attack carries.
struct MonsterBlow {
  int damage = 0;
  int critical = 0;
  int fixed_damage = 0;
};

// A monster's blow on the hero, which costs atkwork x critwork.
struct DamageTaken {
  int64_t atkwork = 0;  // before the critical
  int critwork = 1;     // 2 for a critical
  bool critflg = false;

  int64_t amount() const { return atkwork * critwork; }
};

// The percentage that a running Resistance takes off a monster's blow, else 0.
float current_protection();

// Draws the spread, then the critical roll.
DamageTaken monster_blow_damage(const MonsterBlow& blow, int defense, float protection, Random& random);
