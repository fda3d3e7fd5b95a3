// The lists of item ids that treasure boxes draw from. The digit after R is the tier: 1 Incredible, 2 Mysterious,
// 3 Supreme. Every entry of a list is equally likely.
#pragma once

#include <string>
#include <vector>

#include "engine/base/initial_values.h"

using BoxPool = std::vector<std::string>;

namespace GSD {

inline BoxPool R1_G1;  // Incredible weapons
inline BoxPool R1_G2;  // Incredible armour of the five other slots
inline BoxPool R1_G3;  // Incredible potions; no box draws from it
inline BoxPool R1_G4;  // Incredible forge items
inline BoxPool R2_G1;  // Mysterious weapons
inline BoxPool R2_G2;  // Mysterious armour
inline BoxPool R2_G3;  // Mysterious forge items
inline BoxPool R3_G1;  // Supreme weapons
inline BoxPool R3_G2;  // Supreme armour
inline BoxPool R3_G3;  // Supreme forge items

inline const bool kTreasureBoxTableKept =
    keep_initial_values(R1_G1, R1_G2, R1_G3, R1_G4, R2_G1, R2_G2, R2_G3, R3_G1, R3_G2, R3_G3);

}  // namespace GSD

namespace GatyaSetScript {

// Fills the ten pools.
void GATYA_SET();

}  // namespace GatyaSetScript
