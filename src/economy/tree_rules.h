// What the material tree yields, and how it looks, by its level.
#pragma once

inline constexpr int kTreeTopLevel = 60;

// The pieces of each material that this much energy gives. Energy and level count up to their limits.
int tree_yield(int energy, int level);

// The number of the tree's picture, 1 to 12.
int tree_picture(int level);
