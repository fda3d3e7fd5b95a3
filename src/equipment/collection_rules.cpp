/*
 * Turns an item's stars and selling price into orbs and gems, computed in 64 bits and cut to int
 * at the very end, so the multipliers cannot overflow on the way.
 */
#include "equipment/collection_rules.h"

#include <algorithm>

#include "engine/base/saturate.h"
#include "equipment/equipment_rules.h"
#include "items/item_ids.h"
#include "items/item_table.h"

namespace {

constexpr int kPricePerOrb = 170'000;
constexpr int kPricePerGem = 900;
constexpr int kGemsPerStar = 30;
constexpr int kGemsForOneStar = 10;
constexpr int kGemRate = 3;

int64_t orbs_for(int stars, int64_t price) {
  int64_t orbs = stars + price / kPricePerOrb;
  // The halving comes before the minimum: 4 stars at 340,000 give (4 + 2) / 2 = 3, raised to 4.
  if (stars <= 4) orbs /= 2;
  return std::max<int64_t>(orbs, stars >= 4 ? 4 : 2);
}

int64_t gems_for(int stars, int64_t price) {
  const int64_t gems = price / kPricePerGem + kGemsPerStar * stars;
  if (stars == 1) return kGemsForOneStar;
  if (stars <= 3) return gems / 4;
  if (stars == 4) return gems / 2;
  if (stars >= 12) return gems * 12;
  if (stars >= 10) return gems * 4;
  return stars >= 8 ? gems * 2 : gems;
}

}  // namespace

DonationReward donation_reward(const ITEM_C& row) {
  int64_t orbs = orbs_for(row.ITEM_RARE, row.ITEM_SELL);
  // For 5 stars at 9,000: 10 + 150 = 160 gems, times 3 makes 480.
  int64_t gems = gems_for(row.ITEM_RARE, row.ITEM_SELL) * kGemRate;
  if (is_godly_treasure(row.ITEM_ID)) {
    orbs *= 2;
    gems *= 3;
  } else if (row.ITEM_ID == item::kHeroCarnet) {
    orbs *= 4;
    gems *= 10;
  }
  return {saturate<int>(orbs), saturate<int>(gems)};
}
