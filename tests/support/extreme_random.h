// Random sources that always draw one end of the range, so that a test can pin a rule's bounds.
#pragma once

#include <algorithm>

#include "engine/base/random.h"

class LowestRandom : public Random {
 public:
  int64_t below64(int64_t low, int64_t) override { return low; }
  float real(float low, float) override { return low; }
};

class HighestRandom : public Random {
 public:
  int64_t below64(int64_t low, int64_t high) override { return std::max(low, high - 1); }
  float real(float, float high) override { return high; }
};
