// The orb shop on 2F. A row only proposes a purchase; the confirmation's OK makes it.
#include <fmt/format.h>

#include "character/bonus_rules.h"
#include "core/player_wallet.h"
#include "core/save_store.h"
#include "economy/checkout.h"
#include "economy/economy_scene.h"
#include "economy/price_table.h"
#include "economy/purchase_rules.h"
#include "economy/shop_row.h"
#include "economy/tab_lists.h"
#include "engine/base/initial_values.h"
#include "engine/base/number_format.h"
#include "engine/platform/http.h"
#include "engine/scene.h"
#include "equipment/storage_size.h"
#include "items/inventory.h"
#include "items/item_table.h"
#include "online/version_check.h"
#include "ui/messages.h"
#include "ui/sounds.h"
#include "ui/window_manager.h"

namespace {

using ContinueObject::InstantText;
using ContinueObject::IWindowShow;

// The number that a tab button carries in C_NO. This tab opens only if the server's reply allows
// it.
constexpr int kSpecialTab = 2;
constexpr const char* kSpecialTabSwitch = "GET06";  // in the reply to the version check

using GSD::SBUFF_C, GSD::SHOP_BUFF_C;
// Shared by all the tab buttons, and bound to the window's panel each time fill_shop runs.
TabLists tabs;

// The two types order their fields differently: SHOP_BUFF_C has the price before the count, Offer
// the count before the currency and price.
Offer for_orbs(const SHOP_BUFF_C& purchase) {
  return {Seller::kOrbShop, purchase.ITEMID, purchase.COUNT, COST_CODE::kOrbs, purchase.VALUE};
}

// The two kinds of places are no items, so they are told apart before the item table is asked for
// a name.
std::string purchase_text(const SHOP_BUFF_C& purchase) {
  if (purchase.ITEMID == goods::kPetPlace) return fmt::format("Pet expand: x{}", purchase.COUNT);
  if (purchase.ITEMID == goods::kStoragePlaces) return fmt::format("Inventory expand: x{}", purchase.COUNT);
  return fmt::format("{}x{}", GSD::ITEMDIC.at(purchase.ITEMID).ITEM_NAME, purchase.COUNT);
}

void follow_up(const std::string& bought) {
  if (bought == goods::kPetPlace) {
    IWindowShow("You can carry one more Pet!");
  } else if (bought == goods::kStoragePlaces) {
    // The size is read after the purchase, so the message gives the enlarged one.
    IWindowShow(fmt::format("Inventory capacity expanded to {}!", storage_size()));
  } else if (bought == item::kDemonSword || bought == item::kDestructionSword || bought == item::kOathSword) {
    // A bought sword has an effect of its own on the status, which is worked out anew here.
    GSD::GET_EQOP_STATUS(0);
  } else if (wins_second_chest(bought, rng())) {
    // The prize is a single item, whatever count was bought.
    GSD::ITEM_INV_ADD(bought, 1);
    IWindowShow("Congrats!\nYou won the prize! Obtained one same item!");
  }
}

// Makes the purchase that ITEMBUY left in SBUFF_C. A price of 0 or less means that nothing is
// waiting there. If buy fails, both the confirmation and the waiting purchase remain, so OK can be
// pressed again.
void ITEMBUY_FUNC() {
  if (SBUFF_C.VALUE <= 0) return InstantText("No item selected.");
  if (SBUFF_C.ITEMID.empty()) return InstantText("Price calculating failed.");
  const SaveBatch batch;
  if (!buy(for_orbs(SBUFF_C))) return;
  follow_up(SBUFF_C.ITEMID);
  ContinueObject::SHOPLIMITCHECK();
  // Only now, since follow_up still reads the id from SBUFF_C. Emptying it keeps a second press of
  // OK from buying again.
  SBUFF_C.V_RESET();
  find_node("SHOP_BUY_CONFIRM")->destroy();
}

// Serves two sorts of button: a shop row uses the goods, price and count, a tab only C_NO.
struct ShopBuyScript : OfferButton {
  std::string ITEMID;   // a row's goods
  int ITEMVALUE = 100;  // and their price
  int ITEMCOUNT = 1;
  int C_NO = 0;  // a tab's number

  Offer offer() const override { return for_orbs({ITEMID, ITEMVALUE, ITEMCOUNT}); }

  void ITEMBUY() {
    // Nothing is paid yet. The choice is stored first because purchase_text below and the
    // confirmation's OK both read it from SBUFF_C.
    SBUFF_C = {ITEMID, ITEMVALUE, ITEMCOUNT};
    const NodeRef window = WNDOPEN_BY_NAME("SHOP_BUY_CONFIRM");
    show_goods_preview(window, ITEMID);
    window->child("ITEM")->set_text(purchase_text(SBUFF_C));
    show_price(window->child("VALUE"), "Orb cost: " + grouped(ITEMVALUE), can_pay(offer()));
    window->child("OKBTN")->set_selected(!can_pay(offer()));
  }

  void TabChange() {
    play_sound(GSD::kirikaeAudio);
    // The special tab waits for the reply; until then the tab shown before stays in view.
    if (C_NO == kSpecialTab) return start(SHOPFLGCHECK());
    show_tab();
  }

  void show_tab() const {
    tabs.show(C_NO);
    tabs.rewind();
  }

  Routine SHOPFLGCHECK() {
    const HttpReply reply = co_await http_get(GSD::VGURL());
    // The switch may stand anywhere in the reply. A reply without it, an empty one included,
    // leaves the tab closed and gives the message.
    if (reply.body.find(kSpecialTabSwitch) != std::string::npos) {
      show_tab();
    } else {
      IWindowShow("No item to be displayed.");
    }
  }
};

void fill_shop() {
  tabs.bind(GSD::SHOPWND->child("SHOPPANEL"));
  ContinueObject::SHOPLIMITCHECK();
}

const bool kWindow = scene_window({.name = "SHOPWND", .node = &GSD::SHOPWND, .fill = fill_shop, .bounces = false});
const bool kConfirm = handler("ShopBuyScript::ITEMBUY_FUNC", ITEMBUY_FUNC);
const auto kRegistered = component<ShopBuyScript>("ShopBuyScript")
                             .field("ITEMID", &ShopBuyScript::ITEMID)
                             .field("ITEMVALUE", &ShopBuyScript::ITEMVALUE)
                             .field("ITEMCOUNT", &ShopBuyScript::ITEMCOUNT)
                             .field("C_NO", &ShopBuyScript::C_NO)
                             .handler("ITEMBUY", &ShopBuyScript::ITEMBUY)
                             .handler("TabChange", &ShopBuyScript::TabChange);

const bool kOrbShopWindowKept = keep_initial_values(tabs);

}  // namespace

// Run when the window is filled and after each purchase, since both the rows and the count of orbs
// depend on what has been bought and spent.
void ContinueObject::SHOPLIMITCHECK() {
  refresh_shop_rows();
  GSD::SHOPWND->child("SHOPPANEL/ShopMatG/ORB_IMG/Count")->set_text(std::to_string(PLAYER_C::PL_ORBK));
}
