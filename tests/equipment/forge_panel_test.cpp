// Enhancement, enchant, recast and rank-up, played in the item window.
#include "equipment/smithy_test.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;

class ForgePanel : public SmithyTest {};

// The first try costs 4 iron and one gem, so 100 becomes 96 and 3 becomes 2. The panel must then
// show the next level's price of 5 without the piece being tapped again.
TEST_F(ForgePanel, EnhancesOnceAndSavesLevelAndPayment) {
  start(smith(sword()).item(item::kGrowthGem, 3).material(MAT_KIND::kIron, 100));
  expect_clean("town");
  tap("EnhanceBTN");
  expect_clean("enhancement-menu");
  tap("KYOUKAOPENBTN");
  EXPECT_FALSE(can_tap("KYOUKABTN"));
  tap("EITEM1");
  EXPECT_EQ(text("KYOUKA_NEED_VALUE"), "4");
  EXPECT_EQ(text("SUC_P_VALUE"), "100.00％");
  EXPECT_EQ(text("SUC_A_VALUE"), "+1.00");
  expect_clean("enhance");

  tap("KYOUKABTN");
  EXPECT_THAT(saved_weapons(), ElementsAre(sword(1)));
  EXPECT_EQ(saved().material(MAT_KIND::kIron), 96);
  EXPECT_EQ(saved().item_count(item::kGrowthGem), 2);
  EXPECT_EQ(saved().number("PL_STRONG_COUNTER"), 1);
  EXPECT_EQ(text("KYOUKA_NEED_VALUE"), "5");
  EXPECT_EQ(text("GROWSTONE_VALUE"), "2");

  // The bag opens in the same item window, so the forge's panels must be gone and the bag's own
  // buttons must work again.
  tap({"ITEMWND/CloseBTN", "STRONGWND1/CloseBTN", "ItemsBTN"});
  EXPECT_FALSE(shows("ForgePanels"));
  EXPECT_TRUE(can_tap("CITEMBTN"));
}

// Three tries are paid for; the seven passes after them go by without a word.
TEST_F(ForgePanel, ARunTakesTheLastUnitButTheButtonDoesNot) {
  // The iron covers exactly the prices of the tries from +0, +1 and +2, so the run ends at +3 with
  // nothing left.
  start(smith(sword()).item(item::kGrowthGem, 9).material(MAT_KIND::kIron, 4 + 5 + 5));
  tap({"EnhanceBTN", "KYOUKAOPENBTN", "EITEM1", "x10BTN", "KYOUKABTN"});
  wait(1);
  EXPECT_THAT(saved_weapons(), ElementsAre(sword(3)));
  EXPECT_EQ(saved().material(MAT_KIND::kIron), 0);
  EXPECT_FALSE(shows("TTextAnim"));

  quit();
  // The stock equals the price of 4, which a run would still spend, but the button stays disabled.
  start(smith(sword()).item(item::kGrowthGem, 9).material(MAT_KIND::kIron, 4));
  tap({"EnhanceBTN", "KYOUKAOPENBTN", "EITEM1"});
  EXPECT_FALSE(can_tap("KYOUKABTN"));
}

TEST_F(ForgePanel, ARunEndsSavedWhenItsSelectionIsLost) {
  start(smith(sword()).item(item::kGrowthGem, 20).materials(1000));
  // EQ1 is tapped while the run is still under way. How many tries come before it is left open, so
  // any level from 1 to 9 passes, and the gems are checked against the level reached: +4 must
  // leave 16. This relies on each of these early tries succeeding.
  tap({"EnhanceBTN", "KYOUKAOPENBTN", "EITEM1", "x10BTN", "KYOUKABTN", "EQ1"});
  wait(1);
  const int level = saved_weapons().at(0).PLUSVALUE;
  EXPECT_THAT(level, testing::AllOf(testing::Ge(1), testing::Lt(10)));
  EXPECT_EQ(saved().item_count(item::kGrowthGem), 20 - level);
}

