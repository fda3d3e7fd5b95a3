/*
 * Fills the rows of the shops' lists and offers the same drawing helpers to other windows. A row
 * enters rows_in_view when enabled and leaves it when disabled, and refresh_shop_rows walks that
 * list to redraw prices and stock. Each refresh asks the row's OfferButton for a new offer, so a
 * price that has climbed shows at once, and purchase_rules decides what is payable, limited or
 * covered. Services take their texts from the table here, items from ITEMDIC.
 */
#include "economy/shop_row.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/spawn_rules.h"
#include "core/player_upgrades.h"
#include "core/run_state.h"
#include "economy/payment.h"
#include "economy/price_table.h"
#include "economy/purchase_rules.h"
#include "engine/base/initial_values.h"
#include "engine/base/number_format.h"
#include "engine/scene.h"
#include "items/inventory.h"
#include "items/item_table.h"
#include "ui/screen.h"

namespace {

constexpr float kNoPriceAlpha = 0.35f;

struct Service {
  std::string_view id;
  const char* name;
  const char* description;
};

// clang-format off
constexpr Service kServices[] = {
  {goods::kBagPlace,      "Bigger Bags",      "One more place in every Equipment bag, up to 50. [Permanent]"},
  {goods::kSpawnSpeed,    "Faster Enemies",   "The next enemy comes 0.1s sooner, 6 times at most. [Permanent]"},
  {goods::kNothing,       "Nothing",          "This shelf is empty."},
  {goods::kGemPack,       "100 Orvane Gems",  "Spend them here, or on the Material Tree."},
  {goods::kPetLottery,    "Pet Lottery",      "A random Pet with two random Effects."},
  {goods::kPetPlace,      "Pet Place",        "Take one more Pet along, up to 6. [Permanent]"},
  {goods::kStoragePlaces, "Storage Places",   "5 more places in Storage for every kind of Equipment, up to 20. [Permanent]"},
};
// clang-format on

const Service* find_service(std::string_view goods) {
  const auto* found = std::ranges::find(kServices, goods, &Service::id);
  // Null means that the goods are no service, and the callers then look them up in ITEMDIC. The
  // pointer leads into a constant array and stays valid.
  return found == std::end(kServices) ? nullptr : found;
}

std::string goods_name(std::string_view goods, int count) {
  if (const Service* service = find_service(goods)) return service->name;
  // Only a lot of several is numbered: a count of 10 adds " x10", a count of 1 adds nothing.
  // Services ignore the count.
  return GSD::ITEMDIC.at(goods).ITEM_NAME + (count > 1 ? fmt::format(" x{}", count) : "");
}

// The interval that the spawner keeps, also after a purchase: without the World Sword's tenth there, the row would
// show the interval one step longer than it is, and than it showed when the tab opened.
std::string spawn_interval_text() {
  const bool world_sword = GSD::OTHERITEM_COUNT_CHECK(item::kWorldSword) > 0;
  return fixed(spawn_interval(PLAYER_C::PL_ADDPOP, false, world_sword), 1) + " s";
}

std::string holding_text(std::string_view goods) {
  // Both counters are added, so the row need not know which kind of item it shows.
  const int held = GSD::C_COUNT_CHECK(goods) + GSD::OTHERITEM_COUNT_CHECK(goods);
  return held > 0 ? fmt::format("Own {}", held) : "";
}

class ShopRow;
// Plain pointers that own nothing. They stay valid only because each row removes itself in
// on_disable.
std::vector<ShopRow*> rows_in_view;

class ShopRow : public Component {
 public:
  std::string goods;
  int count = 1;

  void refresh() {
    show_goods_preview(node(), goods);
    node().child("ItemName")->set_text(goods_name(goods, count));
    // Written before show_offer, which replaces it with "3 of 5" or the like where the goods have
    // a quota shown in this label. For unlimited goods the holding stays.
    if (const NodeRef status = node().try_child("Status")) status->set_text(holding_text(goods));
    if (const auto* button = node().child("BuyBTN")->try_get<OfferButton>()) show_offer(button->offer());
  }

