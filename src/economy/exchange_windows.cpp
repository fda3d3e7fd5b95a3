// The three exchanges of rare goods: for Wish Gems, for Infinite Fragments, and the foreign merchant's for Orvane Gems.
// He lodges on 3F, and the buttons of the other room and of the Mecha there open their windows the same way.
#include <fmt/format.h>

#include "core/player_wallet.h"
#include "economy/checkout.h"
#include "economy/economy_scene.h"
#include "economy/shop_row.h"
#include "engine/scene.h"
#include "items/inventory.h"
#include "items/item_table.h"
#include "ui/messages.h"
#include "ui/sounds.h"

namespace {

constexpr int kRoomKinds = 2;
constexpr int kRoomsOfAKind = 2;
// Indexed by RENO_ELEM and then RENO_EVENT_NO: 0 and 0 open FOREIGNWND, 1 and 1 open FLUITSWND.
constexpr const char* kRoomWindows[kRoomKinds][kRoomsOfAKind] = {{"FOREIGNWND", "PETCHANGESWND"},
                                                                 {"MATCHANGEWND", "FLUITSWND"}};

// For tenders that are kept as items in the inventory. Orvane Gems are a currency of the wallet
// and have IKOKULSSHOW instead.
void show_item_count(const char* label, const char* item_id) {
  find_node(label)->set_text(std::to_string(GSD::OTHERITEM_COUNT_CHECK(item_id)));
}

void WishCountShow() { show_item_count("WISHWND/negai", item::kWishGem); }

void show_fragment_count() { show_item_count("INFPAIN/Value", item::kInfiniteFragment); }

void IKOKULSSHOW() {
  // The label may be missing: RenoScript calls this after opening any of its four windows, and
  // only the foreign merchant's holds it.
  const NodeRef gem_count = try_find_node("FOREIGNWND/ikokuls");
  if (gem_count) gem_count->set_text(std::to_string(PLAYER_C::PL_ORVANE));
}

// The empty item and the price of -1 each make BUYITEMFUNC do nothing until a new row is chosen.
void forget_wish() {
  GSD::WISHITEMID.clear();
  GSD::WISHITEMVALUE = -1;
  GSD::WISHITEMCOUNT = 0;
}

void open_exchange(const char* window) {
  WNDOPEN_BY_NAME(window);
  play_sound(GSD::SelectAudio);
}

// A purchase takes two taps. BUYITEMCONFIRM copies the row's fields into the shared choice in GSD,
// and BUYITEMFUNC buys from that choice and not from its own fields, so the confirming button need
// not know the row.
struct HougyokuScript : OfferButton {
  std::string ItemID;
  int ItemValue = 0;  // the price in Wish Gems
  int ItemCount = 1;

  Offer offer() const override { return {Seller::kWishExchange, ItemID, ItemCount, tender::kWishGems, ItemValue}; }

  void WindowOpen() {
    open_exchange("WISHWND");
    WishCountShow();
  }

  void BUYITEMCONFIRM() {
    // Tested before the window opens, so the player is not asked to confirm something that would
    // be refused. A row without an item does nothing.
    if (ItemID.empty() || !may_buy(offer())) return;
    GSD::WISHITEMID = ItemID;
    GSD::WISHITEMVALUE = ItemValue;
    GSD::WISHITEMCOUNT = ItemCount;
    const NodeRef window = WNDOPEN_BY_NAME("WISHCFWND");
    show_goods_preview(window, ItemID);
    window->child("ItemNames")->set_text(fmt::format("{}x{}", GSD::ITEMDIC.at(ItemID).ITEM_NAME, ItemCount));
    window->child("Cost")->set_text(fmt::format("Wish Gem cost: {}", ItemValue));
  }

  void BUYITEMFUNC() {
    using GSD::WISHITEMID, GSD::WISHITEMVALUE, GSD::WISHITEMCOUNT;
    // Guards against a tap with no choice pending, such as a second one after the purchase. A
    // price of 0 is turned down as well.
    if (WISHITEMID.empty() || WISHITEMVALUE <= 0) return;
    // buy tests the offer again, as the counts may have changed since the row was tapped. If it is
    // refused, the choice and the window stay as they are.
    if (!buy({Seller::kWishExchange, WISHITEMID, WISHITEMCOUNT, tender::kWishGems, WISHITEMVALUE})) return;
    forget_wish();
    WishCountShow();
    find_node("WISHCFWND")->destroy();
  }

