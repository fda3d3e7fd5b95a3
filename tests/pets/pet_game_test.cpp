// A pet's life in the real game: obtained, fed, carried, changed, bred and set free.
#include "../economy/shop_game_test.h"
#include "core/currency.h"
#include "equipment/effect_table.h"
#include "items/item_ids.h"
#include "ui/help_windows.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::SizeIs;

// These are species ids, so the same number appears in PET_INV_C and in control names: kBigSlime =
// 26 is the one tapped as BRSPECIES26.
constexpr int kSlime = 0, kBear = 1, kUncleChest = 13, kBigSlime = 26, kElfin = 32;

class PetGame : public ShopGameTest {
 protected:
  // The save is taken by value so that the two settings can be added before start() loads it; the
  // taps that follow lead straight into the room and rely on them.
  void enter_pet_room(PreparedSave save) {
    start(save.set("PL_BSVER", 1).set_entry("RENO_LIST_GL1", 1, 1));
    tap({"2FBTN", "3FBTN", "RENOOBJ_A2"});
  }

  // Closes the window after reading it, so that the next tap of a test reaches the window
  // underneath.
  void expect_told(const std::string& message) {
    EXPECT_EQ(text("iDetail"), message);
    tap("INFOWND/OKBTN");
  }

  // Waits before reading, so that the label has caught up with the latest change. The label holds
  // the current and the greatest value around a slash, and stoi skips the blank after it: "120 /
  // 186" gives 186.
  int max_hp() {
    wait(1.2);
    const std::string label = text("HP_VALUE");
    return std::stoi(label.substr(label.find('/') + 1));
  }
};

// Feeding a Slime costs 5 cloth times its level, so levels 1 to 4 take 5 + 10 + 15 = 30 of the 31
// pieces. The next level would cost 20, and one piece is left.
TEST_F(PetGame, TheFirstPetIsFedAndCarriedAndLendsItsEffect) {
  start(PreparedSave().flag(help::kPets, 0).set("FIRSTPET_FLG", 0).material(MAT_KIND::kCloth, 31));
  const int hp_alone = max_hp();
  tap({"PetsBTN", "INFO6/OKBTN"});
  EXPECT_EQ(text("PETITEM0/PetName"), "SlimeLv.1");
  EXPECT_EQ(text("PETINVCOUNTERS"), "1 / 60");
  expect_clean("pets-first");

  tap("PETITEM0/PetLvup");
  EXPECT_EQ(text("PETITEM0/PetLvup/value"), "10");
  // The first button switches to ten levels at a time. The feeding still gains two levels before
  // the cloth runs out, and the message comes on top of that gain.
  tap({"PetLvupChanges", "PETITEM0/PetLvup"});
  EXPECT_TRUE(says("No enough Materials as feed."));
  // The Slime's own effect is 50 + 4 per level, which makes 66 at level 4.
  EXPECT_EQ(text("PETITEM0/PetBaseOP"), "Max HP +66");
  EXPECT_EQ(text("MMat02/Text"), "1");
  tap({"PETITEM0/PetSelect", "PETWND/CloseBTN"});
  // The effect counts only once the pet is carried, so the health is compared with the value taken
  // before the list was opened.
  EXPECT_EQ(max_hp(), hp_alone + 66);

  // The game is stopped before the save is read, which shows that the feeding and the carrying
  // were stored without a further step.
  kill();
  EXPECT_THAT(saved().pets(), ElementsAre(PET_INV_C{kSlime, 4, effect::kAttackSpeed, 1, 0, 0, 1, 0}));
  EXPECT_EQ(saved().material(MAT_KIND::kCloth), 1);
  launch();
  EXPECT_EQ(max_hp(), hp_alone + 66);
  tap("PetsBTN");
  // The choice of ten levels outlives the restart too.
  EXPECT_EQ(text("PetLvupChanges/Value"), "10 times");
}

