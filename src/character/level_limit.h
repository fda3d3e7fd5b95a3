// The level at which the hero stops growing.
#pragma once

namespace GSD {

inline constexpr int LVLIMIT = 9999;  // highest level of the hero

}  // namespace GSD
