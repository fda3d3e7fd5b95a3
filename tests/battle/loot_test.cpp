// Kills in the real game: what they pay, the chests that they leave and automatic collecting.
#include "core/currency.h"
#include "items/item_ids.h"
#include "support/full_bags.h"
#include "support/game_test.h"

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::StartsWith;

// Most tests start from a prepared save, enter stage 1, wait for the kill and then compare the
// screen with the save file. Pieces and money are read from the file, so a change counts only once
// it has been saved.
class Looting : public GameTest {
 protected:
  // A hero for whom stage 1 is no trouble, and whose next monster there is the boss: a boss always drops a piece.
  static PreparedSave before_the_boss() { return PreparedSave().level(30).base_stat(0, 300).field_count(1, 20); }

  static PreparedSave with_pet(PreparedSave save) { return save.pet({.PETID = 1, .PET_SET_FLG = 1}); }

  void enter_stage_one() {
    tap({"STAGEBTN", "STAGE_1", "StageGoBTN"});
    wait(0.3);
  }

  void wait_for_the_kill() {
    // The experience label marks the kill. It is looked for every 0.1 s so that the caller can
    // still read the rewards while they are on the screen.
    wait_until([&] { return shows("EXPANIM"); }, 60, 0.1);
  }

  int pieces() const {
    int count = 0;
    for (const auto& bag : saved().bags()) count += static_cast<int>(bag.size());
    return count;
  }

  int chests() {
    // Counts the chest buttons by the end of their path, since several chests can lie on the field
    // together.
    return static_cast<int>(std::ranges::count_if(buttons(), [](const auto& b) { return b.path.ends_with("/CHEST"); }));
  }

  // Reads the base and the added attack from the ability window and closes it again, so that the
  // caller's next tap finds the screen as it was.
  int64_t attack() {
    tap("AbilityBTN");
    const int64_t total = number_in("ATKV") + number_in("ATKV_ADD");
    tap("MENUWND/CloseBTN");
    return total;
  }

  int64_t number_in(const std::string& path) {
    const std::string label = text(path);
    // Skips a lead such as "EXP+" and reads up to the first character that is not a digit. A label
    // without digits makes substr throw, which fails the test.
    return std::stoll(label.substr(label.find_first_of("0123456789")));
  }
};

// This hero fells the boss within a second of its coming, while "Boss appears!" is still on its spot. The kill's
// label comes at the middle of the screen, and the arrival's goes up out of its way for the rest of its time.
TEST_F(Looting, TheBossKillMessageComesUnderTheArrivalMessage) {
  start(before_the_boss());
  // The taps are made here without the pause of enter_stage_one(), because the arrival message
  // must be caught as it comes.
  tap({"STAGEBTN", "STAGE_1", "StageGoBTN"});
  wait_until([&] { return says("Boss appears!"); }, 10, 0.05);
  wait_until([&] { return says("Boss!\n"); }, 5, 0.05);
  const std::vector<DrawnText> arrival = drawn_saying("Boss appears!"), kill = drawn_saying("Boss!");
  ASSERT_EQ(arrival.size(), 1u);
  ASSERT_EQ(kill.size(), 1u);
  // Heights grow upwards, so the arrival's lower edge must be at or above the kill's upper edge.
  EXPECT_GE(arrival[0].bottom, kill[0].top);
  EXPECT_NEAR((kill[0].bottom + kill[0].top) / 2, 568, 4);
}

TEST_F(Looting, ABossKillIsPaidShownAndSavedAtOnce) {
  // Starting with no gold, the saved total must equal the amount on the label.
  start(before_the_boss().gold(0).flag(13, 0));
  enter_stage_one();
  wait_for_the_kill();
  EXPECT_THAT(text("EXPANIM/expt"), StartsWith("EXP+"));
  EXPECT_TRUE(says("Boss!"));
  EXPECT_TRUE(shows("INFO13"));

  const SavedFile file = saved();
  EXPECT_EQ(file.gold(), Decimal(number_in("GOLDANIMS/expt")));
  EXPECT_EQ(file.decimal("PL_EXP_ALL"), Decimal(number_in("EXPANIM/expt")));
  EXPECT_EQ(file.number("PL_MOB_COUNTER"), 1);
  EXPECT_GE(file.number("PL_MATERIAL"), 5);
  EXPECT_GE(file.orbs(), 2);
  EXPECT_EQ(file.item_count(item::kGrowthGem), 1);
  EXPECT_EQ(file.field_count(1), 21);
  EXPECT_TRUE(file.cleared(1));
  EXPECT_EQ(text("MMat07/Text"), std::to_string(file.orbs()));

  tap("INFO13/OKBTN");
  // With the notice closed the hero has to go on by himself, as far as field 2 of the next stage.
  wait_until([&] { return saved().field_count(2) == 2; }, 60);
}

