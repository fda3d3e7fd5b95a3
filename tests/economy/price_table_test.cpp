/*
 * Checks the upgrade price tables for their size, some known prices, a strict rise and the end of
 * the priced steps. The three set-up calls fill the shared tables and must run before the cases
 * are read.
 */
#include "economy/price_table.h"

#include <gtest/gtest.h>

#include <map>

TEST(PriceTable, PricesRiseToTheLastStepAndNothingBeyondItIsPriced) {
  ContinueObject::OMISE_TABLESET();
  ContinueObject::MATERIALTREE_SET();
  ContinueObject::TRADE_T_SET();
  const struct {
    const char* name;
    // A reference, so the table is not copied for the case.
    const std::vector<int>& table;
    int size, last_step;
    std::map<int, int> prices;
  } cases[] = {
      {"exchange", GSD::SHOP_KOUKANTABLE_GL, 32, 13, {{1, 30}, {12, 20'000}}},
      {"enhancement", GSD::SHOP_KYOUKATABLE_GL, 32, 25, {{1, 20}, {5, 300}, {23, 37'260}, {24, 50'000}}},
      {"forge", GSD::SHOP_RENSEITABLE_GL, 32, 5, {{1, 1200}, {4, 20'000}}},
      {"tree", GSD::MATERIALTREE_TABLE, 62, 60, {{1, 3}, {59, 300'000}}},
      {"bag", GSD::L_KABAN_TABLE, 50, 40, {{0, 30}, {1, 60}, {39, 6000}}},
      {"spawn", GSD::L_YOBI_TABLE, 20, 6, {{0, 20}, {5, 12'000}}},
      {"gold badge", GSD::GOLD_BADGE_TABLE, 61, 60, {{0, 5}, {10, 90}, {11, 143}, {21, 357}, {59, 1711}}},
      {"exp badge", GSD::EXP_BADGE_TABLE, 61, 60, {{0, 5}, {10, 250}, {11, 440}, {59, 5900}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(std::ssize(c.table), c.size);
    EXPECT_EQ(last_step(c.table), c.last_step);
    for (auto [step, price] : c.prices) EXPECT_EQ(price_at(c.table, step), price) << step;
    for (int step = 1; step < c.last_step; ++step) EXPECT_GT(c.table[step], c.table[step - 1]) << step;
    EXPECT_EQ(price_at(c.table, -1), kNoPrice);
    // Runs one past the end on purpose. The bag's table has 50 entries: step 39 is the last with a
    // price, and 40 to 50 must give kNoPrice, 50 being outside the table.
    for (int step = c.last_step; step <= c.size; ++step) EXPECT_EQ(price_at(c.table, step), kNoPrice) << step;
  }
}
