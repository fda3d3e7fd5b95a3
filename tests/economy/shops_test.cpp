/*
 * Buys from the trade tabs, the orb shop, the foreign merchant, the infinite exchange and the
 * wishing well, and checks what the saved file gains and loses. Most tests start from tycoon(),
 * who can pay for everything, or pauper(), who can pay for almost nothing, and change just the
 * amounts that matter. belongings() is read before and after a purchase or refusal, so an
 * unexpected change to anything it lists fails the test too. Game progress survives restart(),
 * which brings the player back to where the next shop's path begins.
 */
#include "items/item_ids.h"
#include "shop_game_test.h"
#include "support/test_server.h"

namespace {

// Stands in a row's place for a currency when the price is taken from every material at once. It
// is not a key of belongings(), so it must never be used as one.
constexpr const char* kEachMaterial = "each material";

// `goods` and `currency` are names of belongings().
struct Row {
  // A save key, an item id or "pets".
  const char* goods;
  int price;
  const char* currency = nullptr;  // if it is not the list's
  // How much one purchase adds, in the units of belongings(): the orb row for PL_ACCAR adds 5 at a
  // time.
  int count = 1;
};

class Shops : public ShopGameTest {
 protected:
  // Buys row after row, and expects the file to differ each time by exactly the price and the goods.
  void buy_every_row(const char* prefix, const char* currency, const std::vector<Row>& rows, const char* ok = nullptr) {
    wait(0.5);
    expect_clean(prefix);
    int number = 0;
    for (const Row& row : rows) {
      // `number` is already one ahead after this line, which is why the first row is recognised
      // below by 1, not 0.
      const std::string name = fmt::format("{}{}", prefix, number++);
      // Read anew for each row, so that the expectation covers one purchase only and earlier rows
      // do not matter.
      auto expected = belongings();
      const std::string paid_in = row.currency ? row.currency : currency;
      // A row paid in one currency subtracts 0 here and has its price taken on the next line.
      for (const char* material : save_key::kMaterials) expected[material] -= paid_in == kEachMaterial ? row.price : 0;
      // The test keeps kEachMaterial out of the map, since indexing with it would add an entry
      // that the file never has.
      if (paid_in != kEachMaterial) expected[paid_in] -= row.price;
      expected[row.goods] += row.count;

      tap(name + "/BuyBTN");
      if (ok && number == 1) expect_clean(name + "-confirmation");
      if (ok) tap(ok);
      // A bought pet is announced in a window of its own, which has to be closed before the next
      // row can be tapped.
      if (shows("PET_GET_WND")) tap("PET_GET_WND/OKBTN");
      // A purchase may win a prize, which is one more of the same goods. This has to be read
      // before dismiss_message() clears it.
      if (says("You won the prize!")) ++expected[row.goods];
      EXPECT_EQ(belongings(), expected) << name;
      dismiss_message();
    }
    // After the loop, `number` is the index following the last listed row: 16 for the sixteen rows
    // of TRITEM, so TRITEM16 must not exist.
    EXPECT_FALSE(shows(fmt::format("{}{}", prefix, number))) << "a row is missing from this test";
    wait(0.5);
    expect_clean(fmt::format("{}-end", prefix));
  }
};

// clang-format off
TEST_F(Shops, EveryTradeRowSells) {
  start(tycoon());
  open_trade(0);
  buy_every_row("TRITEM", "PL_GRASS", {
    {"0001", 2}, {"0006", 2}, {"0002", 6}, {"0050", 10, "PL_IRON"}, {"0101", 10, "PL_CLOTH"}, {"0007", 8}, {"0003", 15},
    {"0052", 40, "PL_IRON"}, {"1004", 20, "PL_STONE"}, {"0150", 40, "PL_CLOTH"}, {"0200", 40, "PL_WOOD"},
    {"0250", 40, "PL_WOOD"}, {"0004", 40}, {"0008", 30, "PL_SOUL"}, {"0300", 100, "PL_SOUL"}, {"0005", 200}});
  tap("TRADEPANEL/Tab1");
  buy_every_row("LTRITEM", "PL_ORVANE", {
    {"1004", 2}, {"1005", 30}, {"PL_ADDPOP", 20}, {"1008", 40}, {"1006", 120}, {"1011", 80}, {"PL_EQINVSIZE", 30},
    {"1010", 400}, {"0013", 1500}, {"0014", 1500}, {"1013", 3000}, {"0018", 20}, {"0022", 50}});
  tap("TRADEPANEL/Tab2");
  buy_every_row("OTRITEM", kEachMaterial, {
    {"1001", 5}, {"1002", 5}, {"PL_ORVANE", 500, nullptr, 100}, {"pets", 100}, {"0020", 150}, {"0021", 150},
    {"1031", 5000}});
  EXPECT_EQ(saved().number("PL_MERCH"), 12);
  // These are the 100 gems of OTRITEM2; the gems spent on Tab1 are not taken off this total.
  EXPECT_EQ(saved().number("PL_ORVANE_ALL"), 100);
  EXPECT_EQ(text("OTRITEM6/BuyBTN/Text"), "Purchased.");
  EXPECT_EQ(text("MaterialGroups/Mat06/Text"), std::to_string(saved().gems()));
  expect_refusal("OTRITEM6/BuyBTN", "Can't purchase anymore.");
  // Leaving the tab and coming back shows that the label is set again from what is owned, not just
  // by the purchase.
  tap({"TRADEPANEL/Tab0", "TRADEPANEL/Tab2"});
  EXPECT_EQ(text("OTRITEM6/BuyBTN/Text"), "Purchased.");
  tap("TRADEPANEL/Tab3");
  expect_clean("coin-trades");
}

TEST_F(Shops, EveryOrbRowSells) {
  // Gives the special tab its rows. RefuseThoseWhoCannotPay has no such server and finds that tab
  // empty.
  const TestServer server([](const ServerRequest&) { return ServerReply{.body = "var;;GET06"}; });
  start(tycoon());
  open_orb_shop();
  buy_every_row("SHOPCITEM", "PL_ORBK", {
    {"0016", 40}, {"0017", 200}, {"0015", 30}, {"0013", 60}, {"0014", 60}, {"1023", 300}, {"1024", 300}, {"1025", 800},
    {"1026", 500}, {"PL_PET_CAGE", 400}, {"PL_ACCAR", 200, nullptr, 5}, {"1027", 600}, {"1010", 20}, {"1034", 200},
    {"1028", 500}, {"1013", 80}, {"1038", 250}, {"1039", 300}, {"1040", 500}, {"1042", 400}, {"1045", 500}},
    "SHOP_BUY_CONFIRM/OKBTN");
  for (int row = 0; row <= 20; ++row) {
    // Rows that are covered after a single purchase. Others, such as 9 and 13, have limits too,
    // but one purchase does not reach them.
    const bool once_only = (row >= 5 && row <= 8) || row == 11 || row == 14 || row >= 17;
    EXPECT_EQ(shows(fmt::format("SHOPCITEM{}/BuyBTNHUTA", row)), once_only) << row;
  }
  tap("SHOPPANEL/Tab1");
  buy_every_row("SHOPCHEST", "PL_ORBK", {
    {"0020", 10}, {"0021", 10}, {"0022", 10}, {"0023", 40}, {"0024", 40}, {"0025", 40}, {"0026", 120}, {"0027", 120},
    {"0028", 120}, {"0030", 120}},
    "SHOP_BUY_CONFIRM/OKBTN");
  tap("SHOPPANEL/Tab2");
  // The special rows come from the server, so they must have arrived before the first one is
  // looked for.
  sync();
  buy_every_row("SHOPSPECIAL", "PL_ORBK", {{"7020", 600}, {"7015", 2000}}, "SHOP_BUY_CONFIRM/OKBTN");
  EXPECT_EQ(text("ORB_IMG/Count"), std::to_string(saved().orbs()));
  EXPECT_EQ(text("MMat07/Text"), std::to_string(saved().orbs()));
}

TEST_F(Shops, EveryExchangeRowSells) {
  start(tycoon());
  open_foreign_merchant();
  buy_every_row("FOREIGNITEM", "PL_ORVANE", {{"1037", 20000}, {"1032", 100000}, {"1007", 30000}, {"1046", 50000}});
  // The second row sells 1032, and is covered as soon as one is owned.
  EXPECT_FALSE(can_tap("FOREIGNITEM1/BuyBTN"));
  // The four prices add up to 200,000 of the 9,000,000 gems.
  EXPECT_EQ(text("ikokuls"), "8800000");
  EXPECT_EQ(text("MMat06/Text"), "8800000");
  restart();
  open_infinite_exchange();
  buy_every_row("INFITEM", "1030", {{"7023", 3000}, {"1043", 300}, {"1044", 200}, {"7018", 50}, {"1046", 100}});
  // The five prices add up to 3,650 of the 90,000 fragments.
  EXPECT_EQ(text("INFPAIN/Value"), "86350");
  restart();
  open_wishing_well();
  buy_every_row("WISHITEM", "1048", {{"1037", 1}, {"7020", 1}, {"7015", 2}, {"1047", 3}, {"1049", 3}}, "WISHCFWND/OKBTN");
  // The five wishes cost 10 of the 900 jades.
  EXPECT_EQ(text("negai"), "890");
  EXPECT_EQ(saved().number("NLC_LABEL"), 1);
  EXPECT_EQ(saved().number("NLC_LABEL2"), 1);
  EXPECT_GT(saved().number("BB_EX"), 0);
}
// clang-format on

// The well limits only the Orvane Badge: those who hold Devil Badges and Wisdom Rime may wish for more.
TEST_F(Shops, TheWellLimitsOnlyTheOrvaneBadge) {
  start(tycoon().item("1047", 2).item("1049", 1));
  open_wishing_well();
  for (const char* row : {"WISHITEM3", "WISHITEM4"}) {
    const auto before = belongings();
    tap(fmt::format("{}/BuyBTN", row));
    tap("WISHCFWND/OKBTN");
    EXPECT_NE(belongings(), before) << row;
  }
  // The loop shows only that something changed; these counts show that the wished item came, on
  // top of the 2 and 1 owned before.
  EXPECT_EQ(saved().item_count("1047"), 3);
  EXPECT_EQ(saved().item_count("1049"), 2);
}

// A purchase of the gem trade bounces its button; one of the set trade leaves it still.
TEST_F(Shops, OnlyTheGemTradeBouncesItsButton) {
  start(tycoon());
  // Tells whether the button's text changes width shortly after the tap. The width at rest is
  // taken first, and a difference of up to 1 counts as still.
  const auto swings = [this](const std::string& button) {
    const auto width = [&] { return drawn(button + "/Text").right - drawn(button + "/Text").left; };
    const float still = width();
    tap(button);
    wait(0.05);
    return std::abs(width() - still) > 1;
  };
  open_trade(1);
  EXPECT_TRUE(swings("LTRITEM0/BuyBTN"));
  tap("TRADEPANEL/Tab2");
  EXPECT_FALSE(swings("OTRITEM0/BuyBTN"));
  // The purchase did go through, so the button was not still merely because the tap missed.
  EXPECT_EQ(saved().item_count("1001"), 1);
}

TEST_F(Shops, RefuseThoseWhoCannotPay) {
  // Most amounts are one short of the price: 1 grass of 2, 1 gem of 2, 39 orbs of 40 and 49
  // fragments of 50. There is no wish jade at all.
  start(pauper().materials(5000).material(MAT_KIND::kGrass, 1).gems(1).orbs(39).item("1030", 49));
  open_trade(0);
  expect_refusal("TRITEM0/BuyBTN", "");
  tap("TRADEPANEL/Tab1");
  expect_refusal("LTRITEM0/BuyBTN", "No enough Orvane Gems.");
  tap("TRADEPANEL/Tab2");
  // The row asks 5 of each material, so the single grass is enough to refuse it although the other
  // five would do.
  expect_refusal("OTRITEM0/BuyBTN", "No enough Materials.");
  restart();
  open_orb_shop();
  // The orb shop opens its confirmation even for those who cannot pay, and refuses only at its OK
  // button.
  tap("SHOPCITEM0/BuyBTN");
  EXPECT_EQ(text("SHOP_BUY_CONFIRM/ITEM"), "Craftsman's Recordx1");
  EXPECT_EQ(text("SHOP_BUY_CONFIRM/VALUE"), "Orb cost: 40");
  expect_refusal("SHOP_BUY_CONFIRM/OKBTN", "No enough Orbs!");
  tap({"SHOP_BUY_CONFIRM/CancelBTN", "SHOPPANEL/Tab2"});
  sync();
  EXPECT_TRUE(says("No item to be displayed."));
  // With nothing special to show, the first list stays on the screen.
  EXPECT_TRUE(shows("SHOPCITEM0"));
  restart();
  open_foreign_merchant();
  expect_refusal("FOREIGNITEM0/BuyBTN", "No enough Orvane Gems.");
  restart();
  open_infinite_exchange();
  expect_refusal("INFITEM3/BuyBTN", "No enough Infinite Fragments.");
  restart();
  open_wishing_well();
  expect_refusal("WISHITEM0/BuyBTN", "No enough Wish Jade.");
}

TEST_F(Shops, ChargeNothingForWhatFindsNoRoom) {
  const char* kFull = "Supply Inventory is full.";
  // The tycoon can pay for everything tried below, so only the lack of room can refuse: all 60
  // supply places, the weapon bag and the 60 pet places are taken.
  PreparedSave save = with_full_supplies(tycoon().no_equipment());
  for (int place = 0; place < 10; ++place) save.piece("0050");
  for (int place = 0; place < 60; ++place) save.pet({});
  start(save);
  open_trade(0);
  expect_refusal("TRITEM0/BuyBTN", kFull);
  expect_refusal("TRITEM3/BuyBTN", "Weapon inventory is full.");
  tap("TRADEPANEL/Tab1");
  expect_refusal("LTRITEM8/BuyBTN", kFull);
  tap("TRADEPANEL/Tab2");
  expect_refusal("OTRITEM4/BuyBTN", kFull);
  expect_refusal("OTRITEM3/BuyBTN", "Can't keep more Pets.");
  restart();
  open_orb_shop();
  tap("SHOPCITEM0/BuyBTN");
  expect_refusal("SHOP_BUY_CONFIRM/OKBTN", kFull);
  restart();
  open_infinite_exchange();
  expect_refusal("INFITEM0/BuyBTN", kFull);
  // A refused exchange must not count towards BB_EX, which EveryExchangeRowSells sees rise after
  // real ones.
  EXPECT_EQ(saved().number("BB_EX"), 0);
  restart();
  open_wishing_well();
  expect_refusal("WISHITEM1/BuyBTN", kFull);
}

// The material trade, like the merchant, finds the others list full without a word; the gem trade says so.
TEST_F(Shops, AFullOthersListTakesNothingForGrowthGems) {
  PreparedSave save = tycoon();
  // Replaces the whole list, the tycoon's fragments and jades included, with 60 full places. The
  // trades below are paid in stone and gems, so they do not miss them.
  start(save.set(save_key::kOtherItems, stack_list_text(std::vector<ITEM_INV_C>(60, {item::kSlateGlue, 1}))));
  open_trade(0);
  // Done by hand because expect_refusal() wants a message, and here there must be none. The wait
  // is the same, so that a late save would still be noticed.
  const auto before = belongings();
  tap("TRITEM8/BuyBTN");
  EXPECT_FALSE(shows("TTextAnim"));
  wait(4);
  EXPECT_EQ(belongings(), before);
  tap("TRADEPANEL/Tab1");
  expect_refusal("LTRITEM0/BuyBTN", "Others inventory is full.");
}

TEST_F(Shops, SellTheLastOfLimitedGoodsAndNoMore) {
  // Every limited row starts one purchase below its limit, for example 59 of item 1001 and a bag
  // of 49 places.
  PreparedSave save = tycoon().bag_size(49).set("PL_ADDPOP", 0.5).set("PL_PET_CAGE", 5).set("PL_ACCAR", 15);
  save.set("NLC_LABEL", 49).set("NLC_LABEL2", 39);
  start(save.item("1001", 59).item("1028", 1).item("1034", 9).item("1043", 4).item("1044", 4).item("1032", 1));
  // Buys once and expects a change, then expects the next try to be refused. `refusal` is null
  // where the second try takes another way: a covered button, or a refusal that comes only after
  // the confirmation.
  const auto buy_last = [this](const std::string& row, const char* refusal, const char* ok = nullptr) {
    const auto before = belongings();
    tap(row + "/BuyBTN");
    if (ok) tap(ok);
    EXPECT_NE(belongings(), before) << row;
    if (refusal) expect_refusal(row + "/BuyBTN", refusal);
  };

  open_trade(1);
  // Prices climb with what is owned: these two rows cost 30 and 20 in EveryTradeRowSells.
  EXPECT_EQ(text("LTRITEM6/MATERIAL/IMG01/Count"), " 6000");
  EXPECT_EQ(text("LTRITEM2/MATERIAL/IMG01/Count"), " 12000");
  // 1.0 less the 0.5 of PL_ADDPOP and the 0.1 of the World Sword owned here; the purchase below
  // takes off another 0.1.
  EXPECT_EQ(text("PopValueT"), "0.4 s");
  buy_last("LTRITEM6", "Inventory can't be expanded anymore.");
  buy_last("LTRITEM2", "Can't accelerate anymore.");
  EXPECT_EQ(text("LTRITEM6/MATERIAL/IMG01/Count"), " -1");
  EXPECT_EQ(text("PopValueK"), "Now50");
  EXPECT_EQ(text("PopValueT"), "0.3 s");
  tap("TRADEPANEL/Tab2");
  EXPECT_EQ(text("OTRITEM0/MATERIAL/ItemValueCount"), "1711");
  buy_last("OTRITEM0", "Can't purchase anymore.");

  restart();
  open_orb_shop();
  buy_last("SHOPCITEM10", nullptr, "SHOP_BUY_CONFIRM/OKBTN");
  EXPECT_TRUE(says("Inventory capacity expanded to 60!"));
  dismiss_message();
  // This row stays open at its limit, unlike the two in the loop below, so its refusal has to be
  // sought behind the confirmation.
  tap("SHOPCITEM10/BuyBTN");
  expect_refusal("SHOP_BUY_CONFIRM/OKBTN", "Can't buy the same item.");
  escape();
  for (const std::string row : {"SHOPCITEM9", "SHOPCITEM13"}) {
    buy_last(row, nullptr, "SHOP_BUY_CONFIRM/OKBTN");
    dismiss_message();
    EXPECT_FALSE(can_tap(row + "/BuyBTN")) << row;
  }

  restart();
  open_wishing_well();
  buy_last("WISHITEM0", "Can't exchange Orvane Badge anymore.", "WISHCFWND/OKBTN");
  restart();
  open_foreign_merchant();
  buy_last("FOREIGNITEM0", "Can't trade with Foreign Merchant anymore.");
  EXPECT_FALSE(can_tap("FOREIGNITEM1/BuyBTN"));  // covered while a Gold Pickexe is owned
  restart();
  open_infinite_exchange();
  buy_last("INFITEM0", "You can only trade at most 1 of this item.");
  buy_last("INFITEM1", "Can't take more Mirror Rime.");
  buy_last("INFITEM2", "Can't take more Telescopes.");
}

// The interval shown is the one that monsters keep, so a World Sword's tenth counts after a purchase too.
TEST_F(Shops, TheSpawnRowShowsTheRealInterval) {
  for (const auto& [sword, before, after] : {std::tuple{0, "1.0 s", "0.9 s"}, {1, "0.9 s", "0.8 s"}}) {
    // 20 gems are exactly the first price of the row. A count of 0 swords stands for owning none.
    start(pauper().gems(20).item("1028", sword));
    open_trade(1);
    EXPECT_EQ(text("PopValueT"), before);
    tap("LTRITEM2/BuyBTN");
    EXPECT_EQ(text("PopValueT"), after);
    // The same with and without the sword: its tenth is added for the display and never written
    // into PL_ADDPOP.
    EXPECT_EQ(saved().text("PL_ADDPOP"), "0.1");
    quit();
  }
}

TEST_F(Shops, BulkButtonsMultiplyCountAndPrice) {
  // Enough for 10 pieces and then 100 at 2 gems each: 20 + 200.
  start(pauper().gems(220));
  open_trade(1);
  // The first tap buys 10; MagBTN then turns the x10 buttons into x100, on the other rows too.
  tap({"LTRITEM0/BuyBTN10", "MagBTN"});
  EXPECT_EQ(text("LTRITEM4/BuyBTN10/Text"), "x100");
  tap("LTRITEM0/BuyBTN10");
  EXPECT_EQ(saved().item_count("1004"), 110);
  EXPECT_EQ(saved().gems(), 0);
}

TEST_F(Shops, LargestNumbersFit) {
  start(maxed_game());
  open_trade(0);
  for (int tab = 0; tab < 4; ++tab) {
    tap(fmt::format("TRADEPANEL/Tab{}", tab));
    wait(0.5);
    expect_clean(fmt::format("maxed-trade-{}", tab));
  }
  using Way = std::function<void()>;
  const std::pair<const char*, Way> ways[] = {
      {"exchange", [this] { tap("ExchangeBTN"); }},
      {"tree",
       [this] {
         tap({"B1FBTN", "TreeBTN"});
       }},
      {"orbs", [this] { open_orb_shop(); }},
      {"goods", [this] { open_merchant(), tap("GoodsBTN"); }},
      {"foreign", [this] { open_foreign_merchant(); }},
      {"infinite", [this] { open_infinite_exchange(); }},
      {"wishes", [this] { open_wishing_well(); }},
  };
  // Nothing is bought here. Each screen is opened from a fresh start, because the paths begin at
  // the same place.
  for (const auto& [name, go] : ways) {
    restart();
    go();
    wait(0.5);
    expect_clean(fmt::format("maxed-{}", name));
  }
}

}  // namespace
