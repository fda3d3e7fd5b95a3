// Opening a treasure box, and the window "GATYAWindow" that shows what was in it.
#pragma once

#include "engine/base/initial_values.h"
#include "engine/scene/node_ref.h"
#include "items/treasure_box_rules.h"

namespace GSD {

inline NodeRef GATYAWINDOW_GL;  // the result window

inline const bool kTreasureBoxWindowKept = keep_initial_values(GATYAWINDOW_GL);

}  // namespace GSD

// Gives the prize and shows it behind the touch guard, or, if the prize finds no room, shows nothing and names the
// full inventory. It neither consumes the box nor redraws the item window: the caller asks box_refusal first and
// holds a SaveBatch over this and the consumption.
std::variant<BoxPrize, FullInventory> open_treasure_box(BoxKind kind);

// Whether the prize went into the supply inventory, where it may have added a row.
bool is_supply_prize(const BoxPrize& prize);
