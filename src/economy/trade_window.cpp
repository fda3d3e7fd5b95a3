// The exchange on 1F: its menu, and the trade window with the material, gem and set trades.
#include <fmt/format.h>

#include "core/player_upgrades.h"
#include "core/player_wallet.h"
#include "economy/checkout.h"
#include "economy/currency_labels.h"
#include "economy/economy_scene.h"
#include "economy/purchase_rules.h"
#include "economy/shop_levels.h"
#include "economy/shop_row.h"
#include "economy/tab_lists.h"
#include "engine/base/initial_values.h"
#include "engine/scene.h"
#include "items/inventory.h"
#include "pets/new_pet_windows.h"
#include "pets/owned_pets.h"
#include "ui/feedback.h"
#include "ui/sounds.h"
#include "ui/window_manager.h"

namespace {

constexpr int kSmallBulk = 10;
constexpr int kLargeBulk = 100;

using GSD::TRADE_TAB_GL, GSD::KOUKAN_MAG;

void TradeWindowSet() {
  TRADE_TAB_GL.rewind();
  GSD::COINT->set_text(std::to_string(PLAYER_C::PL_DEC));
}

struct TradeMenuChangeScript : Component {
  int BTNNO = 0;  // the tab's number

  void Change() {
    play_sound(GSD::kirikaeAudio);
    TRADE_TAB_GL.show(BTNNO);
  }
};

// Covers a row's buttons until the exchange has reached a level.
struct ExchangeCover : Component {
  int level = 1;

  void on_enable() override { node().show(PLAYER_C::SHOP_KOUKANLV < level); }
};

// One material for an item or a plain piece.
struct TradeItemBuyScript : OfferButton {
  std::string ITEMID;
  int NeedElemNO1 = 0;         // COST_CODE of the material
  int NeedMaterialCount1 = 0;  // the price

  Offer offer() const override { return {Seller::kMaterialTrade, ITEMID, 1, NeedElemNO1, NeedMaterialCount1}; }

  void BuyItem() { buy(offer(), node()); }
};

// Orvane Gems for items and upgrades.
struct OrvaneTradeScript : OfferButton {
  std::string ItemNO = "0000";  // the goods
  int Svalue = 0;               // the price, unless a table sets it
  int Count = 1;
  bool bulk = false;  // buys KOUKAN_MAG lots at once

  Offer offer() const override {
    const int lots = bulk ? KOUKAN_MAG : 1;
    return {Seller::kGemTrade, ItemNO, Count * lots, COST_CODE::kGems, current_price(ItemNO, Svalue) * lots};
  }

  void LChange() {
    const bool buyflg = buy(offer());
    if (buyflg) ContinueObject::OBJBND(node());
  }
};

void MAGCHANGE() {
  KOUKAN_MAG = KOUKAN_MAG == kSmallBulk ? kLargeBulk : kSmallBulk;
  play_sound(GSD::kirikaeAudio);
  for (const NodeRef row : find_node("TRADEPANEL/ScrollView2/Viewport/Content")->children()) {
    if (const NodeRef button = row->try_child("BuyBTN10")) button->set_text(fmt::format("x{}", KOUKAN_MAG));
  }
}

// The same amount of all six materials for badges, gems, pets and chests.
struct OrbTradeScript : OfferButton {
  std::string ITEMID;
  int Value = 0;  // the price, unless a table sets it
  int COUNT = 1;

  Offer offer() const override {
    return {Seller::kSetTrade, ITEMID, COUNT, tender::kEachMaterial, current_price(ITEMID, Value)};
  }

  void MATERIAL_CHANGE() {
    if (ITEMID == goods::kPetLottery) return PET_LOTTERY();
    if (!buy(offer())) return;
    if (GSD::OTHERITEM_COUNT_CHECK(item::kMerchantsMight) > 0) find_node("OTRITEM6/BuyBTN")->set_text(kPurchased);
  }

  // A random pet with two random effects, waiting in the window where the player takes it or lets it go.
  void PET_LOTTERY() const {
    if (ContinueObject::PETGETWND_CHECK()) return;
    if (buy(offer())) ContinueObject::PET_GET_WNDOPEN(GSD::PETDIC.at(GSD::PBC_GL.PNO));
  }
};

const bool kMenu = scene_window({.name = "TRADEWND1",
                                 .node = &GSD::TRADEWND1,
                                 .fill = [] { show_shop_level(shop::kExchange); },
                                 .help = help::kExchange});
const bool kWindow = scene_window({.name = "TRADEWND2", .node = &GSD::TRADEWND2, .fill = TradeWindowSet});
const bool kBulkSwitch = handler("OrvaneTradeScript::MAGCHANGE", MAGCHANGE);

const auto kTab = component<TradeMenuChangeScript>("TradeMenuChangeScript")
                      .field("BTNNO", &TradeMenuChangeScript::BTNNO)
                      .handler("Change", &TradeMenuChangeScript::Change);
const auto kCover = component<ExchangeCover>("ExchangeCover").field("level", &ExchangeCover::level);
const auto kMaterialRow = component<TradeItemBuyScript>("TradeItemBuyScript")
                              .field("ITEMID", &TradeItemBuyScript::ITEMID)
                              .field("NeedElemNO1", &TradeItemBuyScript::NeedElemNO1)
                              .field("NeedMaterialCount1", &TradeItemBuyScript::NeedMaterialCount1)
                              .handler("BuyItem", &TradeItemBuyScript::BuyItem);
const auto kGemRow = component<OrvaneTradeScript>("OrvaneTradeScript")
                         .field("ItemNO", &OrvaneTradeScript::ItemNO)
                         .field("Svalue", &OrvaneTradeScript::Svalue)
                         .field("Count", &OrvaneTradeScript::Count)
                         .field("bulk", &OrvaneTradeScript::bulk)
                         .handler("LChange", &OrvaneTradeScript::LChange);
const auto kSetRow = component<OrbTradeScript>("OrbTradeScript")
                         .field("ITEMID", &OrbTradeScript::ITEMID)
                         .field("Value", &OrbTradeScript::Value)
                         .field("COUNT", &OrbTradeScript::COUNT)
                         .handler("MATERIAL_CHANGE", &OrbTradeScript::MATERIAL_CHANGE);

}  // namespace

void SET_TRADE_SCRIPT::STSET() {
  GSD::COINT = find_node("Mat0C/Text");
  TRADE_TAB_GL.bind(find_node("TRADEPANEL"));
  bind_currency_labels();
}
