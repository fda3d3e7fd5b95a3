/*
 * Plays the merchant's window in a running game: buying out his stock, the change of goods at
 * midnight, and the fight that a tap on his picture starts. Taps go through the window as a
 * player's would, and the results are read from the texts shown, the belongings and the save.
 */
#include "shop_game_test.h"

namespace {

class MerchantWindow : public ShopGameTest {};

TEST_F(MerchantWindow, SellsEachRowOnceAndIsSoldOutAfterARestart) {
  // Twenty free places and ample funds keep every purchase from being refused, and with no
  // equipment at the start, each piece found in the bags later was bought here.
  start(tycoon().materials(900'000'000).gems(900'000'000).bag_size(20).no_equipment());
  open_merchant();
  wait(0.5);
  expect_clean("merchant");
  tap("GoodsBTN");
  expect_clean("merchant-goods");
  tap("PASSYITEM0/ItemIcon");
  EXPECT_EQ(text("eg_opori"), "Fixed Effects: - ");
  expect_clean("merchant-item-details");
  escape();
  tap("PASSYITEM11/ItemIcon");
  EXPECT_THAT(text("eg_op1"), testing::StartsWith("Effect 1: "));
  expect_clean("merchant-piece-details");
  escape();
  expect_clean("merchant-pieces");
  tap("PASSYITEM0/ItemIcon");
  escape();

  // A row that is bought leaves its place empty: the rows below stay where they were.
  const DrawnText second_row = drawn("PASSYITEM1/ItemName");

  for (int row = 0; row < 12; ++row) {
    const std::string name = fmt::format("PASSYITEM{}", row);
    const int price = std::stoi(text(name + "/ItemBuy/ItemValue"));
    // Not const, because the lookup below adds a zero for anything that was not owned before.
    auto before = belongings();
    tap(name + "/ItemBuy");
    std::vector<int64_t> changes;
    for (const auto& [what, amount] : belongings()) {
      if (amount != before[what]) changes.push_back(amount - before[what]);
    }
    // Exactly two amounts may change: one falls by the price and the other rises.
    EXPECT_THAT(changes, testing::UnorderedElementsAre(-price, testing::Gt(0))) << name;
    EXPECT_FALSE(shows(name));
    if (row == 0) {
      EXPECT_EQ(drawn("PASSYITEM1/ItemName").top, second_row.top);
    }
  }
  for (const auto& bag : saved().bags()) {
    for (const EQUIP_INV_C& piece : bag) EXPECT_TRUE(piece.LOCKFLG && !piece.EQFLG);
  }
  escape();
  tap("GoodsBTN");
  EXPECT_TRUE(shows("PASSYURIMONO/Empty"));

  restart();
  open_merchant();
  // The bought-out stock is not kept over a restart, so the button refuses instead of opening an
  // empty list as it did above.
  expect_refusal("GoodsBTN", "Sold out today. Come back tomorrow!");
  EXPECT_FALSE(shows("PASSYURIMONO"));
}

TEST_F(MerchantWindow, BringsNewGoodsAtMidnight) {
  clock = "2026-03-10T23:59:00Z";
  // Item 1039 brings the larger stock, whose last row is 14.
  start(with_full_supplies(pauper().item("1039", 1)));
  open_merchant();
  tap("GoodsBTN");
  // The poor player meets the full inventory first, so room is checked before the price.
  expect_refusal("PASSYITEM0/ItemBuy", "Supply Inventory is full.");
  expect_refusal("PASSYITEM14/ItemBuy", "No enough Materials.");
  const std::string last_row = text("PASSYITEM14/ItemName");
  escape();
  // Opening the goods again on the same day must not roll a new stock.
  tap("GoodsBTN");
  EXPECT_EQ(text("PASSYITEM14/ItemName"), last_row);
  escape();
  // The clock stood one minute before midnight, so this wait carries the game into the next day.
  wait(60);
  tap("GoodsBTN");
  EXPECT_NE(text("PASSYITEM14/ItemName"), last_row);
  EXPECT_EQ(saved().number("PL_D"), 11);
}

TEST_F(MerchantWindow, PicksAFightUntilHeIsBeaten) {
  start(pauper());
  open_merchant();
  tap("psimg");
  wait(0.5);
  expect_clean("merchant-fight");
  EXPECT_FALSE(can_tap("psimg"));
  tap("PASSYBTLWND/CancelBTN");
  EXPECT_FALSE(shows("PASSYBTLWND"));
  tap({"psimg", "PASSYBTLWND/OKBTN"});
  wait(0.5);
  EXPECT_FALSE(shows("PASSYWND"));
  EXPECT_FALSE(shows("PASSYBTLWND"));
  EXPECT_TRUE(says("Passy"));
}

TEST_F(MerchantWindow, SpillsMaterialsOnceBeaten) {
  // This entry marks him as beaten, so a tap no longer opens the fight.
  start(pauper().set_entry("ROKUTEN", 16, 1));
  open_merchant();
  // A spill is a matter of luck; the limit ends the loop if none ever comes.
  for (int poke = 0; poke < 400 && !shows("INFOWND"); ++poke) tap("psimg");
  EXPECT_TRUE(says("Hit Passy out of no reason."));
  // The sum equals the spill only because the player starts without materials.
  int64_t spilt = 0;
  for (int kind = 0; kind < MAT_KIND::kCount; ++kind) spilt += saved().material(kind);
  EXPECT_TRUE(says(fmt::format("Obtained {} pieces!", spilt)));
}

}  // namespace
