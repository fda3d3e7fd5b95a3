// What the six materials are called on screen.
#pragma once

#include <array>

// By MAT_KIND.
inline constexpr std::array kMaterialNames = {"Grass", "Wood", "Cloth", "Iron", "Stone", "Soul"};