TEST_F(PetGame, FeedingStopsAtTheLockAndTheLimitAndMayTakeItems) {
  // A multiplier of 10 asks for more levels than either pet can gain here, so both feedings have
  // to stop early.
  start(
      PreparedSave().materials(1'000'000).set("PETLVUP_MAG", 10).item("1035", 20).pet({kUncleChest, 4}).pet({kElfin}));
  tap({"PetsBTN", "PetLvupLocks", "PETITEM0/PetLvup"});
  EXPECT_TRUE(says("Level up is locked."));
  EXPECT_EQ(saved().number("PLvLockFlg"), 1);
  // The same button takes the lock off again. The Uncle Chest then rises from 4 to its limit of 5
  // and reports the limit, although ten levels were asked for.
  tap({"PetLvupLocks", "PETITEM0/PetLvup"});
  EXPECT_TRUE(says("Reached max Level."));
  tap("PETITEM1/PetLvup");
  EXPECT_THAT(saved().pets(), ElementsAre(PET_INV_C{kUncleChest, 5}, PET_INV_C{kElfin, 2}));
  // One level of the Uncle Chest cost 1,000,000 - 640,000 = 360,000 grass.
  EXPECT_EQ(saved().material(MAT_KIND::kGrass), 640'000);
  // The Elfin eats items instead of material: 18 of the 20 went into its single level.
  EXPECT_EQ(saved().item_count("1035"), 2);
}

TEST_F(PetGame, OnlyPetsThatAreNeitherCarriedNorLockedAreSetFree) {
  // The ids equal the list positions, so the pets left at the end can be told apart by id.
  start(PreparedSave().pet({0}).pet({1}).pet({2}).pet({3}).pet({4}).pet({5}));
  // Two pets may be carried in this save, so the third choice is refused and pets 1 and 2 stay
  // chosen.
  tap({"PetsBTN", "PETITEM1/PetSelect", "PETITEM2/PetSelect", "PETITEM3/PetSelect"});
  EXPECT_TRUE(says("Can't carry more Pets."));
  // Pet 2 is taken back, pet 3 stays locked. The second tap on the lock of pet 4 does not unlock
  // it at once but asks for confirmation first.
  tap({"PETITEM2/PetSelectRelease", "PETITEM3/PetLockBtn", "PETITEM4/PetLockBtn", "PETITEM4/PetLockBtn"});
  expect_clean("pets-unlock");
  // Confirming unlocks pet 4. The icon of the locked pet 3 still opens the window, and the refusal
  // comes only on OK.
  tap({"PETLOCKCONFIRMS/OKBTN", "PETITEM3/PetIcon", "PETDELETEWND/OKBTN"});
  EXPECT_TRUE(says("Can't set free selected or locked Pets."));
  tap({"PETDELETEWND/CancelBTN", "PETITEM0/PetIcon"});
  EXPECT_EQ(text("PETNAMES"), "SlimeLv.1");
  expect_clean("pets-set-free");
  tap("PETDELETEWND/OKBTN");
  EXPECT_THAT(saved().pets(), SizeIs(5));
  // Removing the first pet moves the others up, so PETITEM0 now stands for the Bear.
  EXPECT_EQ(text("PETITEM0/PetName"), "BearLv.1");

  tap("FreeAllBTN");
  expect_clean("pets-set-all-free");
  tap("PETDELETEWND2/OKBTN");
  // Pet 1 survives because it is carried and pet 3 because it is locked. Pet 2, taken back, and
  // pet 4, unlocked, go with the rest.
  EXPECT_THAT(saved().pets(),
              ElementsAre(PET_INV_C{.PETID = 1, .PET_SET_FLG = 1}, PET_INV_C{.PETID = 3, .PET_LOCK_FLG = 1}));
}

TEST_F(PetGame, AFullListFillsThreePagesAndSixPetsStandInTheField) {
  start(maxed_game());
  tap("PetsBTN");
  expect_clean("pets-full");
  tap("PAGE_3");
  // A page holds 20 pets and the names carry the list index, not the place on the page, so page
  // three runs from PETITEM40 to PETITEM59.
  EXPECT_TRUE(can_tap("PETITEM40/PetLvup"));
  EXPECT_TRUE(can_tap("PETITEM59/PetLvup"));
  EXPECT_FALSE(shows("PETITEM39"));
  expect_clean("pets-last-page");
  tap({"CleanUpBTN", "INFOWND/OKBTN", "PETWND/CloseBTN", "STAGEBTN", "STAGE_1", "StageGoBTN"});
  wait(3);
  expect_clean("pets-in-the-field");
}

TEST_F(PetGame, TakingBackTheLastPetOnAStageEndsItsEffectAndTheCollecting) {
  // A Slime of level 100 gives 50 + 4 * 100 = 450 health, the amount that has to vanish below.
  start(PreparedSave().set("PL_EQAUTO_GET", 1).pet({.PETID = kSlime, .PETLV = 100, .PET_SET_FLG = 1}));
  tap({"STAGEBTN", "STAGE_1", "StageGoBTN"});
  // Read on the stage with the pet still carried, so that taking it back is the only difference
  // between the two readings.
  const int hp_with_pet = max_hp();
  EXPECT_EQ(saved().number("PL_EQAUTO_GET"), 1);
  tap({"PetsBTN", "PETITEM0/PetSelectRelease", "PETWND/CloseBTN"});
  EXPECT_EQ(max_hp(), hp_with_pet - 450);
  // With no pet carried any more, the setting is switched off in the save as well, not just
  // ignored.
  EXPECT_EQ(saved().number("PL_EQAUTO_GET"), 0);
}

TEST_F(PetGame, ALotteryPetIsOwnedOnlyOnceItIsKept) {
  start(tycoon());
  open_trade(2);
  // Closing the prize window gives the pet up, although the purchase has been made.
  tap({"OTRITEM3/BuyBTN", "PET_GET_WND/CloseBTN"});
  EXPECT_THAT(saved().pets(), SizeIs(0));

  tap("OTRITEM3/BuyBTN");
  // Escape must leave the prize window open: its texts are read next and its OK button is tapped
  // after that.
  escape();
  // The prize is random, so its texts are remembered here and compared with the list after the
  // restart.
  const std::string name = text("PG_NAME"), effect = text("PG_OP1");
  expect_clean("pet-won");
  tap("PET_GET_WND/OKBTN");
  kill();
  launch();
  tap("PetsBTN");
  EXPECT_EQ(text("PETINVCOUNTERS"), "1 / 60");
  EXPECT_EQ(text("PETITEM0/PetName"), name + "Lv.1");
  EXPECT_EQ("Effect 1:" + text("PETITEM0/PetOP1"), effect);
}

TEST_F(PetGame, AnEggHatchesTheChosenPetLockedWithItsEffectsAtTheirBest) {
  start(PreparedSave().no_items().item(item::kDemonEgg, 2));
  // PrevBTN1 is tapped while the first effect is still unset, which must neither go below zero nor
  // wrap round to the last effect; hence the refusal.
  tap({"ItemsBTN", "CITEM1", "USEBTN", "PrevBTN1", "PBITEM1"});
  expect_told("Didn't select all the Effects.");
  // Both choices start at 0, so tapping as often as the effect's id lands exactly on that effect.
  for (int step = 0; step < effect::kAttack; ++step) tap("NextBTN1");
  for (int step = 0; step < effect::kExtraDamage; ++step) tap("NextBTN2");
  EXPECT_EQ(text("PB_TEXT01"), "Attack +80");
  expect_clean("egg");
  tap("PBITEM1");
  EXPECT_EQ(text("petname"), "Pet Name: BearLv.1");
  expect_clean("egg-confirmation");
  tap("PETBCONFWND/OKBTN");
  expect_told("BearObtained");
  EXPECT_FALSE(shows("COMPENSEWND"));
  // The values 80 and 60 are the best for effects 3 and 9, and the last field shows that the pet
  // arrives locked.
  EXPECT_THAT(saved().pets(), ElementsAre(PET_INV_C{kBear, 1, 3, 80, 9, 60, 0, 1}));
  EXPECT_EQ(saved().item_count(item::kDemonEgg), 1);
}

TEST_F(PetGame, AnEffectIsChangedForGems) {
  const PET_INV_C bear{kBear, 7, effect::kAttack, 5, 0, 0, 1, 1};
  // A change costs 100,000 gems. 199,999 pay for one and leave 99,999, a single gem short of the
  // second.
  enter_pet_room(PreparedSave().gems(199'999).pet({kSlime}).pet(bear));
  expect_clean("pet-room");
  tap({"EffectChangeBTN", "ChangeBTN"});
  // The missing pet is reported before the missing effect, so the two refusals are met in this
  // order.
  expect_told("Didn't select any Pet.");
  tap({"PETCHANGE_ITEM1", "ChangeBTN"});
  expect_told("Didn't select any Effect.");
  tap("EffectBTN2");
  EXPECT_EQ(text("PEC_OP2"), "Effect 2: None");
  expect_clean("effect-change");
  tap("ChangeBTN");
  expect_clean("effect-change-confirmation");
  tap("PETCHANGECONFIRMWND/OKBTN");
  expect_clean("effect-change-result");
  EXPECT_EQ(text("PEC_OP2"), "Effect 2: " + text("RESULT"));
  EXPECT_THAT(text("MMat06/Text"), EndsWith("999"));

  PET_INV_C changed = saved().pets().at(1);
  // exchange hands out the new value for the check and puts 0 back into the copy. Once both fields
  // are cleared, the comparison with bear proves that nothing else about the pet changed.
  EXPECT_GT(std::exchange(changed.PET_OP_2, 0), 0);
  EXPECT_GT(std::exchange(changed.PET_OP_2_V, 0), 0);
  EXPECT_EQ(changed, bear);
  EXPECT_EQ(saved().gems(), 99'999);
  tap({"PETCHANGERESULT/OKBTN", "ChangeBTN"});
  expect_told("No enough Orvane Gems.");
}

TEST_F(PetGame, ThreeGrownPetsAreBredIntoOneWithTheFirstOnesEffects) {
  // Big Slime takes Slimes from level 100 up. too_young misses that by one level, while spare
  // qualifies but is never chosen; both have to survive.
  const PET_INV_C too_young{kSlime, 99}, spare{kSlime, 120};
  enter_pet_room(PreparedSave()
                     .pet(too_young)
                     .pet({kSlime, 100, 0, 0, 0, 0, 1, 1})
                     .pet({kSlime, 100, effect::kAttack, 7, effect::kDefense, 8})
                     .pet(spare)
                     .pet({kSlime, 300}));
  const int hp_with_pet = max_hp();
  tap({"BreederBTN", "SelectBTN"});
  EXPECT_TRUE(says("Didn't select the Pets to be exchanged."));
  tap("BRSPECIES26");
  EXPECT_EQ(text("TradePetNameLabel"), "ExchangeBig Slime");
  expect_clean("breeder");

  // The BRITEM numbers count candidates, not list positions: the level 99 Slime is left out, so
  // BRITEM0 is the second pet. Giving it to slot 1 empties slot 0, which is why the breeding is
  // refused.
  tap({"SelectBTN", "BRITEM0/selectbtn0", "BRITEM0/selectbtn1", "BRITEM3/selectbtn2", "BreedBTN"});
  EXPECT_TRUE(says("3 Pets have to be assigned."));
  EXPECT_EQ(text("PET00/petname"), "-");
  EXPECT_FALSE(shows("BRITEM4"));
  // The pet with Attack +7 and Defense +8 takes the first slot, the one whose effects are passed
  // on.
  tap("BRITEM1/selectbtn0");
  expect_clean("breeder-selection");
  tap("BreedBTN");
  EXPECT_EQ(text("OPV2"), "Defense +8");
  expect_clean("breeder-confirmation");
  tap("PETBRCONFIRMWND/OKBTN");
  expect_told("ObtainedBig Slime");
  // The spare Slime is the one candidate left of the three needed.
  EXPECT_EQ(text("BRSPECIES26/count"), "1 / 3");
  // The carried Slime of level 100 was among those bred, so its 450 health goes with it.
  EXPECT_EQ(max_hp(), hp_with_pet - 450);

  kill();
  EXPECT_THAT(saved().pets(),
              ElementsAre(too_young, spare, PET_INV_C{kBigSlime, 1, effect::kAttack, 7, effect::kDefense, 8, 0, 1}));
  launch();
  tap("PetsBTN");
  // The bred pet is saved last but shown first here, so a PETITEM number must not be taken for a
  // position in the save.
  EXPECT_EQ(text("PETITEM0/PetName"), "Big SlimeLv.1");
}

TEST_F(PetGame, TheLongestEffectFitsEveryWindow) {
  // Both effects of both pets use the longest text, so that each window meets its widest lines.
  constexpr int kDemon = 10, kForneus = 35, kLongest = effect::kAilmentResistance;
  enter_pet_room(PreparedSave()
                     .pet({kForneus, 95, kLongest, 15, kLongest, 15, 1, 1})
                     .pet({kDemon, 500, kLongest, 15, kLongest, 15}));
  tap({"EffectChangeBTN", "PETCHANGE_ITEM0"});
  expect_clean("effect-change-longest");
  // Species 35 does not breed from itself, so the candidate tapped here is the Demon of level 500.
  tap({"PETCHANGEWND/CloseBTN", "BreederBTN", "BRSPECIES35", "SelectBTN", "BRITEM0/selectbtn0"});
  expect_clean("breeder-longest");
  // The windows lie on top of one another and are closed from the innermost outwards before
  // PetsBTN can be reached.
  tap({"PETBRSELECTWND/CloseBTN", "PETBREEDERWND/CloseBTN", "PETCHANGESWND/CloseBTN", "PetsBTN"});
  expect_clean("pets-longest");
}

TEST_F(PetGame, ThePetRoomHoldsAFullList) {
  enter_pet_room(maxed_game());
  tap({"EffectChangeBTN", "PETCHANGE_ITEM57", "EffectBTN1"});
  expect_clean("effect-change-full");
  tap({"PETCHANGEWND/CloseBTN", "BreederBTN"});
  EXPECT_EQ(text("BRSPECIES32/needs"), "Takes 3 × Angel Wizard Lv.400+") << "one blank, though the name ends in one";
  // With 50 species numbered from 0, this is the last entry of the breeder's list.
  tap({"BRSPECIES49", "SelectBTN"});
  expect_clean("breeder-full");
}

}  // namespace
