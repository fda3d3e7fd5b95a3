// The sums of every bonus that the hero has, one for each effect. They are derived, never saved, and rebuilt whole by
// GSD::GET_EQOP_STATUS. Only the stat rules and the status panel read them; everyone else asks for a stat.
#pragma once

#include "engine/base/initial_values.h"

// The sums that a passing bonus can add to as well.
struct TemporaryBonusSums {
  int ADD_EQBASE_ATK = 0;    // main stat of the weapon
  int ADD_EQBASE_DEF = 0;    // of the armour and the helmet
  int ADD_EQBASE_HIT = 0;    // of the gloves
  int ADD_EQBASE_AVOID = 0;  // of the shoes
  int ADD_EQBASE_DMG = 0;    // of the accessory

  int ADD_STR = 0;          // STR
  int ADD_INT = 0;          // INT
  int ADD_VIT = 0;          // VIT
  int ADD_DEX = 0;          // DEX
  int ADD_LUK = 0;          // LUK
  int ADD_HP = 0;           // maximum HP
  int ADD_TP = 0;           // maximum TP
  int ADD_HP_P = 0;         // maximum HP, percent
  int ADD_TP_P = 0;         // maximum TP, percent
  int ADD_ATK = 0;          // attack
  int ADD_DEF = 0;          // defence
  int ADD_HIT = 0;          // accuracy
  int ADD_AVOID = 0;        // dodge
  int ADD_CRITICAL = 0;     // critical chance
  int ADD_STAN = 0;         // stun chance
  int ADD_DAMAGE = 0;       // damage, percent
  int ADD_DEF_P = 0;        // defence, percent
  int ADD_ATKCOUNT = 0;     // extra blows of an attack
  int ADD_CRITICALDMG = 0;  // critical damage, percent
  int ADD_POTIONV = 0;      // potion effect, percent
  int ADD_HPAUTO = 0;       // HP regeneration
  int ADD_TPAUTO = 0;       // TP regeneration
  int ADD_SKILLBST = 0;     // sources of Skill Boost
  int ADD_SENRI = 0;        // sources of Clairvoyance
  int ADD_MATHUNTER = 0;    // sources of Matter Hunter
  int ADD_RAREDROP = 0;     // Rare drop factor, tenths
  int ADD_LEGEDROP = 0;     // Legend drop factor, tenths
  int ADD_ORVANEX = 0;      // Negative Orvane
  int ADD_EXP = 0;          // experience, percent
  int ADD_GOLD = 0;         // gold, percent
  int ADD_HP_ABS = 0;       // HP absorbed, per mille of the damage
  int ADD_TP_ABS = 0;       // TP absorbed, per mille of the damage
  int ADD_MAT_P = 0;        // material drop chance, percent
  int ADD_TP_BONUS = 0;     // TP gained by a hit
  int ADD_ASPD = 0;         // tenths of a second off the attack interval

  float BASE_ASPD = 1.0f;  // the weapon's attack interval, seconds

  int ADD_COUNTER_P = 0;             // counter-attack chance, percent
  int ADD_HP_AUTO_P = 0;             // HP regeneration, percent
  int ADD_TP_AUTO_P = 0;             // TP regeneration, percent
  int ADD_HP_AUTO_T = 0;             // tenths of a second off the HP regeneration interval
  int ADD_TP_AUTO_T = 0;             // tenths of a second off the TP regeneration interval
  int ADD_POISON_RES = 0;            // poison resistance, percent
  int ADD_STAN_RES = 0;              // stun resistance, percent
  int ADD_SLOW_RES = 0;              // slow resistance, percent
  int ADD_HEAL_ADD = 0;              // effect of Heal, percent
  int ADD_MOBHP_SUB = 0;             // cut to a monster's HP, percent
  int ADD_REV_RES = 0;               // curse resistance, percent
  int ADD_AUTO_HEAL = 0;             // chance of a free Heal, percent
  int ADD_AUTO_PROTECT = 0;          // chance of a free Resistance, percent
  int ADD_AUTO_HASTE = 0;            // chance of a free Acceleration, percent
  int ADD_PARRY = 0;                 // parry chance, percent
  int ADD_GET_ORVANE = 0;            // Orvane Gem drop rate, percent
  int ADD_ALL_RES = 0;               // resistance to every ailment, percent
  int ADD_COUNTER_POWERSLASH_P = 0;  // chance to counter with Full Impact, percent

  bool operator==(const TemporaryBonusSums&) const = default;
};

struct BonusSums : TemporaryBonusSums {
  int ADD_STR_RATIO = 0;   // STR for every five levels
  int ADD_INT_RATIO = 0;   // INT for every five levels
  int ADD_VIT_RATIO = 0;   // VIT for every five levels
  int ADD_DEX_RATIO = 0;   // DEX for every five levels
  int ADD_LUK_RATIO = 0;   // LUK for every five levels
  int ADD_CHEST_DROP = 0;  // chest drop chance, percent

  bool operator==(const BonusSums&) const = default;
};

inline BonusSums ADD_EQ_C;               // from equipment, pets, artifacts and owned items
inline TemporaryBonusSums TEMP_ADD_S_C;  // from running buffs; a rebuild leaves these alone

inline const bool kBonusSumsKept = keep_initial_values(ADD_EQ_C, TEMP_ADD_S_C);
