// The windows that are built on the equipment picker, played by touch.
#include "core/save_codecs.h"
#include "equipment/mirror_rolls.h"
#include "equipment/smithy_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class PickerWindows : public SmithyTest {};

TEST_F(PickerWindows, AwakeningTakesHammersAndGoldToTheLastCoin) {
  // The gold is the exact price of one awakening of a one-star piece that sells for 7000, while
  // two hammers are left over. The second attempt can therefore fail only for want of gold.
  start(smith(sword()).item(item::kAwakenHammer, 3).gold(7000 * 1500 / 4));
  tap({"EnhanceBTN", "AwakeningBTN", "AwakenBTN"});
  // take_message() also closes the info window, so it has to run before the next tap.
  EXPECT_EQ(take_message(), "Please select an Equipment.");
  tap("AW_ITEM0");
  EXPECT_EQ(text("awitem02/value"), "2,625,000");
  expect_clean("awakening");
  tap("AwakenBTN");
  expect_clean("awakening-confirm");
  tap("OKBTN");
  EXPECT_EQ(text("AW_INSPECTOR/ITEMN"), "Bronze SwordDX[Common]");

  tap("AwakenBTN");
  EXPECT_EQ(take_message(), "No enough money.");
  // Read back from the save: the first awakening was stored, and the refused one took neither a
  // hammer nor a level.
  EXPECT_EQ(saved_weapons().at(0).AWAKE, 1);
  EXPECT_EQ(saved().gold(), Decimal(0));
  EXPECT_EQ(saved().item_count(item::kAwakenHammer), 2);
}

TEST_F(PickerWindows, AwakeningNamesTheFirstThingMissing) {
  EQUIP_INV_C ultimate = sword();
  // 3 is the last awakening level. This player has no hammers and no gold either, so the two
  // messages show the order of the checks: the level limit first, then hammers, then gold.
  ultimate.AWAKE = 3;
  start(smith(sword()).piece(ultimate));
  tap({"EnhanceBTN", "AwakeningBTN", "AW_ITEM0", "AwakenBTN"});
  EXPECT_EQ(take_message(), "No enough Awaken Hammer.");
  tap({"AW_ITEM1", "AwakenBTN"});
  EXPECT_EQ(take_message(), "Can't Awaken anymore.");
  EXPECT_EQ(text("OP0AF"), "Equipment Awakened.");
}

TEST_F(PickerWindows, RebornResetsLevelAndRankOnly) {
  // Level 100 is just enough and 99 just too low. The gold pays for exactly one rebirth of the
  // sword, 7000 * 55 = 385,000.
  start(smith(sword(100, EQRANK::kEpic)).piece(sword(99, EQRANK::kEpic)).item(item::kRebornFeather, 2).gold(7000 * 55));
  tap({"EnhanceBTN", "RebornMenuBTN", "EQREITEM1", "RebornBTN"});
  EXPECT_EQ(take_message(), "Only Epic Equipment above Level 100 can be Reborn.");
  tap("EQREITEM0");
  // The bonus of a first rebirth for a piece that gains 1 a level, as EQRE_CALC(1, 1) gives it.
  EXPECT_EQ(text("eqreitem03/value"), "+12");
  expect_clean("reborn");
  tap("RebornBTN");
  expect_clean("reborn-confirm");
  // By the second tap on RebornBTN the piece is back at level 0 and Common, and feathers and gold
  // are both gone. The answer names the money, so that check comes before the others.
  tap({"OKBTN", "RebornBTN"});
  EXPECT_EQ(take_message(), "No enough money.");

  // Comparing with a fresh sword plus one rebirth also proves that the effects came through
  // unchanged.
  EQUIP_INV_C reborn = sword();
  reborn.RECNT = 1;
  EXPECT_EQ(saved_weapons().at(0), reborn);
  EXPECT_EQ(saved().gold(), Decimal(0));
  EXPECT_EQ(saved().item_count(item::kRebornFeather), 0);
  EXPECT_EQ(saved().number("MATREBUFF"), 1);
}

