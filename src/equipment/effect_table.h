// The sixty effects that equipment, pets and artifacts can carry: their option numbers, texts and value limits.
// The numbers are saved and sent to the ranking, so they never change. New effects are drawn in effect_rules.h.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/initial_values.h"

namespace effect {

enum Option : int {
  kNone = 0,
  kMaxHp = 1,
  kMaxTp = 2,
  kAttack = 3,
  kDefense = 4,
  kAccuracy = 5,
  kDodge = 6,
  kCritical = 7,
  kStun = 8,
  kExtraDamage = 9,
  kExtraDefense = 10,
  kConsecutiveAttacks = 11,
  kExp = 12,
  kGold = 13,
  kHpAbsorb = 14,
  kTpAbsorb = 15,
  kMaterialDrop = 16,
  kExtraHp = 17,
  kExtraTp = 18,
  kTpGain = 19,
  kStr = 20,
  kInt = 21,
  kVit = 22,
  kDex = 23,
  kLuk = 24,
  kHpRegen = 25,
  kTpRegen = 26,
  kSkillBoost = 27,
  kClairvoyance = 28,
  kCriticalDamage = 29,
  kMatterHunter = 30,
  kRareDropRate = 31,
  kLegendDropRate = 32,
  kNegativeOrvane = 33,
  kPotionEffect = 34,
  kAttackSpeed = 35,
  kCounterChance = 36,
  kHpRegenPercent = 37,
  kTpRegenPercent = 38,
  kHpRegenSpeed = 39,
  kTpRegenSpeed = 40,
  kPoisonResistance = 41,
  kStunResistance = 42,
  kStrPerLevel = 43,
  kIntPerLevel = 44,
  kVitPerLevel = 45,
  kDexPerLevel = 46,
  kLukPerLevel = 47,
  kChestDropRate = 48,
  kSlowResistance = 49,
  kHealEffect = 50,
  kEnemyHpCut = 51,
  kCurseResistance = 52,
  kAutoHeal = 53,
  kAutoResistance = 54,
  kAutoAcceleration = 55,
  kParry = 56,
  kGemDropRate = 57,
  kAilmentResistance = 58,
  kCounterFullImpact = 59,
};

inline constexpr int kCount = 60;

}  // namespace effect

// The limits of one effect.
struct OP_LIMIT_C {
  int NO = 0;              // its option number
  bool GRANT_FLG = false;  // enchanting can give it
  int DROP_V_MAX = 0;      // largest value of a new effect
  int STRONG_LIMIT = 0;    // largest value of a recast effect
  int DROP_KEISU = 0;      // a weight that no rule uses
};

namespace GSD {

// Both by option number.
inline std::vector<std::string_view> OP_LIST_GL;  // the effect's text; "{0}" stands for its value
inline std::vector<OP_LIMIT_C> OP_LIMIT_LIST_GL;  // its limits

// Fills both lists anew.
void OPSET();

inline const bool kEffectTableKept = keep_initial_values(OP_LIST_GL, OP_LIMIT_LIST_GL);

}  // namespace GSD
