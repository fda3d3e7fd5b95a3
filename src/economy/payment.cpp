/*
 * Turns a currency code into the place where that balance lives: a material counter, one of two
 * wallet fields, or an item found through a table indexed by code. amount_owned reads the balance
 * and ESA_CALC changes it. Both pick the place by the same tests, so a new currency needs a branch
 * in each.
 */
#include "economy/payment.h"

#include <array>

#include "core/player_wallet.h"
#include "core/save_families.h"
#include "engine/base/saturate.h"
#include "items/inventory.h"

namespace {

// Compared with prices like a real balance, so a price in COST_CODE::kNothing must not exceed it.
constexpr int64_t kPlenty = 1'000'000'000;

struct CostItem {
  const char* id;
  // Decides which counter amount_owned asks and which inventory ESA_CALC takes from.
  INV_KIND kind;
};

// By code, from COST_CODE::kFirstItem on.
// clang-format off
constexpr std::array<CostItem, COST_CODE::kLastItem - COST_CODE::kFirstItem + 1> kCostItems = {{
  {item::kGrowthGem,        inv_kind::kOther},
  {item::kGoldRollingPin,   inv_kind::kOther},
  {item::kEvilFruit,        inv_kind::kSupply},
  {item::kRebornFeather,    inv_kind::kOther},
  {item::kInfiniteFragment, inv_kind::kOther},
  {item::kRetirementBadge,  inv_kind::kOther},
  {item::kBeer,             inv_kind::kSupply},
  {item::kMechaComponent,   inv_kind::kOther},
}};
// clang-format on

const CostItem& item_of(int code) { return kCostItems[code - COST_CODE::kFirstItem]; }

}  // namespace

std::string_view cost_item(int code) { return COST_CODE::is_item(code) ? item_of(code).id : ""; }

int64_t amount_owned(int code) {
  if (COST_CODE::is_material(code)) return PLAYER_C::material(code);
  if (COST_CODE::is_item(code)) {
    const auto [id, kind] = item_of(code);
    return kind == inv_kind::kSupply ? GSD::C_COUNT_CHECK(id) : GSD::OTHERITEM_COUNT_CHECK(id);
  }
  switch (code) {
    case COST_CODE::kGems: return PLAYER_C::PL_ORVANE;
    case COST_CODE::kOrbs: return PLAYER_C::PL_ORBK;
    case COST_CODE::kNothing: return kPlenty;
    default: return 0;
  }
}

void ContinueObject::ESA_CALC(int elem, int zougen, int addsub) {
  const SaveBatch batch;
  // Widened before the sign changes, so that negating even the lowest int cannot overflow. Paying
  // 30 gives -30, crediting 30 gives 30.
  const int64_t change = addsub == kPay ? -int64_t{zougen} : zougen;
  if (COST_CODE::is_material(elem)) add_to(PLAYER_C::material(elem), change);
  if (elem == COST_CODE::kGems) add_to(PLAYER_C::PL_ORVANE, change);
  if (elem == COST_CODE::kOrbs) add_to(PLAYER_C::PL_ORBK, change);
  if (COST_CODE::is_item(elem)) GSD::ITEM_DELETE(item_of(elem).kind, item_of(elem).id, zougen);
  PLAYER_C::PL_SAVE();
}