// A Rare piece sells for half as much again, and for at least 4 gems. Neither forge shows the gems, and the refining
// window shows the gold alone.
TEST_F(ForgePanel, TheEnhancingSaleLineShowsTheMaterialAndTheRefiningsGoldAlone) {
  // The price is 7000 G and half of that again. The same piece is looked at from three menus in
  // turn, because the sale labels hidden for one of them have to come back for another.
  start(smith(sword(0, EQRANK::kRare)));
  tap({"EnhanceBTN", "KYOUKAOPENBTN", "EITEM1"});
  EXPECT_EQ(text("URINE"), "10500 G");
  EXPECT_EQ(text("MAT_URINE"), "5");
  EXPECT_FALSE(shows("MAT_URINE2"));
  expect_clean("sale-enhancing");
  tap({"ITEMWND/CloseBTN", "STRONGWND1/CloseBTN", "ForgeBTN", "RENSEIOPENBTN1", "EITEM1"});
  EXPECT_EQ(text("URINE"), "10500 G");
  EXPECT_FALSE(shows("MAT_URINE") || shows("MAT_URINE2"));
  expect_clean("sale-refining");
  tap({"ITEMWND/CloseBTN", "RENSEIWND1/CloseBTN", "ItemsBTN", "EQITEMBTN", "EITEM1"});
  EXPECT_EQ(text("URINE"), "10500 G");
  EXPECT_EQ(text("MAT_URINE"), "5");
  EXPECT_EQ(text("MAT_URINE2"), "4");
  expect_clean("sale-items");
}

// A free place of the bag shows what a try on nothing would cost, under the disabled button.
TEST_F(ForgePanel, AFreePlaceShowsTheCostOfNothingAndOffersNoTry) {
  start(smith(sword(12)).item(item::kGrowthGem, 20).materials(1000));
  tap({"EnhanceBTN", "KYOUKAOPENBTN"});
  // Before the first tap the price is blank. That differs from a tapped free place, which shows 1.
  EXPECT_EQ(text("KYOUKA_NEED_VALUE"), "");
  tap("EITEM1");
  EXPECT_EQ(text("SUC_P_VALUE"), "92.00％");
  tap("EITEM2");
  EXPECT_EQ(text("KYOUKA_NEED_VALUE"), "1");
  EXPECT_EQ(text("KYOUKA_NEED_VALUE2"), "1");
  EXPECT_EQ(text("SUC_A_VALUE"), "+0.00");
  EXPECT_EQ(text("SUC_P_VALUE"), "92.00％");  // the level last tapped
  EXPECT_FALSE(can_tap("KYOUKABTN"));
  expect_clean("enhance-free-place");
  // Going back to the sword shows that the free place did not leave the button disabled.
  tap("EITEM1");
  EXPECT_TRUE(can_tap("KYOUKABTN"));
}

TEST_F(ForgePanel, EnhancementStopsAtTheLimit) {
  start(smith(sword(100)).item(item::kGrowthGem, 20).materials(1000));
  // At the limit the tap is answered with a message before anything is paid, so all 20 gems
  // remain.
  tap({"EnhanceBTN", "KYOUKAOPENBTN", "EITEM1", "KYOUKABTN"});
  EXPECT_EQ(toast(), "+100Maxed out, can't enhance anymore.");
  EXPECT_EQ(saved().item_count(item::kGrowthGem), 20);
}

TEST_F(ForgePanel, TheForgesLevelLiftsItsCovers) {
  start(smith(sword()).set("SHOP_RENSEILV", 3).material(MAT_KIND::kSoul, 9000));
  tap("ForgeBTN");
  expect_clean("forge-menu");
  EXPECT_TRUE(can_tap("RENSEIOPENBTN3"));
  EXPECT_FALSE(can_tap("RENSEIOPENBTN5"));
  // One rank-up uncovers the fifth entry but not the sixth, and the menu that is already open must
  // show it without being reopened.
  tap("RRANKUPBTN");
  EXPECT_TRUE(can_tap("RENSEIOPENBTN5"));
  EXPECT_FALSE(can_tap("RENSEIOPENBTN6"));
}

