// What the player can pay with: gold, Orvane Gems, orbs, the six materials and login coins.
#pragma once

#include <array>
#include <cstdint>

#include "core/currency.h"
#include "engine/base/decimal.h"
#include "engine/base/initial_values.h"

namespace PLAYER_C {

inline constexpr int kStartingGold = -1'000'000'120;

inline Decimal PL_GOLD = kStartingGold;  // gold; below 0 it is the debt
inline int64_t PL_ORVANE = 0;            // Orvane Gems
inline int PL_ORBK = 0;                  // orbs
inline int PL_DEC = 0;                   // login coins

inline int PL_GRASS = 0;  // material 0
inline int PL_WOOD = 0;   // material 1
inline int PL_CLOTH = 0;  // material 2
inline int PL_IRON = 0;   // material 3
inline int PL_STONE = 0;  // material 4
inline int PL_SOUL = 0;   // material 5

// The stock of one MAT_KIND.
inline int& material(int kind) {
  static constexpr std::array kStocks{&PL_GRASS, &PL_WOOD, &PL_CLOTH, &PL_IRON, &PL_STONE, &PL_SOUL};
  return *kStocks.at(kind);
}

inline const bool kPlayerWalletKept =
    keep_initial_values(PL_GOLD, PL_ORVANE, PL_ORBK, PL_DEC, PL_GRASS, PL_WOOD, PL_CLOTH, PL_IRON, PL_STONE, PL_SOUL);

}  // namespace PLAYER_C
