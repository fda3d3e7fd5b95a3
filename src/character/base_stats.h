// What the hero is worth without any gear: the five base stats that Ability Points go into,
// and the base values that grow with every retirement.
#pragma once

#include <array>

#include "engine/base/initial_values.h"

namespace base_stat {
enum Id : int { kStr, kInt, kVit, kDex, kLuk, kCount };
inline constexpr std::array<const char*, kCount> kNames = {"STR", "INT", "VIT", "DEX", "LUK"};
}  // namespace base_stat

// The allocation of one base stat.
struct BASE_S_C {
  constexpr explicit BASE_S_C(int sid) : SID(sid) {}

  int SID;              // which base stat: a base_stat::Id
  int VALUE = 1;        // points put in, counting the one every hero starts with
  int ADDETCVALUE = 0;  // an extra on top of the points; nothing grants one
};

namespace GSD {

// The five allocations, by base_stat::Id.
inline std::array<BASE_S_C, base_stat::kCount> BSLIST_GL = {BASE_S_C(base_stat::kStr), BASE_S_C(base_stat::kInt),
                                                            BASE_S_C(base_stat::kVit), BASE_S_C(base_stat::kDex),
                                                            BASE_S_C(base_stat::kLuk)};

inline int BASE_HP = 0;               // maximum HP
inline int BASE_TP = 0;               // maximum TP
inline int BASE_ATK = 0;              // attack
inline int BASE_DEF = 0;              // defence
inline int BASE_HIT = 0;              // accuracy
inline int BASE_AVOID = 0;            // dodge
inline int BASE_CRITICAL = 0;         // critical chance
inline int BASE_STAN = 0;             // stun chance
inline int BASE_ADD_DMG = 0;          // extra damage, percent
inline int BASE_ADD_DEF = 0;          // extra defence, percent
inline int BASE_ADD_ATKCOUNT = 0;     // extra blows of an attack
inline int BASE_ADD_CRITICALDMG = 0;  // extra critical damage, percent
inline int BASE_ADD_POTION = 0;       // extra potion effect, percent
inline int BASE_ADD_HPAUTO = 0;       // HP regeneration
inline int BASE_ADD_TPAUTO = 0;       // TP regeneration
inline int BASE_EXP = 0;              // experience rate, percent

// Sets the base values from the number of retirements.
void BASE_STATUS_SET();

inline const bool kBaseStatsKept = keep_initial_values(
    BSLIST_GL, BASE_HP, BASE_TP, BASE_ATK, BASE_DEF, BASE_HIT, BASE_AVOID, BASE_CRITICAL, BASE_STAN, BASE_ADD_DMG,
    BASE_ADD_DEF, BASE_ADD_ATKCOUNT, BASE_ADD_CRITICALDMG, BASE_ADD_POTION, BASE_ADD_HPAUTO, BASE_ADD_TPAUTO, BASE_EXP);

}  // namespace GSD
