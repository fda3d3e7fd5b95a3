// The player's lifetime totals and counters. The records panel shows most of them.
#pragma once

#include <cstdint>

#include "engine/base/decimal.h"
#include "engine/base/initial_values.h"

namespace PLAYER_C {

inline int PL_ACC_STAGE = 0;       // normal stages first cleared in this generation
inline int PL_SCLEAR = 0;          // stages cleared
inline int64_t PL_TIME = 0;        // seconds played
inline int PL_MOB_COUNTER = 0;     // monsters defeated
inline int PL_STRONG_COUNTER = 0;  // enhancements done
inline int PL_DR_COUNTER = 0;      // refinings and composes done
inline int PL_EQGET_COUNTER = 0;   // pieces from drops and chests
inline int PL_ART_COUNTER = 0;     // artifacts obtained
inline int PL_GAMES_COUNTER = 0;   // launches of the game
inline int PL_MONSTER_Z = 0;       // monster-book count; written to the save but never read back

inline Decimal PL_EXP_ALL = 0;     // experience gained
inline Decimal PL_GOLD_ALL = 0;    // gold gained
inline int64_t PL_MATERIAL = 0;    // materials gained
inline int64_t PL_ORVANE_ALL = 0;  // Orvane Gems gained

inline int G_CM = 0;           // composes done
inline int MATREBUFF = 0;      // reborns done
inline int PL_MACS = 0;        // mirror copies tried
inline int PL_MFCS = 0;        // mirror copies that succeeded
inline int SLATE_COUNTER = 0;  // slate rewards received
inline int PLDACC = 0;         // reward videos watched
inline int NLC_LABEL = 0;      // Orvane Badges bought at the Wish Gem exchange
inline int NLC_LABEL2 = 0;     // Orvane Badges bought from the foreign merchant

inline const bool kPlayerRecordsKept = keep_initial_values(
    PL_ACC_STAGE, PL_SCLEAR, PL_TIME, PL_MOB_COUNTER, PL_STRONG_COUNTER, PL_DR_COUNTER, PL_EQGET_COUNTER,
    PL_ART_COUNTER, PL_GAMES_COUNTER, PL_MONSTER_Z, PL_EXP_ALL, PL_GOLD_ALL, PL_MATERIAL, PL_ORVANE_ALL, G_CM,
    MATREBUFF, PL_MACS, PL_MFCS, SLATE_COUNTER, PLDACC, NLC_LABEL, NLC_LABEL2);

}  // namespace PLAYER_C