TEST_F(PickerWindows, TheBookAddsARebornBelowTheLimit) {
  EQUIP_INV_C spent = sword(1);
  // 999 rebirths is the limit, so the book must refuse this piece.
  spent.RECNT = 999;
  start(smith(sword(5, EQRANK::kRare)).piece(spent).item(item::kRebornBook, 2));
  tap({"ItemsBTN", "CITEM1", "USEBTN", "UseBookBTN"});
  EXPECT_EQ(take_message(), "Didn't select Equipment.");
  // The limit is reported after OKBTN, not when the piece is picked, which is why CancelBTN comes
  // before the next choice.
  tap({"REB_ITEM1", "UseBookBTN", "OKBTN"});
  EXPECT_EQ(take_message(), "Can't Reborn anymore.");
  tap({"CancelBTN", "REB_ITEM0"});
  expect_clean("book");
  tap({"UseBookBTN", "OKBTN"});
  EXPECT_EQ(take_message(), "Bronze Sword+5[Rare]'s available Reborn time +1.");
  EXPECT_FALSE(shows("REBOOKWND"));

  // Unlike a rebirth by feather, the book leaves level and rank alone and raises just the count.
  EQUIP_INV_C read = sword(5, EQRANK::kRare);
  read.RECNT = 1;
  EXPECT_THAT(saved_weapons(), ElementsAre(read, spent));
  // Two books at the start and one now: the refused attempt cost nothing.
  EXPECT_EQ(saved().item_count(item::kRebornBook), 1);
}

TEST_F(PickerWindows, TheTicketGivesTheChosenPiece) {
  start(smith(sword()).item(item::kLimitEquipment, 1));
  // EQS_EQ1 switches the list after a piece was picked, and the pick does not survive the switch.
  tap({"ItemsBTN", "CITEM1", "USEBTN", "EQS_ITEM3", "EQS_EQ1", "GetBTN"});
  EXPECT_EQ(take_message(), "No item selected.");
  tap({"EQS_EQ0", "EQS_ITEM0"});
  EXPECT_EQ(text("EQS_ITEMN"), "Bronze Sword+50[Epic]");
  // 14 + 50 levels make 64, and an Epic piece counts 1.7 times that: 108.8, rounded down.
  EXPECT_EQ(text("EQS_NOURYOKU"), "Attack+108");
  expect_clean("ticket");
  tap({"GetBTN", "OKBTN"});
  EXPECT_EQ(take_message(), "Bronze Sword obtained.");

  const EQUIP_INV_C piece = saved_weapons().at(1);
  // The piece arrives locked, at rank 3, which is Epic.
  EXPECT_EQ(std::tuple(piece.PLUSVALUE, piece.EQRANK, piece.LOCKFLG, piece.GATYA_FLG), std::tuple(50, 3, true, 3));
  EXPECT_NE(piece.OP3, effect::kNone);
  EXPECT_EQ(saved().item_count(item::kLimitEquipment), 0);
}

TEST_F(PickerWindows, TheTicketIsKeptWhenTheFightFillsTheBag) {
  PreparedSave save = smith(sword()).level(300).base_stat(0, 900).item(item::kLimitEquipment, 1);
  // Nine swords in a bag for ten leave one place, which the first drop will take.
  for (int i = 1; i < 9; ++i) save.piece(sword(i));
  start(save.pet({.PETID = 1, .PET_SET_FLG = 1}).set("PL_EQAUTO_GET", 1));
  tap({"STAGEBTN", "STAGE_1", "StageGoBTN"});
  // As soon as the stage has loaded, before a drop can take the last free place.
  wait_until([&] { return can_tap("ItemsBTN"); }, 3, 0.1);
  tap({"ItemsBTN", "CITEM1", "USEBTN", "EQS_ITEM0", "GetBTN"});
  // The confirmation stays open while the fight goes on behind it, until a drop has filled the
  // bag.
  wait_until([&] { return saved_weapons().size() == 10; }, 3000, 20);
  // Room is checked when the player confirms, not just when the ticket is opened, and the ticket
  // is spent after that check.
  tap("EQS_CONFIRM/OKBTN");
  EXPECT_EQ(toast(), "Weapon inventory is full.");
  EXPECT_EQ(saved().item_count(item::kLimitEquipment), 1);
}

