/*
 * Shows and raises the levels of the three shops through one table, indexed by shop::Shop, that
 * ties each level to its costs, material and labels. A press on a level-up button reaches
 * raise_level, which refuses with a message or pays, raises, saves and redraws.
 */
#include "economy/shop_levels.h"

#include <fmt/format.h>

#include "core/currency.h"
#include "core/player_upgrades.h"
#include "core/save_families.h"
#include "economy/currency_labels.h"
#include "economy/payment.h"
#include "economy/price_table.h"
#include "economy/shop_row.h"
#include "engine/scene.h"
#include "equipment/forge_windows.h"
#include "ui/feedback.h"
#include "ui/messages.h"
#include "ui/sounds.h"

namespace {

struct LevelledShop {
  // A reference, like costs, so raising it changes the player's own level, and a price table
  // filled after start-up is seen here.
  int& level;
  const std::vector<int>& costs;
  int material;
  const char* level_label;
  const char* cost_label;
  const char* caption_on_opening;
  const char* caption_on_raising;

  // The level is the index: an exchange at level 1 asks entry 1 and pays 30 cloth.
  int cost() const { return price_at(costs, level); }
};

// clang-format off
const LevelledShop kShops[shop::kCount] = {
  {PLAYER_C::SHOP_KOUKANLV, GSD::SHOP_KOUKANTABLE_GL, COST_CODE::kCloth, "KOUKANLV", "KRANKUPBTN/traderankupvalue",  "Current Exchange Lv: ",    "Current Exchange Level: "},
  {PLAYER_C::SHOP_KYOUKALV, GSD::SHOP_KYOUKATABLE_GL, COST_CODE::kWood,  "KYOUKALV", "SRANKUPBTN/kyoukarankupvalue", "Current Enhancement Lv: ", "Current Enhance Level: "},
  {PLAYER_C::SHOP_RENSEILV, GSD::SHOP_RENSEITABLE_GL, COST_CODE::kSoul,  "RENSEILV", "RRANKUPBTN/renseirankupvalue", "Current Forge Lv: ",       "Current Forge Level: "},
};
// clang-format on

void show_level(shop::Shop which, const char* caption) {
  const LevelledShop& shown = kShops[which];
  find_node(shown.level_label)->set_text(fmt::format("{}{}", caption, shown.level));
  show_level_cost(find_node(shown.cost_label), shown.cost(), shown.material);
  if (which == shop::kForge) lift_forge_covers();
}

void refuse(const char* message) {
  play_sound(GSD::NotAudio);
  ContinueObject::InstantText(message);
}

void raise_level(shop::Shop which) {
  const LevelledShop& raised = kShops[which];
  const int cost = raised.cost();
  // Comes before the balance test, which a cost of -1 would pass.
  if (cost == kNoPrice) return refuse("Reached max Level.");
  if (raised.level >= GSD::LvMax || amount_owned(raised.material) < cost) return refuse("No enough Materials.");

  const SaveBatch batch;
  ContinueObject::ESA_CALC(raised.material, cost, kPay);
  ++raised.level;
  PLAYER_C::PL_SML_SAVE();
  // After the increment, so the label shows the new level and the cost of the one after it.
  show_level(which, raised.caption_on_raising);
  ContinueObject::RUpInstantText();
  play_sound(GSD::LAC_GL);
}

struct RankUpScript : Component {
  shop::Shop ShopNO = shop::kExchange;

  void RankUpFunc() {
    // Guards the index into kShops. The updates below run even when nothing was raised.
    if (ShopNO >= 0 && ShopNO < shop::kCount) raise_level(ShopNO);
    SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE();
    ContinueObject::OBJBND(node());
  }
};

const auto kRegistered = component<RankUpScript>("RankUpScript")
                             .field("ShopNO", &RankUpScript::ShopNO)
                             .handler("RankUpFunc", &RankUpScript::RankUpFunc);

}  // namespace

void show_shop_level(shop::Shop which) { show_level(which, kShops[which].caption_on_opening); }
