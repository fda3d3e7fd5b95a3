/*
 * Plays the ability window in the running game: the experience bar, spending points on stats and
 * skills, the artifacts and the layout of each page. A test starts from a PreparedSave, taps its
 * way to a page, and then compares both the text on the screen and the values in the save.
 * Checking both matters because a spent point has to show at once and also be stored.
 */
#include "character/base_stats.h"
#include "character/skill_levels.h"
#include "support/game_test.h"

namespace {

using testing::HasSubstr;
using AbilityWindow = GameTest;

TEST_F(AbilityWindow, ExperienceBecomesLevelsAndTheFirstBringsATip) {
  // Levels 5, 6 and 7 cost 950 together, which leaves 82. The next level costs 410, so 328 are
  // missing and the bar stands at 82 / 410 = 20 percent.
  start(PreparedSave().level(4).experience(950 + 82).flag(14, 0));
  wait(0.2);
  EXPECT_TRUE(says("Level up! Allocate Ability Points"));
  EXPECT_EQ(text("REMAIN_VALUE"), "328");
  EXPECT_EQ(text("REMAIN_PERCENT"), "20.00％ until Level up.");
  EXPECT_TRUE(shows("RemainCaption"));
  EXPECT_EQ(saved().level(), 7);

  tap({"INFOWND/OKBTN", "AbilityBTN"});
  EXPECT_EQ(text("PLAYERNAME"), "Hero (Lv.7)");
  tap("PointsBTN");
  // Level 5 brings two ability points, levels 6 and 7 one each.
  EXPECT_EQ(text("StatusPoint"), "4");
}

// The last level costs 3,177,563,084,201,353,841; past it the bar says so instead of going blank or freezing. The
// climb is announced, with the first level-up's tip, only when the experience left would not buy another level, which
// at the cap means less than the level after it would cost, about as much again.
TEST_F(AbilityWindow, TheBarSaysMaxLevelAtTheCap) {
  const Decimal last_cost = 3'177'563'084'201'353'841;
  // The second save has 5 experience left after its last level, so the climb is announced. The
  // third has twice the last cost left, so it is not.
  const std::pair<PreparedSave, bool> kCases[] = {{PreparedSave().level(9999).experience(12'345), false},
                                                  {PreparedSave().level(9998).experience(last_cost + 5), true},
                                                  {PreparedSave().level(9998).experience(last_cost * 3), false}};
  for (const auto& [save, announced] : kCases) {
    // The saves in the table are const, so the flag that makes the tip due is set on a copy.
    start(PreparedSave(save).flag(14, 0));
    wait(0.3);
    EXPECT_EQ(says("Level up! Allocate Ability Points"), announced);
    EXPECT_EQ(text("REMAIN_PERCENT"), "Max Level.");
    EXPECT_EQ(text("REMAIN_VALUE"), "");
    EXPECT_FALSE(shows("RemainCaption"));
    // Time for a further level-up to happen if the cap did not hold.
    wait(3);
    EXPECT_EQ(saved().level(), 9999);
  }
}

TEST_F(AbilityWindow, TheExperienceBoostCountsDownOnItsBadge) {
  start(PreparedSave().set("PL_EXPUP_S", 20));
  tap({"STAGEBTN", "STAGE_1", "StageGoBTN"});
  // Joins the countdown near its end, so that the badge can be seen both running and, 5.5 s later,
  // gone.
  wait_until([&] { return text("EXPMAG/Times") == " 5s"; }, 20);
  expect_clean("exp_boost");
  wait(5.5);
  EXPECT_FALSE(shows("EXPMAG"));
}

TEST_F(AbilityWindow, ABatchSpendsTheAbilityPointsThereAre) {
  // One point goes into VIT and raises it from 1 to 2. The x100 button then spends the 30 that
  // remain instead of refusing, which takes STR from 1 to 31, and still reports that the points
  // ran out.
  start(PreparedSave().points(31, 0));
  tap({"AbilityBTN", "PointsBTN"});
  EXPECT_EQ(text("StatusBatchBTN/Text"), "Use x100");
  tap({"VITLabel/StatusPlusBTN", "StatusBatchBTN"});
  // The batch button names the size that the next tap will choose, while the plus buttons carry
  // the size now in force.
  EXPECT_EQ(text("LUKLabel/StatusPlusBTN2/Text"), "x100");
  EXPECT_EQ(text("StatusBatchBTN/Text"), "Use x1000");
  tap("STRLabel/StatusPlusBTN2");
  EXPECT_TRUE(says("No enough Ability Points."));
  EXPECT_EQ(text("STRV_AL"), "31");
  EXPECT_EQ(saved().number("PLSTR"), 31);
  EXPECT_EQ(saved().number("PLVIT"), 2);
  EXPECT_EQ(saved().number("PL_STATUSPOINT"), 0);

  tap("STATUSSETWND/CloseBTN");
  EXPECT_EQ(text("ATKV"), "103");
  // The chosen batch size has to survive a restart.
  restart();
  tap({"AbilityBTN", "PointsBTN"});
  EXPECT_EQ(text("LUKLabel/StatusPlusBTN2/Text"), "x100");
  EXPECT_EQ(text("StatusBatchBTN/Text"), "Use x1000");
  // Two taps lead from x10 over x100 to x1000, after which the button offers x10 again.
  tap({"STATUSSETWND/CloseBTN", "SkillTAB", "SkillBatchBTN", "SkillBatchBTN"});
  EXPECT_EQ(text("ACSKILL04/lvupbtn2/Text"), "x1000");
  EXPECT_EQ(text("SkillBatchBTN/Text"), "Use x10");
}

TEST_F(AbilityWindow, SkillsCostTheirRankAndStopAtTheirCap) {
  // Acceleration goes from 25 to its cap of 30 for 15 points a level, so 75 of the 90 are spent
  // and 15 remain.
  start(PreparedSave().points(0, 90).skill(skill::kHealGroup, skill::kAcceleration, 25));
  tap({"AbilityBTN", "SkillTAB", "HLSKILL03/lvupbtn2"});
  EXPECT_TRUE(says("Max Level."));
  EXPECT_EQ(text("HLSKILL03/name"), "AccelerationLv.30");
  EXPECT_EQ(text("SP_ZAN"), "15");

  // At 4 points a level the remaining 15 buy three levels and leave 3. The batch is content with
  // what it could buy; the single step after it cannot buy anything and says so.
  tap("ACSKILL04/lvupbtn2");
  EXPECT_FALSE(says("No enough Skill Points."));
  tap("ACSKILL04/lvupbtn");
  EXPECT_TRUE(says("No enough Skill Points."));
  EXPECT_EQ(saved().entry("S_ATK_ARRAY", skill::kShockingShot), 3);
  EXPECT_EQ(saved().number("PL_SKILLPOINT"), 3);
}

TEST_F(AbilityWindow, AnArtifactTellsItsEffectOnceFound) {
  start(PreparedSave().artifact(19, 7));
  tap({"AbilityBTN", "ArtifactsBTN", "ART7/artitem2"});
  EXPECT_EQ(text("ART7/artitem2/Count"), "7");
  EXPECT_EQ(text("ArtItemName"), "Artifact of Determination Lv.7");
  EXPECT_EQ(text("ArtItemDetail"), "Critical Damage +14％");

  // This artifact has not been found, so its name stays hidden and the window tells where it comes
  // from.
  tap("ART10/artitem3");
  EXPECT_FALSE(says("Artifact of"));
  EXPECT_THAT(text("ArtItemSource"), HasSubstr("stage 30"));
}

TEST_F(AbilityWindow, EveryPageFitsAnOrdinaryAndTheLargestSave) {
  for (const auto& [name, save] : {std::pair{"middle", middle_game()}, {"maxed", maxed_game()}}) {
    start(save);
    for (const char* button : {"AbilityBTN", "Page2BTN", "SkillTAB", "RecordsTAB", "PointsBTN", "ArtifactsBTN"}) {
      tap(button);
      wait(0.3);
      expect_clean(fmt::format("ability_{}_{}", name, button));
      // The window for ability points lies over the buttons and has to be closed before the next
      // one can be tapped.
      if (shows("STATUSSETWND")) escape();
    }
    quit();
  }
}

}  // namespace
