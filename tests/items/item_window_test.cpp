/*
 * Drives the item window of the running game: its tabs, the buttons an item offers, equipping,
 * locking, selling and the detail windows. Each test prepares a save, opens a tab and taps by
 * object name, then compares the texts on screen with the save on disk. Rows on screen count from
 * 1, while bags in the save count from 0, so EITEM4 is bag(0)[3]. expect_clean() is called where a
 * new layout appears, once any window has had time to open.
 */
#include "items/item_ids.h"
#include "items/item_table.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

// The slot is not named and keeps its default; a sword belongs to bag 0.
EQUIP_INV_C sword(int plus, int rank = EQRANK::kCommon, bool locked = false) {
  return {.ID = item::kBronzeSword, .PLUSVALUE = plus, .EQRANK = rank, .LOCKFLG = locked};
}

class ItemWindow : public GameTest {
 protected:
  void open(const PreparedSave& save, const char* tab = "CITEMBTN") {
    start(save);
    tap({"ItemsBTN", tab});
  }

  // Reads the names in the order shown, so a test can check the sorting and the "[E]" mark
  // together.
  std::vector<std::string> bag_rows(int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back(text(fmt::format("EITEM{}/ItemName", i)));
    return names;
  }
};

TEST_F(ItemWindow, SortsStacksAndOffersWhatAnItemAllows) {
  open(PreparedSave().item("0020", 2).item("0002", 7).item(item::kGrowthGem, 30).item(item::kGoldBadge, 1));
  EXPECT_EQ(text("NOWBAGSIZE"), "4 / 60");
  EXPECT_EQ(text("CITEM2/ItemName"), "Potion");
  EXPECT_EQ(text("CITEM2/CountValue"), "x 7");
  expect_clean("items-opened");

  tap("CITEM2");
  EXPECT_TRUE(can_tap("USEBTN") && can_tap("SELLBTN") && can_tap("SCBTN"));
  expect_clean("items-supply");
  tap("CITEM4");
  // A price of 0 still leaves the sell button active. The badge further down has a price of -1,
  // which is shown as a dash and cannot be sold.
  EXPECT_EQ(text("URINE"), "0 G");
  EXPECT_TRUE(can_tap("SELLBTN") && !can_tap("SCBTN"));
  // Four supply rows are in use, so the fifth is empty and selecting it must leave no button
  // active.
  tap("CITEM5");
  EXPECT_FALSE(can_tap("USEBTN") || can_tap("SELLBTN"));

  tap({"OITEMBTN", "OITEM1"});
  EXPECT_EQ(text("NOWBAGSIZE"), "2 / 60");
  // The badge was added after the Growth Gem but comes first, since the rows are sorted.
  EXPECT_EQ(text("ITEMN"), "Gold Badge");
  EXPECT_EQ(text("URINE"), "-");
  EXPECT_FALSE(can_tap("USEBTN") || can_tap("SELLBTN"));
  expect_clean("items-others");
}

TEST_F(ItemWindow, EquipsAndLocks) {
  EQUIP_INV_C rare = sword(10, EQRANK::kRare);
  rare.set_effect(0, {3, 80});
  open(PreparedSave().piece(sword(-3)).piece(rare).piece(sword(1, 5, true)), "EQITEMBTN");
  // The worn sword comes first and the locked one next, although the locked one was added last.
  EXPECT_THAT(bag_rows(4), ElementsAre("[E] Rusty Sword", "Bronze Sword+1", "Bronze Sword-3", "Bronze Sword+10"));
  EXPECT_EQ(text("NOWBAGSIZE"), "4 / 10");
  tap("EITEM2");
  EXPECT_EQ(text("ITEMN"), "Bronze Sword+1 [Epic]");
  EXPECT_FALSE(can_tap("SELLBTN"));

  tap("EITEM4");
  EXPECT_EQ(text("ITEMN"), "Bronze Sword+10 [Rare]");
  EXPECT_EQ(text("NOURYOKU"), "Attack+28");
  EXPECT_EQ(text("SPD_VALUE"), "0.70 s");
  EXPECT_EQ(text("OP2"), "Effect2: None");
  // This is the price of a rare Bronze Sword without any plus as well: the +10 adds nothing.
  EXPECT_EQ(text("URINE"), "10500 G");
  expect_clean("items-equipment");
  tap("EQBTN");
  // Equipping moves only the mark; the rows keep their places, so the numbers tapped below still
  // fit.
  EXPECT_THAT(bag_rows(4), ElementsAre("Rusty Sword", "Bronze Sword+1", "Bronze Sword-3", "[E] Bronze Sword+10"));
  EXPECT_FALSE(can_tap("SELLBTN"));
  EXPECT_TRUE(saved().bag(0)[3].EQFLG && !saved().bag(0)[0].EQFLG);

  // A lock is saved at once and blocks selling until it is lifted.
  tap({"EITEM3", "LockTrigger"});
  EXPECT_TRUE(says("Locked.") && saved().bag(0)[2].LOCKFLG);
  EXPECT_EQ(text("ITEMN"), "Bronze Sword-3 [Common]");
  EXPECT_FALSE(can_tap("SELLBTN"));
  tap("LockTrigger");
  EXPECT_TRUE(says("Unlocked.") && can_tap("SELLBTN"));
}