  // The choice is dropped along with the window, so a purchase that was given up cannot be
  // completed later.
  void WindowsClose() {
    forget_wish();
    play_sound(GSD::CanselAudio);
    node().parent()->destroy();
  }
};

struct IkokuScript : OfferButton {
  int SELLELEM = 0;  // the row sells only while this is 0
  std::string ITEMID;
  int VALUE = 0;  // the price in Orvane Gems

  Offer offer() const override { return {Seller::kForeignMerchant, ITEMID, 1, COST_CODE::kGems, VALUE}; }

  void BUYITEM() {
    // A row with any other SELLELEM ignores the tap without a message. The gem count in this
    // window is not one of the currency bars that buy rewrites, so it is updated here.
    if (SELLELEM == 0 && buy(offer())) IKOKULSSHOW();
  }
};

// Sells in one tap, without the confirmation that the Wish Gem exchange asks for.
struct InfiniteScript : OfferButton {
  std::string ITEMID;
  int COUNT = 1;
  int VALUE = 0;  // the price in Infinite Fragments

  Offer offer() const override { return {Seller::kInfiniteExchange, ITEMID, COUNT, tender::kInfiniteFragments, VALUE}; }

  void INFINITEWND_OPEN() {
    open_exchange("INFINITEWND");
    show_fragment_count();
  }

  void ItemChange() {
    // Passes its own node, so that the tapped button bounces after a sale. Fragments are not among
    // the currency labels that buy refreshes, hence the separate count.
    if (buy(offer(), node())) show_fragment_count();
  }

  void CLOSEWND() { node().parent()->destroy(); }
};

struct RenoScript : Component {
  int RENO_ELEM = 0;      // 0 a room, 1 a Mecha
  int RENO_EVENT_NO = 0;  // which of the two

  void WND_OPEN() {
    // The two numbers come from the markup and index the table directly, so a pair outside it is
    // ignored instead of reading past its end.
    if (RENO_ELEM < 0 || RENO_ELEM >= kRoomKinds || RENO_EVENT_NO < 0 || RENO_EVENT_NO >= kRoomsOfAKind) return;
    open_with_flourish(kRoomWindows[RENO_ELEM][RENO_EVENT_NO]);
    // The window must be open by now, because the gem label is looked up inside it.
    IKOKULSSHOW();
  }
};

// Fields that the markup leaves out keep the defaults of the struct: an ItemCount of 1, and an
// ItemValue of 0, which BUYITEMFUNC does not sell at.
const auto kWishes = component<HougyokuScript>("HougyokuScript")
                         .field("ItemID", &HougyokuScript::ItemID)
                         .field("ItemValue", &HougyokuScript::ItemValue)
                         .field("ItemCount", &HougyokuScript::ItemCount)
                         .handler("WindowOpen", &HougyokuScript::WindowOpen)
                         .handler("BUYITEMCONFIRM", &HougyokuScript::BUYITEMCONFIRM)
                         .handler("BUYITEMFUNC", &HougyokuScript::BUYITEMFUNC)
                         .handler("WindowsClose", &HougyokuScript::WindowsClose);
const auto kForeign = component<IkokuScript>("IkokuScript")
                          .field("SELLELEM", &IkokuScript::SELLELEM)
                          .field("ITEMID", &IkokuScript::ITEMID)
                          .field("VALUE", &IkokuScript::VALUE)
                          .handler("BUYITEM", &IkokuScript::BUYITEM);
const auto kInfinite = component<InfiniteScript>("InfiniteScript")
                           .field("ITEMID", &InfiniteScript::ITEMID)
                           .field("COUNT", &InfiniteScript::COUNT)
                           .field("VALUE", &InfiniteScript::VALUE)
                           .handler("INFINITEWND_OPEN", &InfiniteScript::INFINITEWND_OPEN)
                           .handler("ItemChange", &InfiniteScript::ItemChange)
                           .handler("CLOSEWND", &InfiniteScript::CLOSEWND);
const auto kRooms = component<RenoScript>("RenoScript")
                        .field("RENO_ELEM", &RenoScript::RENO_ELEM)
                        .field("RENO_EVENT_NO", &RenoScript::RENO_EVENT_NO)
                        .handler("WND_OPEN", &RenoScript::WND_OPEN);

}  // namespace
