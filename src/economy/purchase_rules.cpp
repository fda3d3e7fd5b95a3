/*
 * Judges an offer and carries out the sale, working on the player's global state. quota_of finds
 * the limit for a seller and its goods; is_sold_out builds on it, and is_covered and refusal_of
 * build on that. settle grants, pays and records without testing anything again, so refusal_of has
 * to be asked first about the same offer. The price is fixed when the offer is made, through
 * current_price for goods whose price climbs, so granting the goods does not change what is then
 * paid.
 */
#include "economy/purchase_rules.h"

#include <algorithm>
#include <array>

#include "core/income.h"
#include "core/player_progress.h"
#include "core/player_upgrades.h"
#include "core/player_wallet.h"
#include "core/save_families.h"
#include "economy/payment.h"
#include "economy/price_table.h"
#include "items/inventory.h"
#include "items/item_table.h"
#include "pets/pet_acquisition_rules.h"

namespace {

using enum Seller;
using namespace PLAYER_C;

// A bag of this size buys its next place at entry 0 of L_KABAN_TABLE.
constexpr int kFirstBagSize = 10;
constexpr int kMostStoragePlaces = 20;
// Both badge tables hold 60 prices, at 0 to 59, so the holding limit and kNoPrice are reached
// together. Raising this needs longer tables too.
constexpr int kMostBadges = 60;
constexpr float kSpawnSpeedStep = 0.1f;
constexpr int kSpawnStepsPerSecond = 10;

// An item that a seller refuses while the player holds so many of it.
struct HoldingLimit {
  // The limit binds at this seller only; the same item offered elsewhere is not held back by it.
  Seller seller;
  std::string_view id;
  int most;
};

// clang-format off
constexpr HoldingLimit kHoldingLimits[] = {
  {kSetTrade,         item::kGoldBadge,        kMostBadges},
  {kSetTrade,         item::kExpBadge,         kMostBadges},
  {kSetTrade,         item::kMerchantsMight,   1},
  {kOrbShop,          item::kAngelsWatch,      1},
  {kOrbShop,          item::kDemonsWatch,      1},
  {kOrbShop,          item::kDemonSword,       1},
  {kOrbShop,          item::kDestructionSword, 1},
  {kOrbShop,          item::kOathSword,        1},
  {kOrbShop,          item::kWorldSword,       1},
  {kOrbShop,          item::kReapersWatch,     10},
  {kOrbShop,          item::kContactMaker,     6},
  {kOrbShop,          item::kPassyCoin,        1},
  {kOrbShop,          item::kHolyWing,         1},
  {kOrbShop,          item::kFlashlight,       1},
  {kOrbShop,          item::kRegalsMight,      1},
  {kInfiniteExchange, item::kMirrorRime,       5},
  {kInfiniteExchange, item::kTelescope,        5},
};

constexpr std::string_view kLuckyChests[] = {
  item::kIncredibleChestWeapon, item::kIncredibleChestArmor, item::kIncredibleChestMaterial,
  item::kMysteriousChestWeapon, item::kMysteriousChestArmor, item::kMysteriousChestForge,
  item::kSupremeChestWeapon,    item::kSupremeChestArmor,    item::kSupremeChestForge,
  item::kSupremeChestMaterials,
};
// clang-format on

int spawn_steps(float seconds) { return floor_int(seconds * kSpawnStepsPerSecond); }

bool is_wished_badge(const Offer& offer) { return offer.seller == kWishExchange && offer.goods == item::kOrvaneBadge; }

bool is_foreign_badge(const Offer& offer) {
  return offer.seller == kForeignMerchant && offer.goods == item::kOrvaneBadge;
}

bool is_hero_chest(const Offer& offer) { return offer.seller == kInfiniteExchange && offer.goods == item::kHeroChest; }

// Goods without a row in ITEMDIC, such as services, need no place and always fit. The pet lottery
// is tested before that, because its pet does need one.
bool has_room(const Offer& offer) {
  if (offer.goods == goods::kPetLottery) return has_room_for_pet(GSD::PET_INV_GL, GSD::PBC_GL);
  const ITEM_C* row = GSD::ITEMDIC.find(offer.goods);
  if (!row) return true;
  if (row->is_equipment()) return has_free_place(inv_kind::kEquipment, row->ITEM_EQ_ELEM);
  // These two want a free place even for an item that has a stack to join.
  if (offer.seller == kMerchant || offer.seller == kMaterialTrade) return has_free_place(row->ITEM_ELEM);
  return has_room_for(offer.goods);
}

void pay(const Offer& offer) {
  if (offer.currency == tender::kEachMaterial) {
    // The price is due in full for each material: a price of 5 takes 5 of every kind, not 5 in
    // all.
    for (int kind = 0; kind < MAT_KIND::kCount; ++kind) ContinueObject::ESA_CALC(kind, offer.price, kPay);
  } else if (offer.currency == tender::kWishGems) {
    GSD::ITEM_DELETE(inv_kind::kOther, item::kWishGem, offer.price);
  } else if (offer.currency == tender::kLoginCoins) {
    PL_DEC -= offer.price;
  } else {
    ContinueObject::ESA_CALC(offer.currency, offer.price, kPay);
  }
}

void grant(const Offer& offer, Random& random) {
  if (offer.goods == goods::kBagPlace) {
    GSD::EQ_INV_ADD_FUNC(1);
  } else if (offer.goods == goods::kSpawnSpeed) {
    PL_ADDPOP += kSpawnSpeedStep;
  } else if (offer.goods == goods::kGemPack) {
    gain_gems(kGemsPerPack);
  } else if (offer.goods == goods::kPetLottery) {
    GSD::PBC_GL = roll_lottery_pet(random);
  } else if (offer.goods == goods::kPetPlace) {
    ++PL_PET_CAGE;
  } else if (offer.goods == goods::kStoragePlaces) {
    ADD_ARC += kStoragePlacesPerPurchase;
  } else if (GSD::ITEMDIC.at(offer.goods).is_equipment()) {
    // Without a prepared piece in the offer, the player gets one with only its ID set. The count
    // is not used for equipment.
    GSD::ITEM_EQ_INV_ADD(offer.piece.value_or(EQUIP_INV_C{.ID = offer.goods}));
  } else {
    GSD::ITEM_INV_ADD(offer.goods, offer.count);
  }
}

// The marks that outlast the goods.
void record(const Offer& offer, Random& random) {
  if (is_wished_badge(offer)) ++NLC_LABEL;
  if (is_foreign_badge(offer)) ++NLC_LABEL2;
  // quota_of only asks whether this is above 0, so a draw that starts at 1 also marks the chest as
  // taken.
  if (is_hero_chest(offer)) BB_EX = random.between(1, 9);
  if (offer.seller == kSetTrade && GSD::OTHERITEM_COUNT_CHECK(item::kMerchantsMight) > 0) MERCH = kMerchantsMightMark;
}

}  // namespace

