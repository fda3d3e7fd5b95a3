// Opening a treasure box, and the window "GATYAWindow" that shows what was in it.
#pragma once

#include "engine/base/initial_values.h"
#include "engine/scene/node_ref.h"
#include "items/treasure_box_rules.h"

namespace GSD {

inline NodeRef GATYAWINDOW_GL;  // the result window

inline const bool kTreasureBoxWindowKept = keep_initial_values(GATYAWINDOW_GL);

}  // namespace GSD

// Gives the prize and shows it behind the touch guard. It neither consumes the box nor redraws the item window: the
// caller asks box_refusal first, holds a SaveBatch over this and the consumption, and redraws the supply tab when
// is_supply_prize says so.
BoxPrize open_treasure_box(BoxKind kind);

// Whether the prize went into the supply inventory, where it may have added a row.
bool is_supply_prize(const BoxPrize& prize);
