/*
 * Sells one Offer for any seller: it tests the offer, voices a refusal, or settles the purchase
 * and refreshes what is on show. may_buy does the test alone, for windows that ask for
 * confirmation first, and buy repeats it before anything is paid. A refusal is looked up in one
 * table by seller, reason and goods, and a lack of room without a row there falls back on the
 * message of the full list.
 */
#include "economy/checkout.h"

#include <algorithm>

#include "economy/currency_labels.h"
#include "economy/purchase_rules.h"
#include "economy/shop_row.h"
#include "items/inventory.h"
#include "items/inventory_labels.h"
#include "items/item_table.h"
#include "ui/feedback.h"
#include "ui/messages.h"
#include "ui/sounds.h"

namespace {

using enum Seller;
using enum Refusal;

enum class Voice { kToast, kInfoWindow };
using enum Voice;

// A row without goods fits every item of its seller, so a row for one item has to stand before
// such a general one.
struct Excuse {
  Seller seller;
  Refusal refusal;
  std::string_view goods;  // empty for any
  Voice voice;
  const char* words;
};

// The first row that fits is said.
// clang-format off
constexpr Excuse kExcuses[] = {
  {kMerchant,         kTooPoor, "",                 kToast,      "No enough Materials."},
  {kGemTrade,         kTooPoor, "",                 kToast,      "No enough Orvane Gems."},
  {kGemTrade,         kSoldOut, goods::kBagPlace,   kToast,      "Inventory can't be expanded anymore."},
  {kGemTrade,         kSoldOut, goods::kSpawnSpeed, kToast,      "Can't accelerate anymore."},
  {kSetTrade,         kTooPoor, "",                 kToast,      "No enough Materials."},
  {kSetTrade,         kSoldOut, "",                 kToast,      "Can't purchase anymore."},
  {kSetTrade,         kNoRoom,  goods::kPetLottery, kInfoWindow, "Can't keep more Pets. Tap the Pet icon in the Pet menu to set free."},
  {kCoinTrade,        kTooPoor, "",                 kToast,      "No enough coin"},
  {kOrbShop,          kTooPoor, "",                 kToast,      "No enough Orbs!"},
  {kOrbShop,          kSoldOut, "",                 kToast,      "Can't buy the same item."},
  {kWishExchange,     kTooPoor, "",                 kInfoWindow, "No enough Wish Jade."},
  {kWishExchange,     kSoldOut, item::kOrvaneBadge, kInfoWindow, "Can't exchange Orvane Badge anymore."},
  {kForeignMerchant,  kTooPoor, "",                 kToast,      "No enough Orvane Gems."},
  {kForeignMerchant,  kSoldOut, "",                 kInfoWindow, "Can't trade with Foreign Merchant anymore."},
  {kInfiniteExchange, kTooPoor, "",                 kToast,      "No enough Infinite Fragments."},
  {kInfiniteExchange, kSoldOut, item::kHeroChest,   kToast,      "You can only trade at most 1 of this item."},
  {kInfiniteExchange, kSoldOut, item::kMirrorRime,  kToast,      "Can't take more Mirror Rime."},
  {kInfiniteExchange, kSoldOut, item::kTelescope,   kToast,      "Can't take more Telescopes."},
};
// clang-format on

void say_inventory_is_full(Seller seller, const ITEM_C& row) {
  // Equipment and supplies have lists and messages of their own, so they are sorted out first;
  // what remains belongs to the others list.
  if (row.is_equipment()) return show_bag_full(row.ITEM_EQ_ELEM);
  if (row.ITEM_ELEM == inv_kind::kSupply) return show_supply_full();
  // These two ask the others list for a place without a word.
  if (seller == kMerchant || seller == kMaterialTrade) return;
  // Takes the last message of DRNOT_MES, so that list must not be empty and its last entry must
  // stay the one for this case.
  ContinueObject::InstantText(GSD::DRNOT_MES.back());
}

void refuse(const Offer& offer, Refusal refusal) {
  // Only these refusals have a sound; the rest are told by their words alone.
  if (offer.seller == kMaterialTrade || (offer.seller == kGemTrade && refusal == kTooPoor)) play_sound(GSD::NotAudio);
  const auto* excuse = std::ranges::find_if(kExcuses, [&](const Excuse& row) {
    return row.seller == offer.seller && row.refusal == refusal && (row.goods.empty() || row.goods == offer.goods);
  });
  // A refusal with no row and a reason other than kNoRoom is passed over in silence. The material
  // trade has no rows at all, so being too poor there gives just the sound.
  if (excuse != std::end(kExcuses)) {
    excuse->voice == kToast ? ContinueObject::InstantText(excuse->words) : ContinueObject::IWindowShow(excuse->words);
  } else if (refusal == kNoRoom) {
    // at() throws for goods that are not in ITEMDIC. Goods that are no item but can lack room
    // therefore need a row of their own, as the pet lottery has.
    say_inventory_is_full(offer.seller, GSD::ITEMDIC.at(offer.goods));
  }
}

}  // namespace

// Not a silent query: each call on a refused offer shows the message again.
bool may_buy(const Offer& offer) {
  const Refusal refusal = refusal_of(offer);
  if (refusal != kNone) refuse(offer, refusal);
  return refusal == kNone;
}

bool buy(const Offer& offer, NodeRef button) {
  // The test comes first, so a refusal is voiced even for an offer of nothing. An allowed offer of
  // nothing ends here without a word, and nothing is paid.
  if (!may_buy(offer) || offer.goods == goods::kNothing) return false;
  settle(offer, rng());
  play_sound(offer.seller == kWishExchange ? GSD::SellAudio : GSD::GLAC_GL);
  // Must follow settle, since the labels and rows are written from the new counts. Windows that
  // show Wish Gems or Infinite Fragments refresh those counts themselves.
  SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE();
  refresh_shop_rows();
  if (button) ContinueObject::OBJBND(button);
  return true;
}
