// What selling pays, and the sales themselves. A piece pays gold, the material of its slot and Orvane Gems, by three
// formulas that differ on purpose: sold alone, sold with all spare pieces, and as the bonus of a dropped chest.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/initial_values.h"
#include "equipment/equipment_piece.h"
#include "items/item_table.h"

// What one piece pays.
struct SaleYield {
  int64_t gold = 0;
  int material_kind = 0;  // MAT_KIND
  int materials = 0;
  int gems = 0;  // below 0 for a piece with a low enough plus value: that sale costs gems

  bool operator==(const SaleYield&) const = default;
};

// The sums of an all-sell: the six materials by MAT_KIND, then gold, then Orvane Gems.
using AllSellSums = std::array<int64_t, 8>;
inline constexpr int kGoldSum = 6;
inline constexpr int kGemSum = 7;

namespace GSD {

inline constexpr int SOZAI_W = 2000;  // gold of a piece's price for each unit of material
inline constexpr int SOZAI_W2 = 13;   // units of material for each Orvane Gem
inline constexpr int g_mag = 10;      // with its origin number, multiplies the gems of a piece from a treasure box

inline AllSellSums ALS_LIST_BUFF{};  // the sums of the last all-sell preview

// Which button opened the all-sell: 0 the item window's, 1 the field's, where the HUD keeps the gold up to date itself.
inline int SELL_ELEM = 0;
inline const bool kAllSellOpenerKept = keep_initial_values(SELL_ELEM);

// Sets those sums to 0.
void ALS_SET();

inline const bool kSaleRulesKept = keep_initial_values(ALS_LIST_BUFF);

}  // namespace GSD

// Whether the item has a price and a sell button.
bool is_for_sale(const ITEM_C& row);

// Whether the piece may be sold: it is neither equipped nor locked.
bool is_spare(const EQUIP_INV_C& piece);

// The yield of a piece sold alone, which the detail panel shows.
SaleYield EQ_SELL_VALUE(const EQUIP_INV_C& piece);

// The yield of a piece in an all-sell, which has no minimum of gems.
SaleYield all_sell_yield(const EQUIP_INV_C& piece);

// What a dropped chest pays, whether or not its piece is taken.
SaleYield chest_bonus(const ITEM_C& row, int rank, int plus_value);

// Adds a yield to the player's stocks and lifetime totals. Saves nothing.
void collect(const SaleYield& yield);

// The sell window's count after its plus or minus button. Both wrap around.
int next_sale_count(int count, int stack_size);
int previous_sale_count(int count, int stack_size);

// Each sale below is saved in one write with its payment, and redraws nothing.

// Sells `count` of the stack in row `row` of the supply or the others inventory (INV_KIND).
// False, with nothing changed, if there are not that many or the item is not for sale.
bool sell_stack(int kind, int row, int count);

// Sells the piece in row `row` of a bag. False, with nothing changed, if there is no spare piece there.
bool sell_piece(int slot, int row);

// What an all-sell would remove and pay.
struct AllSellPreview {
  std::vector<EQUIP_INV_C> pieces;
  AllSellSums sums{};
};

AllSellPreview preview_all_sell(const EquipmentLists& bags);

// Sells the previewed pieces that are still in the bags as they were. A piece collected since the preview stays.
void sell_all(const AllSellPreview& preview);