TEST_F(PickerWindows, TheMirrorUsesItsSavedRollsInTurn) {
  // Without rimes a roll must be below 25, so 25 fails and 24 succeeds. Two more rolls are needed
  // behind them, because a list with fewer than two left is drawn anew and the final comparison
  // would see random numbers.
  const FLG_MANAGE_C rolls{{25, 24, 50, 60}};
  start(smith(sword()).item(item::kMirrorGem, 2).set_raw("SVAR419", rolls.encode()));
  tap({"ForgeBTN", "RENSEIOPENBTN5", "MR_EQUIP1/MirrorSlotBTN1"});
  EXPECT_EQ(take_message(), "No Equipment selected.");
  tap({"MIRROR_ITEM0", "MR_EQUIP1/MirrorSlotBTN1", "CopyBTN"});
  EXPECT_EQ(take_message(), "No Effect selected.");
  // Both sides now point at the first slot of the same sword. A copy onto itself is refused before
  // any roll is used.
  tap({"MR_EQUIP2/MirrorSlotBTN1", "CopyBTN"});
  EXPECT_EQ(take_message(), "Same Effects selected.");
  // The third slot of sword() is empty, so a successful copy is plain to see there.
  tap("MR_EQUIP2/MirrorSlotBTN3");
  expect_clean("mirror");
  tap("CopyBTN");
  EXPECT_EQ(text("kakuritsu"), "Success possibility: 20％");
  expect_clean("mirror-confirm");
  tap("OKBTN");
  EXPECT_EQ(take_message(), "Effect copy failed.");
  // The failed copy left the piece as it was, but it used up a roll and one of the two gems.
  EXPECT_THAT(saved_weapons(), ElementsAre(sword()));

  tap({"CopyBTN", "OKBTN"});
  expect_clean("mirror-result");
  tap({"OKBTN", "CopyBTN"});
  EXPECT_EQ(take_message(), "No enough Mirror Gems.");
  EXPECT_EQ(saved_weapons().at(0).effect(2), sword().effect(0));
  EXPECT_EQ(saved().number("PL_MACS"), 2);
  EXPECT_EQ(saved().number("PL_MFCS"), 1);
  // One roll was removed for each attempt that was confirmed. The refused taps took none.
  EXPECT_THAT(FLG_MANAGE_C::decode(saved().raw("SVAR419"))->MIRROR_LIST, ElementsAre(50, 60));
}

TEST_F(PickerWindows, ComposeSpendsNothingUntilItsWaitIsOver) {
  // The two swords to be joined are identical, so the result is known whichever piece each coin
  // favours, although the game draws at random here.
  start(smith(sword(4)).equipped(sword(9)).piece(sword(4)).item(item::kExoticSynthesizer, 1));
  tap({"ForgeBTN", "RENSEIOPENBTN6", "CMEITEM2/ItemSelectBtn1"});
  expect_clean("compose");
  tap("CMEITEM2/ItemSelectBtn2");
  EXPECT_EQ(toast(), "Already set to Equipment 1 or Equipment2.");
  tap("CMEITEM1/ItemSelectBtn2");
  EXPECT_EQ(toast(), "Can't select the equipped items.");
  EXPECT_FALSE(can_tap("ComposeBTN"));
  tap({"CMEITEM0/ItemSelectBtn2", "ComposeBTN", "OKBTN"});
  // One second after the confirmation the wait is still running: no button can be tapped, and both
  // pieces are still in the save.
  wait(1);
  EXPECT_THAT(buttons(), IsEmpty());
  EXPECT_THAT(saved_weapons(), SizeIs(3));

  wait(2);
  expect_clean("compose-result");
  EQUIP_INV_C made = sword(4);
  made.LOCKFLG = true;
  // The equipped sword stays in front, both sources are gone, and the new piece is appended with
  // its lock set.
  EXPECT_THAT(saved_weapons(), ElementsAre(testing::Field(&EQUIP_INV_C::EQFLG, true), made));
  EXPECT_EQ(saved().item_count(item::kExoticSynthesizer), 0);
  EXPECT_EQ(saved().number("G_CM"), 1);
}

