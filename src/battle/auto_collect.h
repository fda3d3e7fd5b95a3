// The switch of automatic equipment collecting. While it is on, a dropped piece goes straight into its bag and no
// chest appears. The pets do the carrying, so it needs at least one.
#pragma once

#include "engine/scene/node_ref.h"

namespace GSD {

inline NodeRef EQAUTOGET_SPACE;  // the switch, with its buttons "EAON" and "EAOFF"

}  // namespace GSD

// Shows the switch as PLAYER_C::PL_EQAUTO_GET stands.
void show_auto_collect_switch();
