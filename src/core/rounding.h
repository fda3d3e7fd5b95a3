// Amounts of gold, experience and damage are cut to whole numbers by rounding down: -2.5 becomes -3.
#pragma once

#include <cmath>

#include "engine/base/decimal.h"

namespace GSD {

inline Decimal DConv(Decimal dc) { return dc.floor(); }
inline double DoubleConv(double dc) { return std::floor(dc); }

}  // namespace GSD
