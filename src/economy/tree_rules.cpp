#include "economy/tree_rules.h"

#include <algorithm>

#include "core/time_keeping.h"
#include "engine/base/saturate.h"

namespace {

constexpr float kYieldPerLevel = 0.1f;

// From this level on, the yield is multiplied once more.
struct GrowthSpurt {
  int level;
  float factor;
};

constexpr GrowthSpurt kGrowthSpurts[] = {{3, 1.2f},  {5, 1.2f},  {10, 1.3f}, {20, 1.5f},
                                         {30, 1.5f}, {40, 2.0f}, {50, 2.0f}, {60, 2.5f}};

// The levels at which the second picture and each later one begin.
constexpr int kPictureLevels[] = {2, 4, 7, 10, 15, 20, 26, 33, 40, 50, 60};

}  // namespace

int tree_yield(int energy, int level) {
  const float levels_gained = static_cast<float>(std::min(level, kTreeTopLevel) - 1);
  float yield = (1 + levels_gained * kYieldPerLevel) * static_cast<float>(std::min(energy, kMostTreeEnergy));
  for (const GrowthSpurt& spurt : kGrowthSpurts) {
    if (level >= spurt.level) yield *= spurt.factor;
  }
  return floor_int(yield);
}

int tree_picture(int level) {
  return 1 + static_cast<int>(std::ranges::count_if(kPictureLevels, [level](int first) { return level >= first; }));
}