TEST_F(Looting, TakingAChestGivesThePieceAndTheBonus) {
  start(before_the_boss());
  enter_stage_one();
  wait_for_the_kill();
  wait(0.3);
  expect_clean("boss-kill");
  tap("CHEST");
  // Read now, because the tap on D_okBTN closes the window.
  const int64_t gold = number_in("D_MatGC");
  EXPECT_THAT(text("D_op3"), "Effect 3:None");
  // Taken after the kill was paid, so the difference in gold is the chest's bonus alone.
  const SavedFile before = saved();
  const int owned = pieces();
  tap("D_okBTN");
  EXPECT_FALSE(shows("DROP_W"));
  EXPECT_FALSE(can_tap("CHEST"));
  EXPECT_EQ(pieces(), owned + 1);
  EXPECT_EQ(saved().gold(), before.gold() + gold);
  EXPECT_EQ(saved().number("PL_EQGET_COUNTER"), 2);
}

TEST_F(Looting, AFullBagLeavesOnlyTheBonus) {
  start(with_full_bags(before_the_boss()));
  enter_stage_one();
  wait_for_the_kill();
  const Decimal before = saved().gold();
  tap({"CHEST", "D_okBTN"});
  EXPECT_TRUE(says("inventory is full."));
  // The refused piece pays nothing yet and the window stays open; only declining it below brings
  // the bonus.
  EXPECT_EQ(saved().gold(), before);

  const int64_t gold = number_in("D_MatGC");
  tap("D_ngBTN");
  EXPECT_EQ(pieces(), kPiecesInFullBags);
  EXPECT_EQ(saved().gold(), before + gold);
  EXPECT_EQ(saved().number("PL_EQGET_COUNTER"), 1);
}

TEST_F(Looting, AChestLastsThirtySecondsAndNeverReachesTown) {
  const auto win_a_chest = [&] {
    start(before_the_boss());
    enter_stage_one();
    wait_for_the_kill();
  };
  win_a_chest();
  // The chest is still there after 29 s, and 1.2 s more take it past its thirty. The count is
  // compared with the one before because other chests may lie there too.
  wait(29);
  const int before = chests();
  wait(1.2);
  EXPECT_EQ(chests(), before - 1);
  quit();

  win_a_chest();
  tap({"TOWNBTN", "TownBackWND/OKBTN"});
  wait(0.6);
  EXPECT_EQ(chests(), 0);
}

TEST_F(Looting, AFoundWeaponIsWornAndTheOldOneSold) {
  start(before_the_boss().base_stat(2, 300));
  enter_stage_one();
  // Declines one chest after another until a weapon comes up that is not a Rusty one; "Attack+"
  // tells a weapon from other pieces.
  while (true) {
    wait_until([&] { return can_tap("CHEST"); }, 600, 2);
    tap("CHEST");
    if (text("D_param").starts_with("Attack+") && !text("D_itemname").starts_with("Rusty")) break;
    tap("D_ngBTN");
  }
  const std::string found = text("D_itemname");
  EXPECT_THAT(text("D_param"), testing::EndsWith("s ]"));
  wait(0.3);
  expect_clean("drop-window");
  tap({"D_okBTN", "TOWNBTN", "TownBackWND/OKBTN"});
  wait(1);

  const int64_t attack_before = attack();
  // The starting weapon is the first entry and the found one the second. Once the first is sold,
  // the found one moves up to EITEM1.
  tap({"ItemsBTN", "EQITEMBTN", "EITEM2", "EQBTN"});
  EXPECT_EQ(text("EITEM2/ItemName"), "[E] " + found);
  const Decimal gold_before = saved().gold();
  tap({"EITEM1", "SELLBTN", "SELLWND/OKBTN", "ITEMWND/CloseBTN"});
  const int64_t attack_after = attack();
  EXPECT_GT(attack_after, attack_before);

  // From here on the values come from a fresh start, so the worn weapon, the sale and the attack
  // must all have reached the save.
  kill();
  launch();
  EXPECT_EQ(attack(), attack_after);
  EXPECT_GT(saved().gold(), gold_before);
  tap({"ItemsBTN", "EQITEMBTN"});
  EXPECT_EQ(text("EITEM1/ItemName"), "[E] " + found);
  EXPECT_EQ(text("NOWBAGSIZE"), "1 / 10");
}

