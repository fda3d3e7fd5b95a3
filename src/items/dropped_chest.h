// The chest in which a dropped piece waits on the field, and the drop window that opens when it is tapped.
// Either button of the window pays the chest's bonus; only one also takes the piece.
#pragma once

#include <array>

#include "engine/base/geometry.h"
#include "engine/base/initial_values.h"
#include "engine/scene/node_ref.h"
#include "items/chest_contents.h"

namespace GSD {

inline NodeRef CHESTGROUP_GL;   // holds the chests
inline NodeRef CHESTWGROUP_GL;  // holds the drop windows

inline const bool kDroppedChestKept = keep_initial_values(CHESTGROUP_GL, CHESTWGROUP_GL);

// The chest's picture, by the rank of the piece inside.
inline constexpr std::array TakaraImg = {"chest/common", "chest/rare", "chest/legend", "chest/epic"};

}  // namespace GSD

// Puts a chest on the field at a screen point. It stays for 30 s.
void drop_chest(const CHESTBUFF_C& contents, Vec2 point);

// Puts the piece into its bag, with the sound and the count of a pickup. False, and silent, if the bag is full.
bool take_dropped_piece(const CHESTBUFF_C& contents);

void bind_dropped_chests();