TEST_F(ItemWindow, SellsAPieceAndForgetsIt) {
  open(PreparedSave().gold(0).piece(sword(0, EQRANK::kRare)), "EQITEMBTN");
  tap({"EITEM2", "SELLBTN"});
  wait(0.3);
  expect_clean("sell-piece");
  tap("SELLWND/OKBTN");
  EXPECT_EQ(text("NOWBAGSIZE"), "1 / 10");
  EXPECT_EQ(text("ItemWNDGoldValue"), "10,500");  // a single sale refreshes the gold alone
  // The sold piece was the selected one, so no button may still act on its old row.
  EXPECT_FALSE(can_tap("LockTrigger") || can_tap("EQBTN") || can_tap("SELLBTN"));
  EXPECT_EQ(saved().gems(), 4);
  EXPECT_EQ(saved().bag(0).size(), 1u);
}

TEST_F(ItemWindow, SellsAnyCountOfAStack) {
  open(PreparedSave().no_items().item(item::kPotion, 6));
  // Using one leaves 5. The sale count starts at 1, and one step down wraps to the whole stack of
  // 5.
  tap({"CITEM1", "USEBTN", "SELLBTN", "MinusBTN"});
  EXPECT_EQ(text("SellItemCountValue"), "5");
  wait(0.3);
  expect_clean("sell-stack");
  // From 5, the first step up wraps to 1 and the second gives 2, so 3 remain. The next sale starts
  // at 1 again and steps down to all 3.
  tap({"PlusBTN", "PlusBTN", "SELLWND/OKBTN"});
  EXPECT_EQ(saved().item_count(item::kPotion), 3);
  tap({"CITEM1", "SELLBTN", "MinusBTN", "SELLWND/OKBTN"});
  EXPECT_EQ(text("NOWBAGSIZE"), "0 / 60");
  EXPECT_TRUE(saved().supplies().empty());
}

TEST_F(ItemWindow, AllSellWaitsForItsPreviewAndSparesWhatIsWornOrLocked) {
  open(PreparedSave().gold(0).piece(sword(0)).piece(sword(0, EQRANK::kRare)).piece(sword(5, 0, true)), "EQITEMBTN");
  tap("ALLSELLBTN");
  // The sale cannot be confirmed until the preview is ready, hence the wait before each tap on OK.
  EXPECT_FALSE(can_tap("AllSellWindow/OKBTN"));
  wait(0.5);
  // 7,000 for the common sword and 10,500 for the rare one; the worn and the locked sword add
  // nothing.
  EXPECT_EQ(text("sz06/szt"), "17,500");
  EXPECT_EQ(text("sz03/szt"), "8");
  // Sold alone, the rare sword would bring 4 gems, but an all-sell pays none for it.
  EXPECT_EQ(text("sz07/szt"), "0");
  expect_clean("all-sell");
  escape();
  tap("ALLSELLBTN");
  // Closing the window discards the preview, so reopening has to wait for a new one.
  EXPECT_FALSE(can_tap("AllSellWindow/OKBTN"));
  wait(0.5);
  tap("AllSellWindow/OKBTN");
  EXPECT_THAT(bag_rows(2), ElementsAre("[E] Rusty Sword", "Bronze Sword+5"));
  // The count of what is left, where the all-sell alone would leave the count from before it.
  EXPECT_EQ(text("NOWBAGSIZE"), "2 / 10");
  EXPECT_EQ(saved().gold(), Decimal(17'500));
  EXPECT_EQ(text("MMat03/Text"), std::to_string(saved().material(MAT_KIND::kIron)));
}

TEST_F(ItemWindow, ShowsTheWornSetAndAPiecesDetails) {
  open(PreparedSave().equipped(sword(10, EQRANK::kEpic)), "EQITEMBTN");
  tap("ALLEQBTN");
  wait(0.3);
  EXPECT_EQ(text("EQN0"), "Bronze Sword+10");
  EXPECT_EQ(text("EQN0OP1"), "Effect 1: None");
  expect_clean("worn-set");
  // Nothing is worn in slot 5, so its button opens no window.
  tap("EQ_DETAILBTN5");
  EXPECT_FALSE(shows("EQDETAILWND"));
  tap("EQ_DETAILBTN0");
  EXPECT_EQ(text("eg_basev"), "Attack+48");
  EXPECT_EQ(text("eg_op1"), "Effect1:None");
  // The speed runs on from the description, on the same line.
  GSD::ITEMSET();
  // The expected text comes from the item table just loaded, so rewording the description does not
  // break this test.
  EXPECT_EQ(text("eg_details"), GSD::ITEMDIC.at(item::kBronzeSword).ITEM_DETAIL + "[Basic Speed: 0.70 s]");
  expect_clean("worn-piece");
}

// With gold a digit longer than the maxed save's, as a few tickets bring.
TEST_F(ItemWindow, EverythingFitsInAMaxedGame) {
  start(maxed_game().gold(*Decimal::parse(std::string(26, '9'))));
  // The last row of each list is tapped, which also shows that the maxed save really fills it.
  tap({"ItemsBTN", "CITEM60"});
  expect_clean("maxed-supply");
  tap({"OITEMBTN", "OITEM30"});
  expect_clean("maxed-others");
  tap("EQITEMBTN");
  for (int slot = 0; slot < eq_slot::kCount; ++slot) {
    tap(fmt::format("EQ{}", slot));
    tap("EITEM50");
    expect_clean(fmt::format("maxed-bag-{}", slot));
  }
  tap("ALLSELLBTN");
  wait(0.5);
  expect_clean("maxed-all-sell");
  escape();
  tap("ALLEQBTN");
  wait(0.3);
  expect_clean("maxed-set");
  tap("EQ_DETAILBTN0");
  expect_clean("maxed-piece");
}

}  // namespace
