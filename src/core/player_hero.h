// The hero's share of the player record: level, experience, generation, points and present condition.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/decimal.h"
#include "engine/base/initial_values.h"

namespace PLAYER_C {

inline int PL_LV = 1;       // level
inline Decimal PL_EXP = 0;  // experience towards the next level, a whole number
inline int PL_RC = 0;       // retirements so far: the generation less one

inline int PL_STATUSPOINT = 0;     // unspent status points
inline int PL_AR_STATUSPOINT = 0;  // status points spent
inline int PL_SKILLPOINT = 0;      // unspent skill points
inline int PL_AR_SKILLPOINT = 0;   // skill points spent
inline int PL_STATUSSEED = 0;      // status points from seeds, which a retirement gives back
inline int PL_SKILLSEED = 0;       // skill points from seeds, which a retirement gives back

inline int64_t PL_NOW_HP = 1;  // current HP
inline int64_t PL_NOW_TP = 1;  // current TP
inline int PL_EXPUP_S = 0;     // seconds left of the experience boost

inline constexpr float PL_HP_AUTOT = 3.5f;  // base seconds between two HP regenerations
inline constexpr float PL_TP_AUTOT = 3.5f;  // base seconds between two TP regenerations
inline int AUTOHEAL = 0;                    // ticks left of the auto-heal; not saved
inline std::string SWORDNO = "0050";        // item id of the weapon in the hero's hand; not saved

inline const bool kPlayerHeroKept =
    keep_initial_values(PL_LV, PL_EXP, PL_RC, PL_STATUSPOINT, PL_AR_STATUSPOINT, PL_SKILLPOINT, PL_AR_SKILLPOINT,
                        PL_STATUSSEED, PL_SKILLSEED, PL_NOW_HP, PL_NOW_TP, PL_EXPUP_S, AUTOHEAL, SWORDNO);

}  // namespace PLAYER_C
