/*
 * Decides whether a gift is due and pays it by changing the player's global values, leaving
 * windows and messages to the caller. Each claim marks itself as made before it returns, so asking
 * again gives nothing. The return bonus has no such mark and is paid on every call, so its caller
 * decides when.
 */
#include "character/gift_rules.h"

#include <algorithm>

#include "core/player_hero.h"
#include "core/player_progress.h"
#include "core/player_records.h"
#include "core/player_upgrades.h"
#include "core/player_wallet.h"
#include "core/save_families.h"
#include "engine/base/saturate.h"
#include "items/inventory.h"

using namespace PLAYER_C;

namespace {

constexpr int kMostDailyCoins = 3;
constexpr int kTenHours = 36'000;
constexpr int kTenHourGiftGiven = 206;

bool ten_hour_gift_fits() {
  std::array<std::string_view, kTenHourItems.size()> ids;
  std::ranges::transform(kTenHourItems, ids.begin(), &GiftItem::id);
  return supplies_fit(ids);
}

}  // namespace

bool supplies_fit(std::span<const std::string_view> item_ids) {
  const auto new_stacks = std::ranges::count_if(item_ids, [](auto id) { return GSD::C_INDEX_CHECK(id) < 0; });
  // With 48 stacks, 50 places and 3 new kinds, 51 exceeds 50 and nothing fits. Items that only
  // join existing stacks fit even a full inventory.
  return new_stacks == 0 || std::ssize(GSD::C_INV_LIST_GL) + new_stacks <= PL_INVSIZE;
}

int claim_login_coins(int day, Random& random) {
  if (day == PL_LD) return 0;
  const int coins = random.between(1, kMostDailyCoins);
  PL_LD = day;
  add_to(PL_DEC, coins);
  PL_SML_SAVE();
  return coins;
}

void grant_return_bonus(Decimal experience) {
  PL_EXP += experience;
  PL_EXP_ALL += experience;
  PL_SAVE();
}

bool claim_debt_paid() {
  if (GOLDEVENTFLG != 0 || PL_GOLD < 0) return false;
  GOLDEVENTFLG = 1;
  ACC_SAVE();
  return true;
}

bool ten_hour_gift_given() { return PL_M6 == kTenHourGiftGiven; }

bool claim_ten_hour_gift() {
  if (ten_hour_gift_given() || PL_TIME < kTenHours || !ten_hour_gift_fits()) return false;

  // Opened before the first change, so the mark and the goods are saved together.
  const SaveBatch batch;
  PL_M6 = kTenHourGiftGiven;
  add_to(PL_ORBK, kTenHourOrbs);
  for (const GiftItem& gift : kTenHourItems) GSD::ITEM_INV_ADD(gift.id, gift.count);
  PL_SAVE10000();
  PL_SAVE();
  return true;
}
