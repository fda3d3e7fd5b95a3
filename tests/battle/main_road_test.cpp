// The fight as a player meets it: by touch, from the town.
#include "support/game_test.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

class MainRoad : public GameTest {
 protected:
  // Has to start from the town, where STAGEBTN is. News is dismissed after that tap so that no
  // window covers the stage list, and the closing half second lets the fight get under way before
  // a caller looks at it.
  void enter(int stage) {
    tap("STAGEBTN");
    dismiss_news();
    tap(fmt::format("STAGE_{}", stage));
    tap("StageGoBTN");
    wait(0.5);
  }

  // Tips and gifts, which stand in the way until they are read.
  void dismiss_news() {
    while (can_tap("OKBTN")) tap("OKBTN");
  }

  void await_death() {
    wait_until([&] { return shows("DEADWND"); }, 120, 0.1);
  }

  // Stage 6 is far too much for a hero of level 1.
  static PreparedSave outmatched() { return PreparedSave().cleared_stages(5).field_count(6, 35); }
};

TEST_F(MainRoad, ANewGameGetsPastTheFirstBossAndKeepsItsProgress) {
  launch();
  type("Ann");
  dismiss_news();
  enter(1);
  // Plays on until the label is shown and contains the given part. Each round first closes
  // whatever news has come up and uses the skill if it can be tapped, so the fight does not stall
  // behind a window. shows() is asked first so that text() is read from a visible label.
  const auto play_until = [&](const std::string& label, const std::string& part) {
    wait_until(
        [&] {
          dismiss_news();
          if (can_tap("ASKILL_1")) tap("ASKILL_1");
          return shows(label) && text(label).find(part) != std::string::npos;
        },
        300);
  };
  play_until("MOBNAME", "Turtle KingBoss");
  expect_clean("first-boss");
  play_until("FIELDNAME", "Deep Forest");
  const std::string hero = text("PlayerName");
  // Any other level in the name proves that the kills brought experience before the restart.
  EXPECT_NE(hero, "Ann\u3000 < Lv.1 >");

  restart();
  dismiss_news();
  EXPECT_TRUE(saved().cleared(1));
  EXPECT_GT(saved().level(), 1);
  EXPECT_GT(saved().gold(), Decimal(-1'000'000'120));
  EXPECT_EQ(text("PlayerName"), fmt::format("Ann\u3000 < Lv.{} >", saved().level()));
  enter(2);
  EXPECT_THAT(text("FIELDNAME"), HasSubstr("Deep Forest"));
}

// Each revival costs ten fields, so the count goes from 35 to 25 by the button and from 25 to 15
// by letting the countdown run out.
TEST_F(MainRoad, TheHeroRevivesTenFieldsBackByButtonOrCountdown) {
  start(outmatched().flag(15, 0));
  enter(6);
  await_death();
  EXPECT_THAT(text("HP_VALUE"), StartsWith("0 / "));
  EXPECT_EQ(text("HUKKATSU"), "Resurrection countdown20 s");
  wait(0.5);
  expect_clean("first-death");
  tap("ReviveBTN");
  EXPECT_THAT(text("iDetail"), StartsWith("You will resurrect 10 Stages back"));
  dismiss_news();
  wait(0.2);
  EXPECT_EQ(text("HP_VALUE"), "408 / 408");
  EXPECT_EQ(saved().field_count(6), 25);

  await_death();
  // The tip comes with the first death and must not return with the second.
  EXPECT_FALSE(shows("iDetail"));
  // After 18.5 s the 20 s countdown is still running and the hero has 0 HP; another 2.5 s makes 21
  // s, just past its end.
  wait(18.5);
  EXPECT_EQ(text("HP_VALUE"), "0 / 408");
  expect_clean("death");
  wait(2.5);
  EXPECT_FALSE(shows("DEADWND"));
  EXPECT_EQ(saved().field_count(6), 15);
}

// The town is opened in mid-fight and the hero falls behind it. Going home restores his HP and
// costs ten fields like a revival: 35 becomes 25.
TEST_F(MainRoad, TheFallenHeroCanGoHomeWhateverWasOpen) {
  start(outmatched());
  enter(6);
  tap("TOWNBTN");
  await_death();
  tap("returnbtn");
  wait(1.1);
  EXPECT_EQ(text("HP_VALUE"), "408 / 408");
  EXPECT_FALSE(shows("ASKILL_1"));
  tap({"STAGEBTN", "STAGE_6"});
  EXPECT_EQ(text("StageFieldValue"), "Stage: 25");
}

TEST_F(MainRoad, TheLargestNumbersFitTheField) {
  start(maxed_game());
  dismiss_news();
  enter(10);
  // Twelve looks 0.37 s apart spread the layout check over about 4.4 s of fighting.
  for (int look = 0; look < 12; ++look) {
    wait(0.37);
    expect_clean(fmt::format("maxed-fight-{}", look));
  }
}

}  // namespace
