/*
 * Checks that each cost code draws on its own stock and that the result reaches the save file.
 */
#include "economy/payment.h"

#include <gtest/gtest.h>

#include "core/currency.h"
#include "engine/platform/settings.h"
#include "items/inventory.h"
#include "items/item_table.h"
#include "saves/saved_file.h"
#include "support/temp_dir.h"

TEST(Payment, EachCodePaysFromItsOwnStockAndIsSaved) {
  const TempDir folder;
  settings().data_dir = folder.path();
  GSD::ITEMSET();
  const char* const items[] = {"1004", "1000", "7014", "1035", "1030", "1020", "7005", "1029"};

  for (int code = 0; code < COST_CODE::kCurrencyCount; ++code) ContinueObject::ESA_CALC(code, 100, kCredit);
  for (const char* id : items) GSD::ITEM_INV_ADD(id, 100);
  // Each code pays a different sum, code + 1, so a payment from the wrong stock shows: code 9
  // takes 10 of item 1004 and leaves 90. The codes just outside the range must change nothing.
  for (int code = -1; code <= COST_CODE::kLastItem + 1; ++code) ContinueObject::ESA_CALC(code, code + 1, kPay);

  for (int code = 0; code <= COST_CODE::kLastItem; ++code) {
    EXPECT_EQ(amount_owned(code), code == COST_CODE::kNothing ? 1'000'000'000 : 99 - code) << code;
  }
  const SavedFile saved(folder.path());
  EXPECT_EQ(saved.material(MAT_KIND::kSoul), 94);
  EXPECT_EQ(saved.gems(), 93);
  EXPECT_EQ(saved.orbs(), 92);
  for (int index = 0; index < 8; ++index) EXPECT_EQ(saved.item_count(items[index]), 90 - index) << items[index];
}
