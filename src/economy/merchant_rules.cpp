/*
 * Draws the merchant's goods and prices from the item table by chance alone, without touching the
 * scene or the player's data. roll_stock settles how many rows of each kind there are, has each
 * row drawn by the roller of its kind, and prices them in a second pass. Goods that may not be
 * offered, or only seldom, are replaced while a row is drawn, so the pricing sees what is really
 * sold. The Random passed in is the only source of chance.
 */
#include "economy/merchant_rules.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "core/currency.h"
#include "engine/base/saturate.h"
#include "equipment/effect_rules.h"
#include "equipment/effect_table.h"
#include "equipment/equipment_piece.h"
#include "items/item_ids.h"
#include "items/item_table.h"

namespace {

using namespace item;

constexpr int kRows = 12;
// With at most 5 supplies and 5 other items, at least 2 of the 12 rows are left for equipment.
constexpr int kMostItemRows = 5;  // of the supplies, and of the other items

// The most that one row holds.
constexpr int kMostStandInPotions = 5999;
constexpr int kMostStandInGems = 29;
constexpr int kMostPotions = 1499;
constexpr int kMostDrinks = 10;
constexpr int kMostRareElixirs = 3;
constexpr int kMostOtherItems = 2;
constexpr int kElixirsForConsole = 4;

constexpr std::array kPotions = {kMiniPotion,      kPotion,      kHealingPotion,
                                 kMiniMagicPotion, kMagicPotion, kSupremeMagicPotion};
constexpr std::array kDrinks = {kGrapeJuice, kAppleJuice,     kOrangeJuice, kLemonJuice,
                                kMelonJuice, kUltimateElixir, kHadesElixir, kMaterialGodElixir};

// Goods that are mostly replaced by something plainer when they are drawn.
constexpr std::array kSeldomSupplies = {kLimitEquipment, kSystemAdminConsole, kUltimateChestEquipment};
constexpr std::array kSeldomOtherItems = {kOrvaneBadge, kMirrorGem};
constexpr std::array kSeldomPieces = {kNegativeOrvane, kAccelerator, kVoidEyes};

constexpr int kLowestPlus = -350;
constexpr int kHighestPlus = 255;
constexpr int kEffectValueFactor = 3;  // times what a dropped piece can have

// An item's price is drawn by its stars, then multiplied if it is among the dear goods.
struct PricePerStar {
  int low, high;
};
constexpr PricePerStar kSupplyPrice = {600, 3500};
constexpr PricePerStar kOtherItemPrice = {2200, 6700};

constexpr std::array kDearGoods = {kSupremeChestWeapon, kSupremeChestArmor, kSupremeChestForge,
                                   kSkillSeed,          kGoldTicket,        kInfiniteChestEquipment};
constexpr std::array kGodlyGoods = {kGodlyChestThunder, kGodlyChestRain, kGodlyChestIris,        kGodlyChestSnow,
                                    kGodlyChestFog,     kGodlyChestWind, kUltimateChestEquipment};
constexpr std::array kDearestGoods = {kLimitEquipment, kSystemAdminConsole, kRebornBook};

// A piece's price is drawn around what it sells for.
constexpr float kLowestPieceFactor = 0.7f;
constexpr float kHighestPieceFactor = 1.45f;
constexpr float kLowestPiecePrice = 9912;
constexpr float kHighestPiecePrice = 5'000'000;

bool is_among(std::span<const char* const> ids, std::string_view id) { return std::ranges::count(ids, id) > 0; }

// Both values are markers in the price column. Such items must not be offered, and their price
// must not be used to work out another.
bool is_never_offered(const ITEM_C& item) { return item.ITEM_SELL == kNotForSale || item.ITEM_SELL == kDummyPrice; }

bool coin(Random& random) { return random.between(0, 1) == 1; }

// Relies on the table's order: supplies, then other items, then equipment, parted at PAS_SYOUHI
// and PAS_SONOTA. `end` itself is never drawn, so the table's size may be passed.
const ITEM_C& draw_item(int first, int end, Random& random) { return GSD::ITEMDIC.rows()[random.below(first, end)]; }

PASSY_C row_of(INV_KIND kind, std::string_view id, int count) {
  return {.ITEMID = std::string(id), .ITEMELEM = kind, .ITEM_COUNT = count};
}

PASSY_C supply(std::string_view id, int count) { return row_of(inv_kind::kSupply, id, count); }
PASSY_C other_item(std::string_view id, int count) { return row_of(inv_kind::kOther, id, count); }

// One time in 6 the drawn goods stay, though the console then still turns into 4 elixirs half the
// time, which leaves it 1 in 12. Otherwise a chest comes 1 time in 5 and 1 to 3 elixirs the other
// 4, so 1 in 6 and 2 in 3 of all calls.
PASSY_C roll_seldom_supply(std::string_view id, Random& random) {
  const bool as_drawn = random.between(0, 5) == 2;
  if (as_drawn) {
    return id != kSystemAdminConsole || coin(random) ? supply(id, 1) : supply(kMaterialGodElixir, kElixirsForConsole);
  }
  const bool chest = random.between(0, 4) == 2;
  return chest ? supply(kUltimateChestEquipment, 1) : supply(kUltimateElixir, random.between(1, kMostRareElixirs));
}

bool keeps_piece(const ITEM_C& piece, Random& random) {
  if (is_never_offered(piece) || piece.ITEM_ID == kHeroCarnet) return false;
  return !is_among(kSeldomPieces, piece.ITEM_ID) || random.between(0, 2) == 1;
}

// The upper bound is left out: with a DROP_V_MAX of 10 the values run from 0 to 29.
int roll_effect_value(int option, Random& random) {
  return random.below(0, kEffectValueFactor * GSD::OP_LIMIT_LIST_GL.at(option).DROP_V_MAX);
}

int roll_currency(Random& random) { return random.between(COST_CODE::kGrass, COST_CODE::kGems); }

// The first list that holds the id decides, and goods in none of them keep their price.
int price_factor(std::string_view id) {
  if (is_among(kDearGoods, id)) return 15;
  if (is_among(kGodlyGoods, id)) return 68;
  if (is_among(kDearestGoods, id)) return 320;
  if (id == kOrvaneBadge) return 50;
  if (id == kMirrorGem) return 150;
  return 1;
}

// The factor is applied after the roll. A supply of 3 stars costs 1800 to 10499; among the dear
// goods the same roll is multiplied by 15, which gives 27000 to 157485. The count plays no part.
int roll_item_price(const ITEM_C& item, PricePerStar price, Random& random) {
  return random.below(price.low * item.ITEM_RARE, price.high * item.ITEM_RARE) * price_factor(item.ITEM_ID);
}

// A piece that sells for 10000 is drawn between 7000 and 14500, and whatever falls below 9912 is
// raised to it. One that sells for 6000 can't reach 9912 even at the highest factor, so it costs
// exactly that.
int roll_piece_price(const ITEM_C& piece, Random& random) {
  const auto worth = static_cast<float>(piece.ITEM_SELL);
  const float price = random.real(kLowestPieceFactor * worth, kHighestPieceFactor * worth);
  return floor_int(std::clamp(price, kLowestPiecePrice, kHighestPiecePrice));
}

}  // namespace

