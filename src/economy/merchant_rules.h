// The travelling merchant's stock: once a day he brings supplies, other items and equipment, each row priced in a
// currency of its own. Only the day of the last stock is saved, so after a restart on that day he is sold out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/initial_values.h"
#include "engine/base/random.h"

// One row of the stock.
struct PASSY_C {
  std::string ITEMID;     // item id
  int ITEMPLUS = 0;       // a piece's enhancement level
  int ITEMELEM = 0;       // INV_KIND
  int ITEMSELLVALUE = 0;  // price of the whole row, whatever its count
  int ITEMMAT_ELEM = 0;   // COST_CODE of the price: a material or Orvane Gems
  int ITEM_COUNT = 0;     // how many a purchase gives
  int ITEM_RANK = 0;      // a piece's EQRANK
  int ITEM_OP1 = 0;       // option number of a piece's first effect
  int ITEM_OP1v = 0;      // and its value
  int ITEM_OP2 = 0;       // second effect
  int ITEM_OP2v = 0;      // and its value
  int ITEM_OP3 = 0;       // third effect
  int ITEM_OP3v = 0;      // and its value

  bool operator==(const PASSY_C&) const = default;
};

namespace GSD {
inline bool PS_FLG = false;  // a stock has been rolled since the game was started

inline const bool kMerchantRulesKept = keep_initial_values(PS_FLG);

}  // namespace GSD

enum class StockState { kDue, kOnSale, kSoldOut };

// Days are days of the month; `stock_day` is PLAYER_C::PL_D and `rolled` is GSD::PS_FLG.
StockState stock_state(int today, int stock_day, bool rolled);

// A day's stock with its prices: supplies, then other items, then equipment. A Passy Coin adds a row of each.
std::vector<PASSY_C> roll_stock(bool has_passy_coin, Random& random);

// The steps of roll_stock: one row of each kind without its price, and the pricing of a row.
PASSY_C roll_supply_row(Random& random);
PASSY_C roll_other_row(Random& random);
PASSY_C roll_equipment_row(Random& random);
void roll_price(PASSY_C& row, Random& random);

// Once he has been beaten, a poke now and then knocks some of one material out of him.
struct Spill {
  int material = 0;  // MAT_KIND
  int count = 0;
};
std::optional<Spill> roll_spill(Random& random);