TEST_F(PickerWindows, ComposeNeedsASynthesizer) {
  start(smith(sword()).piece(sword()));
  // The synthesizer is checked as soon as ComposeBTN is tapped, so the confirmation must not
  // appear.
  tap({"ForgeBTN", "RENSEIOPENBTN6", "CMEITEM0/ItemSelectBtn1", "CMEITEM1/ItemSelectBtn2", "ComposeBTN"});
  EXPECT_EQ(toast(), "No enough Exotic Synthesizers.");
  EXPECT_FALSE(shows("COMPCONFIRM"));
  EXPECT_THAT(saved_weapons(), ElementsAre(sword(), sword()));
}

TEST_F(PickerWindows, APieceGoesIntoStorageAndBackUnchanged) {
  // A lock does not keep a piece out of storage. Being equipped does.
  EQUIP_INV_C locked = sword(12, EQRANK::kLegend);
  locked.LOCKFLG = true;
  start(smith(locked).equipped(sword()));
  tap("StorageBTN");
  expect_clean("storage-menu");
  tap({"DepositBTN", "AREITEM0"});
  expect_clean("storage");
  tap({"AREITEM1", "AzukeruBTN"});
  EXPECT_EQ(toast(), "You can't deposit the equipped items.");
  tap({"AREITEM0", "AzukeruBTN"});
  // The deposit clears the selection, which disables the button until another piece is picked.
  EXPECT_FALSE(can_tap("AzukeruBTN"));
  EXPECT_EQ(text("AR_NOWBAGSIZE2"), "1 / 40");
  EXPECT_THAT(saved().storage(eq_slot::kWeapon), ElementsAre(locked));
  EXPECT_THAT(saved_weapons(), SizeIs(1));

  tap({"ARCHIVEWND/CloseBTN", "WithdrawBTN", "AREITEM0", "HikidasuBTN"});
  EXPECT_THAT(saved().storage(eq_slot::kWeapon), IsEmpty());
  // The piece comes back at the end of the bag, behind the equipped sword, with level, rank,
  // effects and lock intact.
  EXPECT_EQ(saved_weapons().at(1), locked);
}

TEST_F(PickerWindows, AFullStorageOrBagRefuses) {
  PreparedSave save = smith(sword());
  // Storage holds 40 pieces of a slot and the bag 10. Both are filled to the last place, so a move
  // in either direction has nowhere to go.
  for (int i = 0; i < 40; ++i) save.stored(sword(i));
  for (int i = 1; i < 10; ++i) save.piece(sword(i));
  start(save);
  tap({"StorageBTN", "DepositBTN", "AREITEM0", "AzukeruBTN"});
  EXPECT_EQ(toast(), "Can't deposit more Weapons.");
  tap({"ARCHIVEWND/CloseBTN", "WithdrawBTN", "AREITEM39", "HikidasuBTN"});
  EXPECT_EQ(toast(), "Can't take anymore.");
  EXPECT_THAT(saved_weapons(), SizeIs(10));
  EXPECT_THAT(saved().storage(eq_slot::kWeapon), SizeIs(40));
}

TEST_F(PickerWindows, AnItemIsDonatedOnce) {
  start(smith(sword(1)).piece(sword(2)).equipped(sword(3)));
  tap("CollectionBTN");
  expect_clean("collection-menu");
  tap({"DonateBTN", "EQD_ITEM0"});
  expect_clean("collection");
  // The first tap opens the list of pieces of this kind. The second lands on the button of the
  // same name in that window, where nothing is selected yet.
  tap({"DonateBTN", "DonateBTN"});
  EXPECT_EQ(take_message(), "No Equipment selected.");
  tap("EQDSL_ITEM2");
  expect_clean("collection-choose");
  tap("DonateBTN");
  expect_clean("collection-confirm");
  tap("OKBTN");
  // The equipped sword can be chosen and gets as far as the confirmation. The refusal comes after
  // OKBTN.
  EXPECT_EQ(toast(), "Can't donate Equipment locked or in use.");
  tap({"CancelBTN", "EQDSL_ITEM1", "DonateBTN", "OKBTN"});
  EXPECT_EQ(take_message(), "Equipment donated, obtained 2 Orbs and 30 Orvane Gems.");
  // The donation must already be in the store at this point, since the next launch reads it from
  // there.
  kill();

  launch();
  tap("CollectionBTN");
  EXPECT_EQ(text("KIZOU_V"), "Donated:1");
  tap("DonateBTN");
  // A kind that was donated leaves the list, so another one has moved into first place.
  EXPECT_NE(text("EQD_ITEM0/ItemName"), "Bronze Sword");
  tap("EQCOLDNATEWND/DonateBTN");  // no kind picked since the start: an empty list, nothing to give
  EXPECT_TRUE(shows("EmptyNote"));
  EXPECT_FALSE(can_tap("EQCOLSELECTWND/DonateBTN"));
  EXPECT_EQ(saved_weapons().at(0), sword(1));
  EXPECT_THAT(saved_weapons(), SizeIs(2));
  EXPECT_EQ(saved().orbs(), 2);
  EXPECT_EQ(saved().gems(), 30);
}

