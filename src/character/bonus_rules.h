// Collects what equipment, carried pets, artifacts and a few owned items give the hero into the sums of
// bonus_sums.h. The sums are never patched: whoever changes a source rebuilds them all.
#pragma once

#include <string>

namespace EQ_OP_CALC_C {

// Adds `VAL` to the sum that effect `OPNUM` feeds. "None" and unknown effects add nothing.
void EQ_ADD_FUNC(int OPNUM, int VAL);

}  // namespace EQ_OP_CALC_C

namespace GSD {

// Rebuilds every sum. With `PLFLG` 1 a hero who is on a stage also gets a new figure, holding the new weapon.
void GET_EQOP_STATUS(int PLFLG = 0);

// An effect as the player reads it: "Attack +120". `KOYU` is 1 for a piece's fixed effect, which may be negative.
std::string RET_OPSTR(int OPNO, int OPVALUE, int KOYU = 0);

}  // namespace GSD
