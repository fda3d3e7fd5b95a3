// The levels of the hero's thirty artifacts. They are found in battle, never spent, and outlast retirement.
// What each artifact does is in artifact_table.h.
#pragma once

#include <array>

#include "engine/base/initial_values.h"

inline constexpr int kArtifactCount = 30;
inline constexpr int kArtifactLevelLimit = 9999;

namespace GSD {

inline std::array<int, kArtifactCount> ARTIFACT_LIST = {};  // level by artifact id; 0 is not yet found

// Puts every level back to 0, ready for loading.
inline void ARTLIST_SET() { ARTIFACT_LIST.fill(0); }

inline const bool kArtifactLevelsKept = keep_initial_values(ARTIFACT_LIST);

}  // namespace GSD