TEST_F(PickerWindows, AMilestoneIsClaimedOnceAndOnlyWhenItFits) {
  // Five donated kinds reach the first two milestones. The third needs ten, hence the five that
  // are missing below.
  PreparedSave save = smith(sword()).set_raw("GQDGLL", EncryptScript::EncStr("0051,0052,0053,0054,0055"));
  start(save);
  tap({"CollectionBTN", "RewardsBTN", "EQCOL_G_ITEM1"});
  EXPECT_EQ(take_message(), "Obtained 300 Orvane Gems.");
  expect_clean("milestones");
  tap("EQCOL_G_ITEM2");
  EXPECT_EQ(take_message(), "Donate 5 more Equipment.");
  tap("EQCOL_G_ITEM0");
  EXPECT_EQ(take_message(), "Growth GemObtained 20 pieces.");
  kill();
  launch();
  // A claim must outlive the restart: the gems stay at 300 instead of rising to 600.
  tap({"CollectionBTN", "RewardsBTN", "EQCOL_G_ITEM1"});
  EXPECT_EQ(take_message(), " obtained.");
  EXPECT_EQ(saved().gems(), 300);
  EXPECT_EQ(saved().item_count(item::kGrowthGem), 20);

  quit();
  // This save still has the five donations but none of the claims made above. Sixty stacks fill
  // the bag, so the growth gems have no place to go.
  start(save.set("O_INV_LIST_GL", stack_list_text(std::vector<ITEM_INV_C>(60, {item::kSlateGlue, 1}))));
  tap({"CollectionBTN", "RewardsBTN", "EQCOL_G_ITEM0"});
  EXPECT_EQ(take_message(), "Others inventory is full.");
  EXPECT_FALSE(shows("EQCOL_G_ITEM0/BtnHt"));
}

TEST_F(PickerWindows, EveryWindowHoldsTheLargestNumbers) {
  start(maxed_game());
  // Each path starts from the smithy, and the loop below escapes until ForgeBTN can be tapped
  // again, so the visits do not depend on one another.
  const std::initializer_list<const char*> visits[] = {
      {"EnhanceBTN", "KYOUKAOPENBTN", "EITEM2"},
      {"EnhanceBTN", "AwakeningBTN", "AW_ITEM1"},
      {"EnhanceBTN", "RebornMenuBTN", "EQREITEM1"},
      {"ForgeBTN", "RENSEIOPENBTN1", "EITEM2"},
      {"ForgeBTN", "RENSEIOPENBTN3", "EITEM2"},
      {"ForgeBTN", "RENSEIOPENBTN5", "MIRROR_ITEM1"},
      {"ForgeBTN", "RENSEIOPENBTN5", "HelpBTN"},
      {"ForgeBTN", "RENSEIOPENBTN6", "CMEITEM1/ItemSelectBtn1", "CMEITEM2/ItemSelectBtn2"},
      {"ForgeBTN", "RENSEIOPENBTN6", "HelpBTN"},
      {"StorageBTN", "WithdrawBTN", "AREITEM1"},
      {"StorageBTN", "DepositBTN"},
      {"EnhanceBTN", "RebornMenuBTN"},
      {"CollectionBTN", "RewardsBTN"},
  };
  for (int visit = 0; const auto& path : visits) {
    tap(path);
    // The number comes from the position in the list. A path inserted in the middle renames all
    // the pictures after it.
    expect_clean(fmt::format("smithy-maxed-{}", visit++));
    while (!can_tap("ForgeBTN")) escape();
  }
}

}  // namespace
