// What a shop's row offers: goods at a price. Every shop describes its rows this way, so that one set of rules
// (purchase_rules.h) and one checkout (checkout.h) serve them all.
#pragma once

#include <optional>
#include <string>

#include "core/currency.h"
#include "equipment/equipment_piece.h"

// The goods that are no items. A row names them in place of an item id.
namespace goods {
inline constexpr char kBagPlace[] = "77777";         // one more place in every equipment bag
inline constexpr char kSpawnSpeed[] = "77778";       // monsters come a tenth of a second sooner
inline constexpr char kNothing[] = "77779";          // a row that sells nothing
inline constexpr char kGemPack[] = "XXXX";           // Orvane Gems
inline constexpr char kPetLottery[] = "YYYY";        // a random pet
inline constexpr char kPetPlace[] = "PETCAGE";       // one more pet may be taken along
inline constexpr char kStoragePlaces[] = "ARCCAGE";  // more storage places for every slot
}  // namespace goods

// What an offer may be paid in besides a COST_CODE.
namespace tender {
inline constexpr int kEachMaterial = -1;  // the price in every one of the six materials
inline constexpr int kWishGems = -2;
inline constexpr int kLoginCoins = -3;
inline constexpr int kInfiniteFragments = COST_CODE::kFirstItem + 4;
}  // namespace tender

enum class Seller {
  kMerchant,
  kMaterialTrade,
  kGemTrade,
  kSetTrade,
  kCoinTrade,
  kOrbShop,
  kWishExchange,
  kForeignMerchant,
  kInfiniteExchange,
};

struct Offer {
  Seller seller = Seller::kMerchant;
  std::string goods;  // an item id, or one of `goods`
  int count = 1;
  int currency = COST_CODE::kNothing;  // a COST_CODE, or one of `tender`
  int price = 0;                       // of the whole count
  // The very piece on offer. Without one, equipment comes plain.
  std::optional<EQUIP_INV_C> piece = std::nullopt;
};
