/*
 * Turns a slate's level and rate and the hero's retirements into reward amounts, drawing from the
 * caller's Random; nothing is paid or saved here.
 */
#include "pets/slate_reward_rules.h"

#include <algorithm>
#include <array>
#include <vector>

#include "pets/slate_table.h"

namespace {

constexpr int kLevelsPerExperienceStep = 500;
constexpr Decimal kLeastExperience = 5'000;
constexpr Decimal kMostExperience = 99'999'999'999;

constexpr int64_t kLowestGoldDraw = 100'000;
constexpr int64_t kGoldPerRetirement = 200'000;
constexpr int64_t kLeastGold = 1'000'000;

// Each of these rates brings the next six artifacts into the draw. Below the first there is only artifact 0.
constexpr std::array kArtifactBandRates = {50, 100, 200, 400, 500};
constexpr int kArtifactsPerBand = 6;

}  // namespace

Decimal slate_experience(Decimal level_experience, int slate_level) {
  // Whole steps only: level 1,250 counts as 2, and a level below 500 as 0, which leaves the least
  // experience.
  const int steps = slate_level / kLevelsPerExperienceStep;
  return std::clamp(level_experience * steps, kLeastExperience, kMostExperience);
}

int64_t roll_slate_gold(int retirements, Random& random) {
  // With one to five retirements the upper bound is at most 1,000,000, so the floor decides the
  // result.
  return std::max(random.below64(kLowestGoldDraw, retirements * kGoldPerRetirement), kLeastGold);
}

int roll_slate_artifact(int rate, Random& random) {
  // Counts the band rates not above `rate`: 100 reaches two bands, giving a bound of 12.
  const auto bands = std::ranges::upper_bound(kArtifactBandRates, rate) - kArtifactBandRates.begin();
  return random.below(0, static_cast<int>(bands) * kArtifactsPerBand);
}

REM_C ContinueObject::SLATE_REMGET(int rate, Random& random) {
  std::vector<const SLATE_ITEM_C*> reached;
  for (const SLATE_ITEM_C& row : GSD::SLATE_ITEM_LIST_GL) {
    if (row.SLATE_ITEMRATE <= std::max(rate, 0)) reached.push_back(&row);
  }
  const SLATE_ITEM_C* row = random.pick(reached);
  // At most two redraws. A second pick below SLATE_LIMIT2 stands, and a third stands whatever it
  // is.
  if (row->SNO >= GSD::SLATE_LIMIT1) {
    row = random.pick(reached);
    if (row->SNO >= GSD::SLATE_LIMIT2) row = random.pick(reached);
  }
  return {row->SLATE_ITEMNO, random.between(1, row->SLATE_ITEMCOUNTMAX)};
}
