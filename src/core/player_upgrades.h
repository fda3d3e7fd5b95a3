// What the player has enlarged or improved for good: capacities, workshop levels and bought upgrades.
#pragma once

#include "engine/base/initial_values.h"

namespace PLAYER_C {

inline int PL_INVSIZE = 60;    // most stacks among the consumables, and among the other items; not saved
inline int PL_EQINVSIZE = 10;  // places in each equipment bag
inline int PL_INV_E_MAX = 50;  // the largest a bag can be made; not saved
inline int ADD_ARC = 0;        // bought storage places for each slot
inline int PL_PET_CAGE = 2;    // how many pets may be taken along

inline int SHOP_KOUKANLV = 1;  // level of the exchange
inline int SHOP_KYOUKALV = 1;  // level of the enhancement workshop
inline int SHOP_RENSEILV = 1;  // level of the forge
inline int PL_TIMEBER = 1;     // level of the material tree

inline float PL_ADDPOP = 0.0f;  // seconds taken off the wait for the next monster
inline int PLAWADD = 1;         // levels added by one awakening; not saved

inline const bool kPlayerUpgradesKept =
    keep_initial_values(PL_INVSIZE, PL_EQINVSIZE, PL_INV_E_MAX, ADD_ARC, PL_PET_CAGE, SHOP_KOUKANLV, SHOP_KYOUKALV,
                        SHOP_RENSEILV, PL_TIMEBER, PL_ADDPOP, PLAWADD);

}  // namespace PLAYER_C
