// Draws the option number of a new effect. The strongest effects are made rare by drawing again when one comes up.
// The caller draws the value from the option's limits.
#pragma once

#include "engine/base/random.h"

namespace ContinueObject {

// For treasure boxes, pets, the merchant and tickets. Never the empty effect.
int OPNO_RANDGET(Random& random);

// For a piece dropped by a monster of stage `stage_no` (GSD::STAGE_NO_GL). May be the empty effect.
int OPNO_RANDGET_DROP(int stage_no, Random& random);

}  // namespace ContinueObject
