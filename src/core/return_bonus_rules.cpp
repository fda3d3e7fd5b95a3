/*
 * Adds a fixed part to the product of level cost, time away and retirements, each held within a
 * limit before they are multiplied.
 */
#include "core/return_bonus_rules.h"

#include <algorithm>

std::optional<Decimal> RETURN_BONUS(int64_t seconds_away, Decimal level_cost, int retirements) {
  constexpr int64_t kShortestAbsence = 100, kLongestAbsence = 120'000, kHugeCost = 1'000'000'000'000;
  constexpr int kMostRetirements = 1000, kInPlaceOfNegative = 1'223'612;
  if (seconds_away < kShortestAbsence) return std::nullopt;

  const Decimal base = level_cost >= kHugeCost ? Decimal(10 * kHugeCost) : std::max(level_cost, Decimal(1));
  const Decimal time_factor = Decimal(std::min(seconds_away, kLongestAbsence)) * Decimal(0.0002);
  const Decimal generation_factor = Decimal(1.2) + Decimal(0.03) * std::min(retirements, kMostRetirements);
  // After 3600 s at cost 1001 with no retirement: 14000 + 1001 * 0.72 * 1.2 = 14864.864, rounded
  // down to 14864.
  const Decimal bonus = (Decimal(retirements != 0 ? 25'000 : 14'000) + base * time_factor * generation_factor).floor();
  return bonus < 0 ? kInPlaceOfNegative : bonus;
}
