// The experience offered to a player who has been away.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/decimal.h"

// `level_cost` is the experience table's entry for the hero's level. Nothing for an absence under 100 s.
std::optional<Decimal> RETURN_BONUS(int64_t seconds_away, Decimal level_cost, int retirements);
