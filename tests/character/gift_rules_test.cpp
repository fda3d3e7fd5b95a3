/*
 * Checks that a gift or a trade is refused as a whole when there is no room for it, so that the
 * player never gets a part of it.
 */
#include "character/gift_rules.h"

#include "core/player_records.h"
#include "core/player_upgrades.h"
#include "core/player_wallet.h"
#include "economy/purchase_rules.h"
#include "hero_test.h"
#include "items/inventory.h"

namespace {

using namespace PLAYER_C;
using GiftRules = HeroTest;

TEST_F(GiftRules, TheTenHourGiftWaitsUntilItIsDueAndAllOfItFits) {
  PL_TIME = 35'999;
  EXPECT_FALSE(claim_ten_hour_gift());

  PL_TIME = 36'000;
  // One slot is taken. Six free slots are too few and nothing may be handed out; seven are enough.
  PL_INVSIZE = 7;
  GSD::ITEM_INV_ADD(item::kRebornBook, 1);
  EXPECT_FALSE(claim_ten_hour_gift());
  EXPECT_EQ(GSD::C_INV_LIST_GL.size(), 1);
  EXPECT_EQ(PL_ORBK, 0);

  PL_INVSIZE = 8;
  EXPECT_TRUE(claim_ten_hour_gift());
  EXPECT_EQ(GSD::C_COUNT_CHECK(item::kRebornBook), 6);
  EXPECT_FALSE(claim_ten_hour_gift());
}

TEST_F(GiftRules, ACoinTradeIntoAFullInventoryIsRefused) {
  const Offer offer{Seller::kCoinTrade, item::kEnchantGem, 3, tender::kLoginCoins, 3};
  PL_DEC = 3;
  PL_INVSIZE = 1;
  // Accepted with exactly 3 coins, so the refusal below can come from nothing but the filled slot.
  EXPECT_EQ(refusal_of(offer), Refusal::kNone);
  GSD::ITEM_INV_ADD(item::kGrowthGem, 1);
  EXPECT_EQ(refusal_of(offer), Refusal::kNoRoom);
}

}  // namespace
