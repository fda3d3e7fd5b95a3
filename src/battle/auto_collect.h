// The switch of automatic equipment collecting. While it is on, a dropped piece goes straight into its bag and no
// chest appears. The pets do the carrying, so it needs at least one.
#pragma once

#include "engine/base/initial_values.h"
#include "engine/scene/node_ref.h"
#include "items/chest_contents.h"

namespace GSD {

inline NodeRef EQAUTOGET_SPACE;  // the switch, with its buttons "EAON" and "EAOFF"

inline const bool kAutoCollectKept = keep_initial_values(EQAUTOGET_SPACE);

}  // namespace GSD

// Shows the switch as PLAYER_C::PL_EQAUTO_GET stands.
void show_auto_collect_switch();

// Puts a dropped piece into its bag. If that is full the piece is lost, or with Merchant's Might sold.
// The caller saves the player.
void auto_collect(const CHESTBUFF_C& contents);