 private:
  void on_enable() override {
    rows_in_view.push_back(this);
    // Until SETUP_FLG is set, the row only joins the list and waits for a later refresh to fill
    // it.
    if (GSD::SETUP_FLG) refresh();
  }

  void on_disable() override { std::erase(rows_in_view, this); }

  void show_offer(const Offer& offer) {
    // Rows come in two layouts, and the price label sits at a different path in each.
    const NodeRef price = node().try_child("MATERIAL/ItemValueCount") ? node().child("MATERIAL/ItemValueCount")
                                                                      : node().child("MATERIAL/IMG01/Count");
    show_price(price, fmt::format("{}{}", offer.seller == Seller::kGemTrade ? " " : "", offer.price), can_pay(offer));
    price->set_alpha(offer.price == kNoPrice ? kNoPriceAlpha : 1);
    show_stock(offer);
    if (const NodeRef cover = node().try_child("BuyBTNHUTA")) {
      cover->show(is_covered(offer));
      // The button shows exactly when the cover does not, so it returns by itself once the goods
      // are no longer covered.
      node().child("BuyBTN")->show(!cover->shown());
    } else {
      const NodeRef button = node().child("BuyBTN");
      if (is_sold_out(offer)) button->set_text(goods == item::kMerchantsMight ? kPurchased : "Sold out");
      // Rows without a cover keep their button in view and mark it as selected when sold out.
      button->set_selected(is_sold_out(offer));
    }
  }

  void show_stock(const Offer& offer) {
    // Spawn speed and bag places have labels of their own and return early. Other limited goods
    // need a "Status" node in their row.
    if (goods == goods::kSpawnSpeed) return node().child("PopValueT")->set_text(spawn_interval_text());
    const auto quota = quota_of(offer);
    if (!quota) return;
    if (goods == goods::kBagPlace) return node().child("PopValueK")->set_text(fmt::format("Now{}", quota->taken));
    // A save can hold more than the seller's limit; the row still reads as full, not as "99999 of 5".
    node().child("Status")->set_text(fmt::format("{} of {}", std::min(quota->taken, quota->most), quota->most));
  }
};

const auto kRegistered = component<ShopRow>("ShopRow").field("goods", &ShopRow::goods).field("count", &ShopRow::count);

const bool kShopRowKept = keep_initial_values(rows_in_view);

}  // namespace

void refresh_shop_rows() {
  // Refreshing must not enable or disable a row, since both change the vector that this loop
  // walks.
  for (ShopRow* row : rows_in_view) row->refresh();
}

void show_goods_preview(NodeRef holder, std::string_view goods) {
  const Service* service = find_service(goods);
  // The picture's folder depends on the kind of goods: "goods/" for a service, "item/" for an item
  // id.
  holder->child("ItemIcon")->set_sprite(Sprite::named(fmt::format("{}/{}", service ? "goods" : "item", goods)));
  holder->child("ItemDetail")->set_text(service ? service->description : GSD::ITEMDIC.at(goods).ITEM_DETAIL);
}

void show_price(NodeRef label, std::string_view text, bool affordable) {
  label->set_text(text);
  label->set_color(GSD::ColorGet(affordable ? "#FFD75EFF" : "#FF8F8FFF"));
}

void show_level_cost(NodeRef label, int cost, int currency) {
  // At the highest level the cost is -1, which a balance of 0 covers, so the number takes the
  // payable colour and is set apart by its fading.
  show_price(label, std::to_string(cost), amount_owned(currency) >= cost);
  label->set_alpha(cost == kNoPrice ? kNoPriceAlpha : 1);
  // The label's parent is the button itself, so this changes the button's caption.
  label->parent()->set_text(cost == kNoPrice ? "Highest level reached" : "Level up");
}