TEST_F(ForgePanel, EnchantFillsTheChosenSlot) {
  start(smith(sword()).item(item::kEnchantGem, 1));
  tap({"ForgeBTN", "RENSEIOPENBTN1"});
  expect_clean("enchant-empty");
  // With a piece but no slot chosen, the button answers with a message and does not open the
  // confirmation.
  tap({"EITEM1", "RENSEIBTN"});
  EXPECT_EQ(toast(), "No Effect selected.");
  wait(3);
  tap("RENSEI_SELECT_BTN3");
  expect_clean("enchant");
  tap("RENSEIBTN");
  EXPECT_EQ(text("R_CHANGE_TEXT"), "Effect3: None\nRewrite with random effects.");
  expect_clean("enchant-confirm");
  tap("OKBTN");
  EXPECT_THAT(text("RCHANGE_RESULT_TEXT"), EndsWith("\nEffect added!"));
  expect_clean("enchant-result");

  // Only the chosen slot may change: the third is filled and the first stays as it was. The
  // buttons and the OP fields count slots from 1, while effect() counts from 0.
  const EQUIP_INV_C piece = saved_weapons().at(0);
  EXPECT_EQ(piece.effect(0), sword().effect(0));
  EXPECT_NE(piece.OP3, effect::kNone);
  EXPECT_EQ(saved().item_count(item::kEnchantGem), 0);
  EXPECT_EQ(saved().number("PL_DR_COUNTER"), 1);
  tap("OKBTN");
  // The only gem is spent, so the button must be disabled once the result is closed.
  EXPECT_FALSE(can_tap("RENSEIBTN"));
}

