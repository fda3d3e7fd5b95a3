/*
 * Plays retirement through the windows of the running game: a prepared save is started, buttons
 * are tapped by name, and the shown texts are compared. What a retirement changed is then read
 * from the save file, in one test after the game was killed, which also shows that a new launch
 * finds the same state.
 */
#include "character/skill_levels.h"
#include "core/currency.h"
#include "support/game_test.h"

namespace {

class RetirementWindow : public GameTest {
 protected:
  // Holds values that a retirement resets, such as the skill and the base stat, next to values it
  // keeps, such as the gold and the artifact. Level 100 with 30 stages makes the reward 310.
  static PreparedSave veteran() {
    PreparedSave save;
    save.level(100).materials(100).gold(1234).cleared_stages(5).set("PL_ACC_STAGE", 30).points(9, 9);
    return save.base_stat(0, 50).skill(skill::kAttackGroup, skill::kBladeRush, 7).artifact(3, 4);
  }

  void tap_and_check(const char* button) {
    tap(button);
    wait(0.3);
    expect_clean(fmt::format("retirement_{}", button));
  }
};

TEST_F(RetirementWindow, RetiringInTownStartsANewGeneration) {
  start(veteran().last_seen(*parse_utc("2026-03-10T11:00:00Z")));
  tap("STAGEBTN");
  tap_and_check("SP_1");
  tap_and_check("ExplainBTN");
  escape();
  tap_and_check("RetireBTN");
  EXPECT_EQ(text("GetOrvaneStoneC"), "Orvane Gems x 310");
  tap_and_check("GENERATION_OKBTN");
  EXPECT_TRUE(says("as the reward of Retiring for the first time!"));
  tap("INFOWND/OKBTN");
  EXPECT_FALSE(shows("STAGEWND"));
  EXPECT_FALSE(shows("CONGICON"));
  // The new badge adds its 2 % at once, and the hero is in town for what only the town offers.
  tap("AbilityBTN");
  EXPECT_EQ(text("ADDDMGV_ADD"), "+2%");
  escape();
  tap({"SettingsBTN", "TransferBTN"});
  EXPECT_TRUE(shows("ANCHANGEWND"));

  // The file is read after the game has ended, so a change that was made only in memory would be
  // missing here.
  kill();
  const SavedFile file = saved();
  EXPECT_EQ(file.level(), 1);
  EXPECT_EQ(file.gems(), 310);
  EXPECT_EQ(file.material(MAT_KIND::kSoul), 0);
  EXPECT_EQ(file.number("PLSTR"), 1);
  EXPECT_EQ(file.entry("S_ATK_ARRAY", skill::kBladeRush), 0);
  EXPECT_FALSE(file.cleared(1));
  EXPECT_EQ(file.gold(), 1234);
  EXPECT_EQ(file.entry("ART_LIST", 3), 4);
  for (const char* gift : {"0036", "1020", "0023", "0024", "0025"}) EXPECT_EQ(file.item_count(gift), 1) << gift;

  launch();
  tap("AbilityBTN");
  EXPECT_EQ(text("SEDAIKOUTAI"), "Retirement: 1 times");
  EXPECT_EQ(text("HPV"), "412");
}

TEST_F(RetirementWindow, TooFewMaterialsChangeNothing) {
  // The later call replaces the 100 iron from veteran() with one less than the price.
  start(veteran().material(MAT_KIND::kIron, 99));
  tap({"STAGEBTN", "SP_1", "RetireBTN", "GENERATION_OKBTN"});
  EXPECT_TRUE(says("No enough Materials."));
  EXPECT_EQ(saved().level(), 100);
}

TEST_F(RetirementWindow, TheRetirementAreaLeadsToItAndAnHeirIsTooYoung) {
  start(veteran().retirements(1).materials(200));
  tap({"STAGEBTN", "SP_1", "GENERATIONSWND/CloseBTN", "StageGoBTN"});
  wait_until([&] { return can_tap("RetireHereBTN"); }, 10);
  wait(3);
  expect_clean("retirement_area");
  tap("RetireHereBTN");
  tap_and_check("GENERATION_OKBTN");
  EXPECT_EQ(saved().number("PL_RC"), 2);

  // The hero is back at level 1, and that is the reason given. The counter must stay at 2.
  tap({"RetireHereBTN", "GENERATION_OKBTN"});
  EXPECT_TRUE(says("You can Retire after reaching Level 65."));
  EXPECT_EQ(saved().number("PL_RC"), 2);
}

TEST_F(RetirementWindow, FitsTheLargestSave) {
  start(maxed_game());
  tap({"STAGEBTN", "SP_1"});
  wait(0.3);
  expect_clean("retirement_maxed");
}

}  // namespace