TEST_F(Looting, TheLastStagesLootFitsItsWindow) {
  // Automatic collecting is turned off, or the piece could go to the bag without leaving a chest
  // to open.
  start(maxed_game().set("PL_EQAUTO_GET", 0));
  tap({"STAGEBTN", "NextPageBTN", "NextPageBTN", "STAGE_30", "StageGoBTN"});
  wait_until([&] { return can_tap("CHEST"); }, 600, 0.2);
  expect_clean("late-kill");
  tap("CHEST");
  wait(0.3);
  expect_clean("late-drop-window");
}

TEST_F(Looting, DeathComesBeforeAnOpenDropWindow) {
  // He fights on from stage to stage until one is too much for him.
  start(before_the_boss().set("KEIRYOU", 1));
  enter_stage_one();
  wait_until([&] { return can_tap("CHEST"); }, 60);
  tap("CHEST");
  wait_until([&] { return shows("DEADWND"); }, 20'000, 10);
  // The death window holds back the drop window, which must answer again once the death has been
  // dealt with.
  EXPECT_FALSE(can_tap("D_okBTN"));
  wait_until([&] { return can_tap("D_okBTN"); }, 30);
}

TEST_F(Looting, AStageRaisesItsOwnArtifact) {
  start(before_the_boss().cleared(1).set("KEIRYOU", 1));
  enter_stage_one();
  wait_until([&] { return saved().number("PL_ART_COUNTER") > 0; }, 20'000, 60);
  // The first entry equals the whole counter, so no other artifact was raised.
  EXPECT_EQ(saved().entry("ART_LIST", 0), saved().number("PL_ART_COUNTER"));
}

TEST_F(Looting, AutoCollectNeedsAPet) {
  start(before_the_boss().set("PL_EQAUTO_GET", 1));
  enter_stage_one();
  // The save had the option on, but without a pet entering the stage turns it off. The tap must
  // not turn it on again either.
  EXPECT_EQ(saved().number("PL_EQAUTO_GET"), 0);
  tap("EAON");
  EXPECT_TRUE(says("You need at least one Pet."));
  EXPECT_EQ(saved().number("PL_EQAUTO_GET"), 0);
}

TEST_F(Looting, AutoCollectPutsThePieceIntoItsBag) {
  start(with_pet(before_the_boss()));
  // Counted before the fight, because collecting adds the piece at the kill itself and leaves no
  // chest to take.
  const int owned = pieces();
  enter_stage_one();
  tap("EAON");
  EXPECT_TRUE(says("Auto Equipment Collecting on."));
  EXPECT_EQ(saved().number("PL_EQAUTO_GET"), 1);
  wait_for_the_kill();
  EXPECT_THAT(screen_text(), ContainsRegex("Obtained: .*\\[Common\\]"));
  EXPECT_FALSE(can_tap("CHEST"));
  EXPECT_EQ(pieces(), owned + 1);
  expect_clean("auto-collect");
}

TEST_F(Looting, AFullBagLosesThePieceUnlessItCanBeAutoSold) {
  for (const bool merchants_might : {false, true}) {
    start(with_pet(with_full_bags(before_the_boss())).gold(0).set("PL_MERCH", merchants_might ? 12 : 0));
    enter_stage_one();
    tap("EAON");
    wait_for_the_kill();
    EXPECT_THAT(screen_text(), HasSubstr(merchants_might ? "Equipment auto-sold." : "inventory is full."));
    // Gold starts at 0, so the saved total exceeds the kill's label only if a sale was added to
    // it. The bags stay full in both cases.
    EXPECT_EQ(saved().gold() > number_in("GOLDANIMS/expt"), merchants_might);
    EXPECT_EQ(pieces(), kPiecesInFullBags);
    quit();
  }
}

// The monster's shake, which light mode leaves out, draws from the one random source; so a fight in either mode is
// the same every time from the same save and seed, though the two modes may differ.
TEST_F(Looting, EitherModeGivesOneOutcomeFromOneSaveAndSeed) {
  const auto outcome = [&](int light_mode) {
    start(before_the_boss().set("KEIRYOU", light_mode));
    enter_stage_one();
    wait(60);
    // The game is closed before the file is read, so both runs are compared at the same point.
    quit();
    return std::tuple(saved().gold(), saved().number("PL_MATERIAL"), saved().gems(), saved().number("PL_MOB_COUNTER"));
  };
  // Each mode is run twice and compared with itself, never with the other mode.
  for (const int light_mode : {0, 1}) EXPECT_EQ(outcome(light_mode), outcome(light_mode)) << light_mode;
}

}  // namespace