TEST_F(ForgePanel, RecastKeepsTheEffectAndRefusesAnEmptySlot) {
  EQUIP_INV_C piece = sword();
  // Far above the recast range of 1 to 300, so any new value is lower. With an ordinary start
  // value, a recast could draw the same number and look as if nothing had happened.
  piece.OP1VALUE = 99'999;
  start(smith(piece).item(item::kRecastGem, 2));
  // The empty slot is refused only at the confirmation, after OKBTN, and costs no gem. The window
  // stays open, so CancelBTN has to close it before another slot is chosen.
  tap({"ForgeBTN", "RENSEIOPENBTN2", "EITEM1", "RENSEI_SELECT_BTN3", "RENSEIBTN", "OKBTN"});
  EXPECT_EQ(toast(), "No Effect.");
  EXPECT_EQ(saved().item_count(item::kRecastGem), 2);

  tap({"CancelBTN", "RENSEI_SELECT_BTN1", "RENSEIBTN"});
  EXPECT_THAT(text("R_CHANGE_TEXT"), EndsWith("\n's stat varies from 1 to 300."));
  tap("OKBTN");
  EXPECT_EQ(saved_weapons().at(0).OP1, effect::kAttack);
  EXPECT_LT(saved_weapons().at(0).OP1VALUE, 99'999);
  EXPECT_EQ(saved().item_count(item::kRecastGem), 1);
  tap({"OKBTN", "RENSEIBTN"});
  EXPECT_TRUE(shows("RENSEIOK_WINDOW")) << "the slot stays chosen";
}

TEST_F(ForgePanel, AProtectedPieceSurvivesEveryFailureOnItsWayToEpic) {
  start(smith(sword(7)).item(item::kMatterGem, 60).item(item::kProtectionScroll, 60).item(item::kBlessScroll, 60));
  tap({"ForgeBTN", "RENSEIOPENBTN3", "RDetailOpenBTN"});
  expect_clean("rank-up-help");
  tap({"OKBTN", "EITEM1", "UpPushPlusBTN", "GuardPushPlusBTN"});
  // One Bless Scroll adds 5 to a base of 30, which gives the 35％ shown in the confirmation below.
  EXPECT_EQ(text("rankuplabel_text"), "+ 5 ％\u3000broke protection");
  expect_clean("rank-up");
  // The second Protection Scroll is refused but the first stays chosen, so the confirmation opens
  // without its failure label.
  tap({"GuardPushPlusBTN", "RU_RENSEIBTN"});
  EXPECT_EQ(toast(), "You can only use 1 Protection Scroll.");
  EXPECT_EQ(text("EQPSuccess"), "Success Probability: 35％");
  EXPECT_FALSE(shows("EQPFaildLabel"));

  int tries = 0;
  // A failed try leaves the confirmation open once its result is closed, and a success closes it.
  // The cap matches the stock of 60, so the loop ends even if no try succeeds.
  for (; shows("EQPWindow") && tries < 60; ++tries) tap({"EQPWindow/OKBTN", "EQPRESULTWindow/OKBTN"});
  EXPECT_GT(tries, 3) << "this seed is meant to fail at least once";
  EXPECT_THAT(saved_weapons(), ElementsAre(sword(7, EQRANK::kEpic)));
  for (const char* id : {item::kMatterGem, item::kProtectionScroll, item::kBlessScroll}) {
    // Each try, failed or not, takes one of each item: 5 tries would leave 55.
    EXPECT_EQ(saved().item_count(id), 60 - tries) << id;
  }
  tap({"EITEM1", "RU_RENSEIBTN"});
  EXPECT_EQ(toast(), "It's already Epic.");
}

TEST_F(ForgePanel, AFailedRankUpDestroysOnlyTheConfirmedPiece) {
  // The lock does not save a piece from a failed rank-up. The second sword is there to show that
  // the loss hits the confirmed piece alone.
  EQUIP_INV_C locked = sword(1);
  locked.LOCKFLG = true;
  start(smith(locked).piece(sword(2)).item(item::kMatterGem, 9));
  tap({"ForgeBTN", "RENSEIOPENBTN3", "EITEM1", "RU_RENSEIBTN"});
  expect_clean("rank-up-confirm");
  // Repeats while a failure leaves the piece whole and the confirmation open. The result is closed
  // at the start of each pass, not at the end, so the last one is still on screen for the text
  // check below.
  for (tap("OKBTN"); shows("EQPWindow");) tap({"EQPRESULTWindow/OKBTN", "EQPWindow/OKBTN"});
  EXPECT_EQ(text("EQPRESULTText"), "Enhancement failed, and items vanished.");
  expect_clean("rank-up-result");
  EXPECT_THAT(saved_weapons(), ElementsAre(sword(2)));
}

TEST_F(ForgePanel, RankUpRefusesScrollsThatHaveRunOut) {
  start(smith(sword()).item(item::kMatterGem, 5).item(item::kProtectionScroll, 1));
  // The first OKBTN makes a try that uses up the scroll, the second closes its result, and the
  // third asks for another try, which is refused. The gems going from 5 to 4 prove that only one
  // try was paid for.
  tap({"ForgeBTN", "RENSEIOPENBTN3", "EITEM1", "GuardPushPlusBTN", "RU_RENSEIBTN", "OKBTN", "OKBTN", "OKBTN"});
  EXPECT_EQ(toast(), "No enough items.");
  // The scroll chosen earlier still counts after cancelling and tapping the piece again, though
  // none is left. This time the refusal comes before the confirmation, and as a message instead of
  // a toast.
  tap({"CancelBTN", "EITEM1", "RU_RENSEIBTN"});
  EXPECT_EQ(take_message(), "No enough Bless Scrolls or Protection Scrolls.");
  EXPECT_EQ(saved().item_count(item::kMatterGem), 4);
}

}  // namespace
