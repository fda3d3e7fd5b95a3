// The numbers of the drops that change with the stage, the special area or an artifact's level.
// An "odds" of n means one chance in n; 0 means never.
#pragma once

#include "battle/kill.h"

namespace GSD {

inline constexpr int ORVANE_DROP = 80;  // base of the odds of the Orvane Gem that comes with materials
inline constexpr int ART_MAG = 1250;    // odds of an artifact on the middle stages

}  // namespace GSD

// The most materials that a regular monster drops before any bonus.
int material_base_count(const Kill& kill);

// How many of the five fruits, in order, can drop.
int fruit_variety(const Kill& kill);

int mecha_component_odds(const Kill& kill);
int slate_fragment_odds(const Kill& kill);
int feather_odds(const Kill& kill);
int artifact_odds(const Kill& kill);

// An artifact that is found gains its level with 7 chances in this many.
int artifact_level_bound(int level);
