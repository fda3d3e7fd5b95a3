// What clearing a slate maze pays: experience by the slate's level, gold by the hero's retirements, one level of an
// artifact by the slate's rate, and some draws from the reward table.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/decimal.h"
#include "engine/base/random.h"

// One drawn reward item.
struct REM_C {
  std::string IN;  // item id
  int IREM = 0;    // how many

  bool operator==(const REM_C&) const = default;
};

// `level_experience` is what the hero's present level needs: GSD::EXP_TABLE at PLAYER_C::PL_LV.
Decimal slate_experience(Decimal level_experience, int slate_level);

int64_t roll_slate_gold(int retirements, Random& random);

// The id of the artifact that gains a level.
int roll_slate_artifact(int rate, Random& random);

namespace ContinueObject {
// One draw among the rows that the rate reaches. The last rows are made rare by drawing again when one comes up.
REM_C SLATE_REMGET(int rate, Random& random);
}  // namespace ContinueObject
