// Which equipment may drop where: a piece drops on every stage from its ITEM_DR_AREA on,
// and a special area counts as a stage of some depth.
#pragma once

#include <vector>

#include "engine/base/initial_values.h"
#include "items/item_table.h"

namespace GSD {

inline std::vector<ITEM_C> DITEM_LIST_GL;  // the equipment that may drop on the stage being played, in table order

// Rebuilds DITEM_LIST_GL for the current stage or special area.
void DROPLIST_SET();

inline const bool kStageDropsKept = keep_initial_values(DITEM_LIST_GL);

}  // namespace GSD