// The special cases come before the table of holding limits. Those limits compare what the player
// holds now, not what was ever bought, so an item that leaves the inventory can be bought again.
std::optional<Quota> quota_of(const Offer& offer) {
  if (offer.goods == goods::kBagPlace) return Quota{PL_EQINVSIZE, PL_INV_E_MAX};
  // Both sides are counted in tenths of a second, so that the limit of 0.6 s reads as 6 steps.
  if (offer.goods == goods::kSpawnSpeed) return Quota{spawn_steps(PL_ADDPOP), spawn_steps(GSD::POP_LIMIT)};
  if (offer.goods == goods::kPetPlace) return Quota{PL_PET_CAGE, GSD::PETCOUNTMAX};
  if (offer.goods == goods::kStoragePlaces) return Quota{ADD_ARC, kMostStoragePlaces};
  if (is_wished_badge(offer)) return Quota{NLC_LABEL, GSD::WISHLBCLIM};
  if (is_foreign_badge(offer)) return Quota{NLC_LABEL2, GSD::IKLBCLIM};
  if (is_hero_chest(offer)) return Quota{BB_EX > 0 ? 1 : 0, 1};
  for (const auto& [seller, id, most] : kHoldingLimits) {
    if (seller == offer.seller && id == offer.goods) return Quota{GSD::OTHERITEM_COUNT_CHECK(id), most};
  }
  return std::nullopt;
}

