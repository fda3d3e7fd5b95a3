// The two sure ways past a piece's limits, and their prices: awakening, which strengthens its fixed effect, and
// reborn, which trades its level and rank for a lasting bonus to its main stat.
#pragma once

#include <cstdint>

#include "equipment/equipment_piece.h"

namespace GSD {
inline constexpr int READD = 1;  // what one reborn adds to the reborn count
}

inline constexpr int kHighestAwakening = 3;

struct AscensionCost {
  int items = 0;  // Awaken Hammers, or Reborn Feathers
  int64_t gold = 0;

  bool operator==(const AscensionCost&) const = default;
};

AscensionCost awakening_cost(const EQUIP_INV_C& piece);
AscensionCost reborn_cost(const EQUIP_INV_C& piece);

// Whether the piece has the level and the rank that a reborn takes.
bool is_ripe_for_reborn(const EQUIP_INV_C& piece);

// What one more reborn adds to the reborn bonus.
int reborn_gain(const EQUIP_INV_C& piece);
