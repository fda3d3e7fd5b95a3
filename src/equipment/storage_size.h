// How many pieces the storage holds for each slot.
#pragma once

#include "core/player_upgrades.h"

namespace GSD {
inline constexpr int ARCHIVE_COUNT = 40;  // before any places are bought
}

inline int storage_size() { return GSD::ARCHIVE_COUNT + PLAYER_C::ADD_ARC; }