bool is_sold_out(const Offer& offer) {
  const auto quota = quota_of(offer);
  // Goods can end in two ways: the price table runs out, or the quota is full. Storage places
  // count in places, not purchases, so from 0 four purchases of 5 reach the 20.
  return offer.price == kNoPrice || (quota && quota->taken >= quota->most);
}

bool is_covered(const Offer& offer) {
  const bool pickaxe = offer.seller == kForeignMerchant && offer.goods == item::kGoldPickaxe;
  return is_sold_out(offer) || (pickaxe && GSD::OTHERITEM_COUNT_CHECK(item::kGoldPickaxe) > 0);
}

// The index is what the player has at this moment. A bag of 10 places asks entry 0 and costs 30,
// one of 49 asks entry 39 and costs 6000, and one of 50 finds kNoPrice. With 10 Gold Badges held,
// the next costs 90 of each material.
int current_price(std::string_view goods, int listed) {
  if (goods == goods::kBagPlace) return price_at(GSD::L_KABAN_TABLE, PL_EQINVSIZE - kFirstBagSize);
  if (goods == goods::kSpawnSpeed) return price_at(GSD::L_YOBI_TABLE, spawn_steps(PL_ADDPOP));
  if (goods == item::kGoldBadge) return price_at(GSD::GOLD_BADGE_TABLE, GSD::OTHERITEM_COUNT_CHECK(goods));
  if (goods == item::kExpBadge) return price_at(GSD::EXP_BADGE_TABLE, GSD::OTHERITEM_COUNT_CHECK(goods));
  return listed;
}

bool can_pay(const Offer& offer) {
  // Without this test kNoPrice would count as payable, since even a balance of 0 is at least -1.
  if (offer.price < 0) return false;
  if (offer.currency == tender::kEachMaterial) return GSD::MATERIAL_C_CHECK(offer.price);
  if (offer.currency == tender::kWishGems) return GSD::OTHERITEM_COUNT_CHECK(item::kWishGem) >= offer.price;
  if (offer.currency == tender::kLoginCoins) return PL_DEC >= offer.price;
  return amount_owned(offer.currency) >= offer.price;
}

// The seller decides only the order of the tests, and so which message wins. A player with full
// bags and too little to pay hears kNoRoom from kMerchant and kMaterialTrade, but kTooPoor from
// the others unless the goods are sold out there.
Refusal refusal_of(const Offer& offer) {
  const bool room_first = offer.seller == kMerchant || offer.seller == kMaterialTrade;
  const bool price_first = offer.seller == kWishExchange || offer.seller == kForeignMerchant;
  if (room_first && !has_room(offer)) return Refusal::kNoRoom;
  if (price_first && !can_pay(offer)) return Refusal::kTooPoor;
  if (is_sold_out(offer)) return Refusal::kSoldOut;
  if (!can_pay(offer)) return Refusal::kTooPoor;
  return has_room(offer) ? Refusal::kNone : Refusal::kNoRoom;
}

void settle(const Offer& offer, Random& random) {
  // Opened before the first change, because ESA_CALC saves by itself, and once per material for
  // kEachMaterial.
  const SaveBatch batch;
  grant(offer, random);
  pay(offer);
  // Has to follow grant: it looks for kMerchantsMight in the inventory and must see one that this
  // sale has just handed over.
  record(offer, random);
  PL_SAVE();
  PL_SML_SAVE();
  ACC_SAVE();
  PL_LBC_SAVE();
}

bool wins_second_chest(std::string_view goods, Random& random) {
  constexpr int kOdds = 9;
  constexpr int kWinningRoll = 3;
  // The goods are tested first, so the short circuit leaves the random sequence untouched for
  // anything but a listed chest.
  return std::ranges::count(kLuckyChests, goods) > 0 && random.below(0, kOdds) == kWinningRoll;
}