// The day is compared first, so a stock rolled yesterday is due again although `rolled` is still
// true. On the same day, `rolled` tells a stock laid out since the start from one lost by a
// restart.
StockState stock_state(int today, int stock_day, bool rolled) {
  if (today != stock_day) return StockState::kDue;
  return rolled ? StockState::kOnSale : StockState::kSoldOut;
}

PASSY_C roll_supply_row(Random& random) {
  const ITEM_C& drawn = draw_item(0, GSD::PAS_SYOUHI, random);
  const std::string& id = drawn.ITEM_ID;
  if (is_never_offered(drawn)) return supply(kMiniPotion, random.between(1, kMostStandInPotions));
  if (is_among(kPotions, id)) return supply(id, random.between(1, kMostPotions));
  if (is_among(kDrinks, id)) return supply(id, random.between(1, kMostDrinks));
  if (id == kMiracleElixir) return supply(id, random.between(1, kMostRareElixirs));
  return is_among(kSeldomSupplies, id) ? roll_seldom_supply(id, random) : supply(id, 1);
}

PASSY_C roll_other_row(Random& random) {
  const ITEM_C& drawn = draw_item(GSD::PAS_SYOUHI, GSD::PAS_SONOTA, random);
  const std::string& id = drawn.ITEM_ID;
  if (is_never_offered(drawn)) return other_item(kGrowthGem, random.between(1, kMostStandInGems));
  if (is_among(kSeldomOtherItems, id)) {
    // The first coin replaces half of the draws. Of the rest, half are a single item here and half
    // fall through to the last line, which gives 1 or 2.
    if (!coin(random)) return other_item(kExoticSynthesizer, random.between(1, kMostOtherItems));
    if (!coin(random)) return other_item(id, 1);
  }
  return other_item(id, random.between(1, kMostOtherItems));
}

