/*
 * Plays the town through its buttons and compares what the screen shows with what the save file
 * holds. Each test starts a game from a prepared save, taps its way to a floor or window, and then
 * checks the screen, the saved numbers or both. The third floor needs PL_BSVER in the save; its
 * rooms and machines are entries in RENO_LIST_GL1 and RENO_LIST_GL2. A test that starts another
 * game quits the running one before.
 */
#include "support/game_test.h"

namespace {

using testing::HasSubstr;

class Town : public GameTest {
 protected:
  void go_to_third_floor() { tap({"2FBTN", "3FBTN"}); }
};

TEST_F(Town, EveryFloorIsReachedAndLeft) {
  start(PreparedSave().set("PL_BSVER", 1));
  expect_clean("town-1F");
  const std::pair<const char*, const char*> walk[] = {
      {"2FBTN", "FIELDBTN2F"},   {"3FBTN", "FIELDBTN3F"},  {"2FBTN", "FIELDBTN2F"},    {"1FBTN", "FIELDBTN"},
      {"B1FBTN", "FIELDBTNB1F"}, {"1FBTN", "FIELDBTN"},    {"OutsideBTN", "OTHERBTN"}, {"NextBTN", "OTHERBTN2"},
      {"NextBTN", "OTHERBTN3"},  {"NextBTN", "OTHERBTN4"}, {"NextBTN", "OTHERBTN5"},   {"BackBTN", "OTHERBTN4"},
      {"BackBTN", "OTHERBTN3"},  {"BackBTN", "OTHERBTN2"}, {"BackBTN", "OTHERBTN"},    {"HomeBTN", "FIELDBTN"}};
  std::string left = "FIELDBTN";
  for (const auto& [way, group] : walk) {
    tap(way);
    EXPECT_TRUE(shows(group)) << group;
    // exchange hands back the former group, which must now be hidden, and keeps the new one for
    // the next step.
    EXPECT_FALSE(shows(std::exchange(left, group))) << group;
    expect_clean(std::string("town-") + group);
  }
}

TEST_F(Town, TheIdlerGivesTipsButNoOfferToADebtor) {
  start();
  tap("2FBTN");
  EXPECT_FALSE(can_tap("3FBTN"));
  tap("TipsBTN");
  EXPECT_NE(text("tipslabels2"), "");
  EXPECT_FALSE(can_tap("O_TAB03"));
  expect_clean("tips");
  for (int tip = 1; tip <= 6; ++tip) {
    tap(fmt::format("Tips{}BTN", tip));
    EXPECT_TRUE(shows(fmt::format("TipsText_{}", tip)));
    expect_clean(fmt::format("tip-{}", tip));
    escape();
  }
}

TEST_F(Town, TheExtensionIsSavedWithItsPayment) {
  // One coin short of the price of 10,000,000,000, so the refusal must leave PL_BSVER at 0.
  start(PreparedSave().gold(9'999'999'999).set("GOLDEVENTFLG", 1));
  tap({"2FBTN", "TipsBTN", "O_TAB03", "ZOUCHIKUWND/OKBTN"});
  EXPECT_TRUE(says("No enough money."));
  EXPECT_EQ(saved().number("PL_BSVER"), 0);
  quit();

  start(PreparedSave().gold(10'000'000'000).set("GOLDEVENTFLG", 1));
  tap({"2FBTN", "TipsBTN"});
  expect_clean("tips-offer");
  tap("O_TAB03");
  expect_clean("extension");
  tap("ZOUCHIKUWND/OKBTN");
  EXPECT_EQ(text("iDetail"), "3F expanded.");
  EXPECT_EQ(saved().number("PL_BSVER"), 1);
  EXPECT_EQ(saved().gold(), 0);
  escape();
  // Once bought, the offer is gone, and the way to the third floor is open without a restart.
  EXPECT_FALSE(can_tap("O_TAB03"));
  escape();
  EXPECT_TRUE(can_tap("3FBTN"));
}

TEST_F(Town, RenovationFurnishesTheThirdFloor) {
  // The gold is exactly the price of the first room and the first mecha together. The mecha takes
  // 10 of the 12 components, which leaves 2.
  start(PreparedSave().set("PL_BSVER", 1).gold(15'000'000'000).set("GOLDEVENTFLG", 1).item("1029", 12));
  go_to_third_floor();
  EXPECT_FALSE(can_tap("RENOOBJ_A1"));
  tap({"KaichikuBTN", "RENOITEMA0/BuyBTN"});
  EXPECT_EQ(saved().entry("RENO_LIST_GL1", 0), 1);
  EXPECT_FALSE(can_tap("RENOITEMA0/BuyBTN"));
  expect_clean("renovation-rooms");

  tap("K_MENUBTN02");
  EXPECT_THAT(text("iDetail"), HasSubstr("Mecha Components and money are necessary"));
  escape();
  EXPECT_EQ(text("RENOITEMB0/BuyBTN/Values1"), "10pieces");
  EXPECT_EQ(text("RENOITEMB0/BuyBTN/Values2"), "100100m G");
  tap("RENOITEMB0/BuyBTN");
  EXPECT_EQ(text("iDetail"), "Mecha set on 3F.");
  EXPECT_EQ(saved().entry("RENO_LIST_GL2", 0), 1);
  EXPECT_EQ(saved().item_count("1029"), 2);
  EXPECT_EQ(saved().gold(), 0);
  escape();
  expect_clean("renovation-mecha");
  // With no gold and 2 components left the second mecha is refused, which is why RENOOBJ_B2 cannot
  // be tapped at the end.
  tap("RENOITEMB1/BuyBTN");
  EXPECT_TRUE(says("No enough money or components."));

  tap("KAICHIKUWND/CloseBTN");
  EXPECT_FALSE(can_tap("RENOOBJ_A1")) << "the floor shows what was bought when it is next entered";
  EXPECT_FALSE(can_tap("RENOOBJ_B1"));
  tap({"2FBTN", "3FBTN"});
  EXPECT_TRUE(can_tap("RENOOBJ_A1"));
  EXPECT_TRUE(can_tap("RENOOBJ_B1"));
  EXPECT_FALSE(can_tap("RENOOBJ_B2"));
}

TEST_F(Town, ARefusedRenovationStillSavesItsLists) {
  const std::pair<std::vector<const char*>, const char*> cases[] = {
      {{"RENOITEMA0/BuyBTN"}, "No enough money"},
      {{"K_MENUBTN02", "INFOWND/OKBTN", "RENOITEMB0/BuyBTN"}, "No enough money or components."}};
  for (const auto& [taps, refusal] : cases) {
    // The lists are taken out of the save, so that finding them there later proves that the
    // refused purchase wrote them.
    start(PreparedSave().set("PL_BSVER", 1).set("GOLDEVENTFLG", 1).remove("RENO_LIST_GL1").remove("RENO_LIST_GL2"));
    go_to_third_floor();
    tap("KaichikuBTN");
    // Neither the start nor the opening of the window may write the lists, or the check after the
    // refusal would prove nothing.
    ASSERT_FALSE(saved().has("RENO_LIST_GL1") || saved().has("RENO_LIST_GL2"));
    for (const char* button : taps) tap(button);
    EXPECT_TRUE(says(refusal)) << refusal;
    EXPECT_TRUE(saved().has("RENO_LIST_GL1") && saved().has("RENO_LIST_GL2")) << refusal;
    quit();
  }
}

TEST_F(Town, TheMachineConvertsAsFarAsTheStockGoes) {
  // At machine level 3 a piece of wood costs 8 grass. 43 grass allow 5 of the 10 conversions asked
  // for, 5 x 8 = 40, so 3 grass and 5 wood remain. The first attempt, with the same material on
  // both sides, takes nothing.
  start(PreparedSave().set("PL_BSVER", 1).set_entry("RENO_LIST_GL2", 0, 3).materials(0).material(MAT_KIND::kGrass, 43));
  go_to_third_floor();
  tap({"RENOOBJ_B1", "P_M", "Convert1BTN"});
  EXPECT_EQ(text("CountText"), "8 pieces.");
  EXPECT_TRUE(says("Same Materials selected."));
  tap({"R_P", "Convert10BTN"});
  EXPECT_TRUE(says("No enough Materials."));
  wait(4);
  expect_clean("converter");
  EXPECT_EQ(saved().material(MAT_KIND::kGrass), 3);
  EXPECT_EQ(saved().material(MAT_KIND::kWood), 5);
}

TEST_F(Town, TheJuicerOpensARecipeALevel) {
  // Level 2 opens FLITEMA1, while FLITEMA2 stays shut. One juice takes 20 of the 25 pieces of 7001
  // and all 5 of 0002.
  start(PreparedSave().set("PL_BSVER", 1).set_entry("RENO_LIST_GL2", 1, 2).item("7001", 25).item("0002", 5));
  go_to_third_floor();
  tap({"RENOOBJ_B2", "FLITEMA1/BuyBTN"});
  EXPECT_FALSE(can_tap("FLITEMA2/BuyBTN"));
  EXPECT_EQ(saved().item_count("7007"), 1);
  EXPECT_EQ(saved().item_count("7001"), 5);
  EXPECT_EQ(saved().item_count("0002"), 0);
  expect_clean("juicer");
}

TEST_F(Town, TheLargestSaveFitsEveryWindow) {
  start(maxed_game());
  tap("STAGEBTN");
  for (const char* stage : {"STAGE_5", "STAGE_12", "STAGE_23"}) {
    tap(stage);
    expect_clean(std::string("maxed-") + stage);
    // The next stage of the list is on a later page, so the page is turned before it is tapped.
    tap("NextPageBTN");
  }
  escape();
  go_to_third_floor();
  expect_clean("maxed-3F");
  for (const char* opener : {"RENOOBJ_B1", "RENOOBJ_B2", "KaichikuBTN"}) {
    tap(opener);
    expect_clean(std::string("maxed-") + opener);
    escape();
  }
}

}  // namespace
