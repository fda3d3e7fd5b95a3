// What has been opened in the town and the world, the day stamps, and the things that happen only once.
#pragma once

#include <array>

#include "engine/base/initial_values.h"

namespace PLAYER_C {

inline int PL_MATERIAL_POINT = 0;  // the material tree's energy, at most 300
inline int PL_BUILD = 0;           // 1 once the house has been extended
inline int PL_REL = 0;             // 1 once the gatekeeper has been paid
inline int PLHOLE = 0;             // 1 once the hole under the town is open
inline int MACNFLG = 0;            // machine flag of the renovation window
inline int PL_S_I = 0;             // the boat's island state
inline int PL_D = 0;               // the day of the merchant's stock
inline int PL_LD = 0;              // the day of the last login coins
inline int MERCH = 0;              // 12 once Merchant's Might is owned

inline int PL_ALREADY = 0;    // 1 once a game has been started
inline int L100FLG = 0;       // 2 after the level-65 reward
inline int GOLDEVENTFLG = 0;  // 1 after the debt has been repaid
inline int FIRSTPET_FLG = 0;  // 1 after the gift of the first pet
inline int PLRESTART = 0;     // 1 after the reward for the first retirement
inline int SEN_FLG = 0;       // 1 after the first clear of the End Maze
inline int PL_RFLG = 0;       // set when the review invitation opens
inline int BB_EX = 0;         // 0 until the Hero Chest has been bought, then 1 to 9
inline int PL_M6 = 200;       // 206 after the ten-hour gift
inline int PLRAND = 0;        // treasure boxes opened since the last top prize

inline const bool kPlayerProgressKept =
    keep_initial_values(PL_MATERIAL_POINT, PL_BUILD, PL_REL, PLHOLE, MACNFLG, PL_S_I, PL_D, PL_LD, MERCH, PL_ALREADY,
                        L100FLG, GOLDEVENTFLG, FIRSTPET_FLG, PLRESTART, SEN_FLG, PL_RFLG, BB_EX, PL_M6, PLRAND);

}  // namespace PLAYER_C

namespace GSD {

inline std::array<int, 30> FLG_LIST{};  // one-time flags; entry i is 1 once help window i has been shown

inline const bool kPlayerProgressKept = keep_initial_values(FLG_LIST);

}  // namespace GSD
