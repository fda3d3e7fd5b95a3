// Income goes both into the player's stock and into the lifetime total that the records show. None of these saves.
#pragma once

#include <cstdint>

#include "core/player_records.h"
#include "core/player_wallet.h"
#include "engine/base/decimal.h"
#include "engine/base/saturate.h"

inline void gain_gold(Decimal gold) {
  PLAYER_C::PL_GOLD += gold;
  PLAYER_C::PL_GOLD_ALL += gold;
}

// Orvane Gems.
inline void gain_gems(int64_t gems) {
  add_to(PLAYER_C::PL_ORVANE, gems);
  add_to(PLAYER_C::PL_ORVANE_ALL, gems);
}

// `kind` is a MAT_KIND.
inline void gain_material(int kind, int64_t count) {
  add_to(PLAYER_C::material(kind), count);
  add_to(PLAYER_C::PL_MATERIAL, count);
}
