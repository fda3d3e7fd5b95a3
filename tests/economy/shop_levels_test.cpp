/*
 * Plays the screens that raise levels: the exchange, the enhance shop, the forge and the material
 * tree. Each test starts a game from a prepared save, taps its way in, and compares the texts
 * shown and the saved file with fixed numbers. The steps of a test build on one another, so an
 * amount spent early decides what a later tap can still pay for.
 */
#include "shop_game_test.h"

namespace {

class ShopLevels : public ShopGameTest {};

TEST_F(ShopLevels, EachLevelOfTheExchangeUncoversItsRows) {
  const int costs[] = {30, 130, 340, 620, 1260, 2510, 4000, 5500, 7000, 9500, 13000, 20000};
  // By tab and row, the lowest exchange level at which the row can be bought. A row added to
  // either tab needs its level here.
  const std::vector<int> opening_levels[] = {{1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 5, 5, 6},
                                             {1, 4, 4, 6, 7, 8, 9, 10, 11, 12, 13, 1, 1}};
  // The sum of all twelve costs, so the climb to level 13 ends with exactly 0 cloth.
  int cloth = 63'890;
  start(PreparedSave().material(MAT_KIND::kCloth, cloth));
  tap("ExchangeBTN");
  EXPECT_EQ(text("KOUKANLV"), "Current Exchange Lv: 1");
  wait(0.5);
  expect_clean("exchange-menu");
  for (int level = 1; level <= 13; ++level) {
    tap("TradeBTN");
    for (const int tab : {0, 1}) {
      tap(fmt::format("TRADEPANEL/Tab{}", tab));
      wait(0.5);
      if (level == 1) expect_clean(fmt::format("covered-{}", tab));
      const std::vector<ScreenButton> reachable = buttons();
      for (size_t row = 0; row < opening_levels[tab].size(); ++row) {
        // The leading slash matters: without it, TRITEM0 would also match the paths of LTRITEM0
        // and OTRITEM0.
        const std::string tail = fmt::format("/{}TRITEM{}/BuyBTN", tab == 0 ? "" : "L", row);
        const bool open =
            std::ranges::any_of(reachable, [&](const auto& button) { return button.path.ends_with(tail); });
        EXPECT_EQ(open, level >= opening_levels[tab][row]) << tail << " at level " << level;
      }
    }
    escape();
    // Level 13 has no next cost: going on would read past the twelve entries of `costs`.
    if (level == 13) break;
    tap("KRANKUPBTN");
    EXPECT_EQ(saved().material(MAT_KIND::kCloth), cloth -= costs[level - 1]);
    EXPECT_EQ(saved().number("SHOP_KOUKANLV"), level + 1);
  }
  EXPECT_EQ(text("KOUKANLV"), "Current Exchange Level: 13");
  EXPECT_EQ(text("traderankupvalue"), "-1");
  // No cloth is left either, so this message also shows that the level limit is tested before the
  // payment.
  expect_refusal("KRANKUPBTN", "Reached max Level.");
}

TEST_F(ShopLevels, EachShopIsPaidInItsOwnMaterial) {
  // The first exchange level costs 30 cloth, so 29 is one short while the other materials are
  // plentiful.
  start(PreparedSave().materials(87'260).material(MAT_KIND::kCloth, 29).set("SHOP_KYOUKALV", 23));
  tap("ExchangeBTN");
  expect_refusal("KRANKUPBTN", "No enough Materials.");
  escape();
  tap({"EnhanceBTN", "SRANKUPBTN", "SRANKUPBTN"});
  EXPECT_EQ(text("KYOUKALV"), "Current Enhance Level: 25");
  // The two levels from 23 to 25 cost 87,260 wood together.
  EXPECT_EQ(saved().material(MAT_KIND::kWood), 0);
  escape();
  tap("ForgeBTN");
  EXPECT_TRUE(shows("RENSEIOPENBTN2huta"));
  tap("RRANKUPBTN");
  EXPECT_FALSE(shows("RENSEIOPENBTN2huta"));
  EXPECT_EQ(text("renseirankupvalue"), "4500");
  // The forge level took 1,200 soul from 87,260.
  EXPECT_EQ(saved().material(MAT_KIND::kSoul), 86'060);
  EXPECT_EQ(saved().number("SHOP_RENSEILV"), 2);
}

TEST_F(ShopLevels, TheTreeGrowsAndIsHarvested) {
  start(PreparedSave().gems(17).set("PL_MATERIAL_POINT", 300));
  tap("B1FBTN");
  expect_clean("cellar");
  tap("TreeBTN");
  EXPECT_EQ(text("MT_V"), "300 ％");
  EXPECT_EQ(text("MT_GETMT"), "300pieces");
  tap({"MTLVUPBTN", "MTLVUPBTN"});
  EXPECT_EQ(saved().gems(), 9);
  EXPECT_EQ(saved().number("PL_TIMEBER"), 3);
  EXPECT_EQ(text("MMat06/Text"), "9");
  expect_refusal("MTLVUPBTN", "No enough Orvane Gems.");
  expect_clean("tree");

  tap("HarvestBTN");
  // The 300 of level 1 has become 432 at level 3, as in the cases of tree_rules_test.cpp.
  EXPECT_TRUE(says("432 pieces of Grass, Wood, Cloth, Iron, Stone and Soul."));
  for (int kind = 0; kind < MAT_KIND::kCount; ++kind) EXPECT_EQ(saved().material(kind), 432);
  EXPECT_EQ(saved().number("PL_MATERIAL_POINT"), 0);
  escape();
  expect_refusal("HarvestBTN", "No enough Energy.");
}

TEST_F(ShopLevels, TheTreeStopsAtSixty) {
  start(PreparedSave().gems(900'000).set("PL_TIMEBER", 59));
  tap({"B1FBTN", "TreeBTN", "MTLVUPBTN"});
  EXPECT_EQ(saved().gems(), 600'000);
  EXPECT_EQ(text("MTPCounter"), "-1");
  // The 600,000 gems left are twice the last price, so only the level can be the reason.
  expect_refusal("MTLVUPBTN", "Material Tree can't level up anymore.");
  escape();
  expect_clean("cellar-grown");
}

}  // namespace
