// The prices that rise step by step: shop levels, the material tree, bag places, spawn speed and the two badges.
// The start-up builds them once. Read them through price_at, which is safe for any index.
#pragma once

#include <vector>

#include "engine/base/initial_values.h"

// In place of a price: there is no further step to buy.
inline constexpr int kNoPrice = -1;

// The price of step `index`, or kNoPrice outside the priced range: below 0, and from the table's first kNoPrice on.
int price_at(const std::vector<int>& table, int index);

// The first index without a price, which for a table by level is the highest level.
int last_step(const std::vector<int>& table);

namespace GSD {

inline constexpr int LvMax = 30;          // no shop's level passes this
inline constexpr float POP_LIMIT = 0.6f;  // most seconds of spawn acceleration on sale

inline std::vector<int> SHOP_KOUKANTABLE_GL;  // cloth for the exchange shop's next level, by its level
inline std::vector<int> SHOP_KYOUKATABLE_GL;  // wood for the enhancement shop's next level, by its level
inline std::vector<int> SHOP_RENSEITABLE_GL;  // soul for the forge's next level, by its level
inline std::vector<int> MATERIALTREE_TABLE;   // Orvane Gems for the material tree's next level, by its level
inline std::vector<int> L_KABAN_TABLE;        // Orvane Gems for one more bag place, by the places bought
inline std::vector<int> L_YOBI_TABLE;         // Orvane Gems for 0.1 s of spawn acceleration, by the tenths bought
inline std::vector<int> GOLD_BADGE_TABLE;     // each of the six materials for a Gold Badge, by the number owned
inline std::vector<int> EXP_BADGE_TABLE;      // each of the six materials for an EXP Badge, by the number owned

inline const bool kPriceTableKept =
    keep_initial_values(SHOP_KOUKANTABLE_GL, SHOP_KYOUKATABLE_GL, SHOP_RENSEITABLE_GL, MATERIALTREE_TABLE,
                        L_KABAN_TABLE, L_YOBI_TABLE, GOLD_BADGE_TABLE, EXP_BADGE_TABLE);

}  // namespace GSD

namespace ContinueObject {

// Builds the three shops' tables.
void OMISE_TABLESET();

// Builds the material tree's table.
void MATERIALTREE_SET();

// Builds the tables of the bag, the spawn acceleration and the badges.
void TRADE_T_SET();

}  // namespace ContinueObject
