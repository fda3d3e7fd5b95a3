/*
 * Tests the merchant's rules without a window: when his stock is due, how its rows are rolled and
 * what they cost. Scripted draws pin single rows exactly, random ones check the bounds of whole
 * stocks, and the lowest and highest draws give the ends of each price range. The item and effect
 * tables are filled before each test, because rolls and expectations both look items up there.
 */
#include "economy/merchant_rules.h"

#include <gtest/gtest.h>

#include "core/currency.h"
#include "equipment/effect_table.h"
#include "items/item_table.h"
#include "support/extreme_random.h"
#include "support/scripted_random.h"

namespace {

class Merchant : public testing::Test {
 protected:
  Merchant() {
    GSD::ITEMSET();
    GSD::OPSET();
  }

  // The draw that lands on this item.
  static double at(std::string_view id) { return static_cast<double>(GSD::ITEMDIC.find(id) - &GSD::ITEMDIC.rows()[0]); }

  // Source decides the draws: LowestRandom and HighestRandom give the two ends of the range that
  // roll_price asks for.
  template <class Source>
  static int price_of(const char* id, int kind) {
    PASSY_C row{.ITEMID = id, .ITEMELEM = kind};
    Source random;
    roll_price(row, random);
    return row.ITEMSELLVALUE;
  }
};

TEST_F(Merchant, ARestartOnTheSameDayFindsHimSoldOut) {
  // The first number is today and the second the day of the stock. On the same day the goods are
  // on sale only while they are still held in memory, which the flag tells.
  EXPECT_EQ(stock_state(6, 5, true), StockState::kDue);
  EXPECT_EQ(stock_state(5, 5, true), StockState::kOnSale);
  EXPECT_EQ(stock_state(5, 5, false), StockState::kSoldOut);
}

TEST_F(Merchant, EveryStockIsOrderedPricedAndFreeOfMarkedGoods) {
  Random random;
  for (int day = 0; day < 400; ++day) {
    const int coin = day % 2;
    const std::vector<PASSY_C> stock = roll_stock(coin == 1, random);
    ASSERT_EQ(std::ssize(stock), 12 + 3 * coin);
    auto row = stock.begin();
    // Kinds come in the order 0, 2, 1, and equipment fills what the others leave. Of 12 rows the
    // first two kinds take 1 to 5 each, so equipment gets 12 - 10 = 2 up to 12 - 2 = 10. The coin
    // adds three rows and raises each bound by one.
    for (auto [kind, least, most] : {std::tuple{0, 1, 5}, {2, 1, 5}, {1, 2, 10}}) {
      int rows = 0;
      // The iterator runs on from kind to kind, so a group out of its order would be counted as
      // empty.
      for (; row != stock.end() && row->ITEMELEM == kind; ++row, ++rows) {
        const ITEM_C& item = GSD::ITEMDIC.at(row->ITEMID);
        ASSERT_TRUE(item.ITEM_SELL != kNotForSale && item.ITEM_SELL != kDummyPrice) << item.ITEM_ID;
        ASSERT_EQ(item.is_equipment(), kind == inv_kind::kEquipment) << item.ITEM_ID;
        ASSERT_GT(row->ITEMSELLVALUE, 0) << item.ITEM_ID;
        ASSERT_LE(row->ITEMMAT_ELEM, COST_CODE::kGems);
      }
      ASSERT_TRUE(rows >= least + coin && rows <= most + coin) << rows << " rows of kind " << kind;
    }
  }
}

// Each script starts with the draw that picks the item; later draws settle the count or whether a
// rare item stays. 7017 stays after 2, 1 but turns into four of 7013 after 2, 0.
TEST_F(Merchant, RareAndMarkedGoodsAreReplaced) {
  struct {
    PASSY_C (*roll)(Random&);
    ScriptedRandom draws;
    const char* id;
    int count;
  } cases[] = {
      {roll_supply_row, {at("7015"), 5999}, "0001", 5999},
      {roll_supply_row, {at("0008"), 1499}, "0008", 1499},
      {roll_supply_row, {at("0004")}, "0004", 1},
      {roll_supply_row, {at("7013"), 10}, "7013", 10},
      {roll_supply_row, {at("7021"), 3}, "7021", 3},
      {roll_supply_row, {at("7016"), 2}, "7016", 1},
      {roll_supply_row, {at("7017"), 2, 1}, "7017", 1},
      {roll_supply_row, {at("7017"), 2, 0}, "7013", 4},
      {roll_supply_row, {at("7016"), 5, 2}, "7019", 1},
      {roll_supply_row, {at("7019"), 0, 4, 3}, "7011", 3},
      {roll_other_row, {at("9998"), 29}, "1004", 29},
      {roll_other_row, {at("1005"), 2}, "1005", 2},
      {roll_other_row, {at("1037"), 1, 1, 2}, "1037", 2},
      {roll_other_row, {at("1007"), 1, 0}, "1007", 1},
      {roll_other_row, {at("1007"), 0, 2}, "1013", 2},
      {roll_equipment_row, {at("0320"), 3, 3, 3, 0, 0, 0, 0, 0}, "0050", 1},
      {roll_equipment_row, {at("5021"), 3, 3, 3, 0, 0, 0, 0, 0, 1}, "5021", 1},
      {roll_equipment_row, {at("5021"), 3, 3, 3, 0, 0, 0, 0, 0, 2}, "0050", 1},
  };
  for (auto& c : cases) {
    const PASSY_C row = c.roll(c.draws);
    EXPECT_EQ(row.ITEMID, c.id);
    EXPECT_EQ(row.ITEM_COUNT, c.count) << c.id;
    // A leftover draw means that the roll asked for fewer numbers than scripted, so a changed
    // number of draws fails here even if the row is right.
    EXPECT_TRUE(c.draws.used_up()) << c.id;
  }

  // The distinct numbers show where each draw lands: 3, 9 and 4 come before -350, 239 and 179, yet
  // the row holds 239 next to 9 and 179 next to 4.
  ScriptedRandom draws{at("9999"), 3, 9, 4, -350, 239, 179, 0, 3};
  EXPECT_EQ(roll_equipment_row(draws), (PASSY_C{"0050", -350, 1, 0, 0, 1, 3, 3, 239, 9, 179, 4, 0}));
}

TEST_F(Merchant, PricesFollowStarsAndWorth) {
  const struct {
    const char* id;
    int kind, low, high, factor;
  } cases[] = {
      {"0001", 0, 600, 3500, 1},    {"0014", 0, 600, 3500, 15}, {"0042", 0, 600, 3500, 68},
      {"7020", 0, 600, 3500, 320},  {"1004", 2, 2200, 6700, 1}, {"1037", 2, 2200, 6700, 50},
      {"1007", 2, 2200, 6700, 150},
  };
  for (const auto& c : cases) {
    const int stars = GSD::ITEMDIC.at(c.id).ITEM_RARE;
    EXPECT_EQ(price_of<LowestRandom>(c.id, c.kind), c.low * stars * c.factor) << c.id;
    // The upper bound is exclusive and the factor is applied after the draw. At one star and a
    // factor of 15, prices run from 600 * 15 = 9000 to 3499 * 15 = 52,485.
    EXPECT_EQ(price_of<HighestRandom>(c.id, c.kind), (c.high * stars - 1) * c.factor) << c.id;
  }
  EXPECT_EQ(price_of<LowestRandom>("0050", inv_kind::kEquipment), 9912);
  EXPECT_EQ(price_of<HighestRandom>("0050", inv_kind::kEquipment), 10'150);

  PASSY_C chest{.ITEMID = "7019"};
  // The 6 picks gems, the next draw is the lowest price, and a third draw then replaces the
  // currency with iron.
  ScriptedRandom gems_then_iron{6, 600.0 * GSD::ITEMDIC.at("7019").ITEM_RARE, 3};
  roll_price(chest, gems_then_iron);
  EXPECT_EQ(chest.ITEMMAT_ELEM, COST_CODE::kIron);
}

}  // namespace
