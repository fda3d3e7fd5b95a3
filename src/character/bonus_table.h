// Which of the bonus sums each effect feeds, and how its value is counted and shown.
#pragma once

#include <array>

#include "character/bonus_sums.h"
#include "equipment/effect_table.h"

enum class BonusUnit {
  kPlain,
  kTenths,        // 12 is shown as 1.2
  kFactorTenths,  // 5 is shown as the factor 1.5
  kSource,        // whatever its value, each source counts as 1
};

struct BonusRow {
  effect::Option option;
  int BonusSums::*sum;  // null for the empty effect
  BonusUnit unit = BonusUnit::kPlain;
};

// By option number.
extern const std::array<BonusRow, effect::kCount> kBonusTable;
