// The hero's effective stats: base values, base stats, bonuses and running buffs taken together.
// Nothing is cached, so a stat is always current. Every result stops at the ends of an int.
#pragma once

#include <cstdint>
#include <string_view>

#include "character/base_stats.h"

// clang-format off
enum class Stat {
  kStr, kInt, kVit, kDex, kLuk,
  kStrRatio, kIntRatio, kVitRatio, kDexRatio, kLukRatio,  // base stat gained every five levels
  kHp, kTp,                                               // the maxima
  kAttack, kDefense, kHit, kAvoid,
  kCritical,           // chance, tenths of a percent
  kStun,               // chance to stun the monster
  kDamage,             // extra damage, percent
  kDamageCut,          // extra defence, percent
  kAttackCount,        // extra blows of an attack
  kCriticalDamage,     // percent
  kSkillBoost,         // number of sources
  kTpGain,             // extra TP for each hit
  kHpDrain, kTpDrain,  // per mille of the damage dealt
  kMonsterHpCut,       // percent
  kParry, kCounter, kCounterFullImpact,                                  // chances, percent
  kPoisonResist, kStunResist, kSlowResist, kCurseResist, kAllResist,     // percent
  kHpRegen, kTpRegen,                                                    // amount of one tick
  kPotion, kHealEffect,                                                  // extra effect, percent
  kAutoHeal, kAutoProtect, kAutoHaste,                                   // chances of a free cast, percent
  kExp, kGold, kMaterialDrop, kChestDrop, kGemDrop,                      // extra, percent
  kRareDrop, kLegendDrop,                                                // extra factor, tenths
  kMatterHunter, kClairvoyance,                                          // number of sources
  kNegativeOrvane,
  kAttackSpeed,        // always 0: the interval is ASPD_GET
};
// clang-format on

// Where bonuses stop counting. The first three are percentages.
inline constexpr int kParryLimit = 60;
inline constexpr int kChestDropLimit = 22;
inline constexpr int kMaterialDropLimit = 100;
inline constexpr float kShortestAttackInterval = 0.07f;

// What equipment, pets and artifacts add to a base stat, with what it gains every five levels.
int64_t base_stat_bonus(base_stat::Id id);

// The hero's maximum of Stat::kHp or Stat::kTp before any bonus.
int64_t own_maximum(Stat stat);

namespace GSD {

// The effective stat. Asking for Stat::kCritical also refreshes TEMP_ADD_S_C::ADD_CRITICAL.
int NOW_STATUS_GET(Stat stat);

// The share of a stat that comes from the five base stats; for those five, their full value.
int RETURN_STATUS(Stat stat);

// The same by a stat's name, such as "ATK" or "POISON_RES". An unknown name gives 0.
int NOW_STATUS_GET(std::string_view sName);
int RETURN_STATUS(std::string_view sName);

// Seconds between the hero's attacks. Also sets FLG007 and EF_FLG_GL.
float ASPD_GET();

inline constexpr int kHpRegeneration = 0;
inline constexpr int kTpRegeneration = 1;
inline constexpr float AUTOLIMIT = 0.1f;  // shortest regeneration interval, seconds

// Seconds between two ticks of kHpRegeneration or kTpRegeneration.
float HTT_GET(int no);

}  // namespace GSD
