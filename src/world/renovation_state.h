// The extended house: which rooms are built, the levels of its two Mecha, and what those cost.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/initial_values.h"

namespace GSD {

inline std::array<int, 10> RENO_LIST_GL1{};  // the rooms
inline std::array<int, 20> RENO_LIST_GL2{};  // the levels of the Mecha

// Mecha Components for the next level, by Mecha and present level; -1 at the top level.
inline const std::array<std::vector<int>, 2> MACHINE_TABLE{{
    {10, 25, 40, 70, 140, 350, 700, 1200, 2500, 3800, -1},
    {30, 60, 120, 300, 600, -1},
}};

// The gold price of each Mecha.
inline constexpr std::array<int64_t, 2> MACHINE_GOLD_TABLE{10'000'000'000, 5'000'000'000};

inline const bool kRenovationStateKept = keep_initial_values(RENO_LIST_GL1, RENO_LIST_GL2);

}  // namespace GSD