PASSY_C roll_equipment_row(Random& random) {
  const ITEM_C& drawn = draw_item(GSD::PAS_SONOTA, GSD::ITEMDIC.size(), random);
  PASSY_C row = row_of(inv_kind::kEquipment, drawn.ITEM_ID, 1);
  row.ITEM_OP1 = ContinueObject::OPNO_RANDGET(random);
  row.ITEM_OP2 = ContinueObject::OPNO_RANDGET(random);
  row.ITEM_OP3 = ContinueObject::OPNO_RANDGET(random);
  row.ITEMPLUS = random.between(kLowestPlus, kHighestPlus);
  row.ITEM_OP1v = roll_effect_value(row.ITEM_OP1, random);
  row.ITEM_OP2v = roll_effect_value(row.ITEM_OP2, random);
  row.ITEM_OP3v = roll_effect_value(row.ITEM_OP3, random);
  row.ITEM_RANK = random.below(0, EQRANK::kCount);
  // Only the id is exchanged. The sword keeps the effects, level and rank rolled above, and
  // roll_price later goes by the sword's own selling price.
  if (!keeps_piece(drawn, random)) row.ITEMID = kBronzeSword;
  return row;
}

void roll_price(PASSY_C& row, Random& random) {
  const ITEM_C& item = GSD::ITEMDIC.at(row.ITEMID);
  row.ITEMMAT_ELEM = roll_currency(random);
  switch (row.ITEMELEM) {
    case inv_kind::kSupply: row.ITEMSELLVALUE = roll_item_price(item, kSupplyPrice, random); break;
    case inv_kind::kOther: row.ITEMSELLVALUE = roll_item_price(item, kOtherItemPrice, random); break;
    default: row.ITEMSELLVALUE = roll_piece_price(item, random);
  }
  // These are seldom to be had for gems.
  if (row.ITEMMAT_ELEM == COST_CODE::kGems && is_among(kGodlyGoods, row.ITEMID)) {
    // Rolled once more and not again, so gems remain possible, but only if they come up twice in a
    // row.
    row.ITEMMAT_ELEM = roll_currency(random);
  }
}

std::vector<PASSY_C> roll_stock(bool has_passy_coin, Random& random) {
  const int supplies = random.between(1, kMostItemRows);
  const int other_items = random.between(1, kMostItemRows);

  std::vector<PASSY_C> stock;
  const auto add_rows = [&](int count, PASSY_C (*roll_row)(Random&)) {
    // The coin's extra row is added in each of the three calls, so a stock has 12 rows without it
    // and 15 with it.
    for (int i = 0; i < count + (has_passy_coin ? 1 : 0); ++i) stock.push_back(roll_row(random));
  };
  add_rows(supplies, roll_supply_row);
  add_rows(other_items, roll_other_row);
  // Equipment fills what is left: 4 supplies and 3 other items leave 5 pieces.
  add_rows(kRows - supplies - other_items, roll_equipment_row);
  for (PASSY_C& row : stock) roll_price(row, random);
  return stock;
}

std::optional<Spill> roll_spill(Random& random) {
  constexpr int kOdds = 34;
  constexpr int kWinningRoll = 23;
  constexpr int kMostPieces = 4;
  // One call in 34 wins. The others return nothing, which the caller must expect.
  if (random.below(0, kOdds) != kWinningRoll) return std::nullopt;
  return Spill{random.below(0, MAT_KIND::kCount), random.between(1, kMostPieces)};
}
