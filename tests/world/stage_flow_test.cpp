/*
 * Plays the road through the stages, the special areas and the ways into them by tapping the
 * game's windows, then compares the screen and the save with what should have happened. A test
 * builds a PreparedSave, starts the game from it, walks to a place with enter() and often returns
 * with go_home(). Fights are shortened by starting at the count that brings out the boss, with a
 * hero strong enough to beat him. Steps depend on the window that the tap before them left open,
 * so their order matters.
 */
#include "items/item_ids.h"
#include "support/game_test.h"

namespace {

using testing::StartsWith;

// Sets the flag of the debt event along with the gold, so that a test about money starts from
// exactly the sum it names. EveryEntranceRefusesANewcomer leaves the flag out and starts in debt.
PreparedSave solvent(Decimal gold) { return PreparedSave().gold(gold).set("GOLDEVENTFLG", 1); }

class Stages : public GameTest {
 protected:
  // The pause lets the hero arrive before the field's label is read. It is kept short, since tests
  // expect the saved count to be unchanged on arrival.
  void enter(std::initializer_list<const char*> taps) {
    tap(taps);
    wait(0.3);
  }

  // Has to confirm the question that TOWNBTN raises, and waits for the town to come up before its
  // buttons are tapped. It works only from a field.
  void go_home() {
    tap({"TOWNBTN", "TownBackWND/OKBTN"});
    wait(0.6);
  }

  // Checks and closes the info window.
  void expect_told(const std::string& message) {
    // The whole message has to match. The window must already be open, so callers whose message
    // comes after a fight wait for INFOWND first.
    EXPECT_EQ(text("iDetail"), message);
    tap("INFOWND/OKBTN");
  }

  // Enough to beat the first bosses of the road and the islands.
  static PreparedSave champion() {
    // Level 900 also clears the level 500 that the Infinite Maze asks for, so the same hero can be
    // sent there.
    PreparedSave save = solvent(0).level(900).retirements(1000);
    for (int stat = 0; stat < 5; ++stat) save.base_stat(stat, 1'000'000);
    return save;
  }
};

TEST_F(Stages, TheWindowOpensOnlyWhatHasBeenEarned) {
  // With two stages cleared the third is open and the fourth shut. The count of 17 shows that
  // progress within a stage is kept and shown before entering.
  start(PreparedSave().level(100).cleared_stages(2).field_count(3, 17));
  tap("STAGEBTN");
  expect_clean("stages-unchosen");
  for (const char* open : {"STAGE_1", "STAGE_3", "SP_1", "SP_2"}) EXPECT_TRUE(can_tap(open)) << open;
  // StageGoBTN is among the shut ones because no stage is chosen yet; it works once STAGE_3 has
  // been tapped.
  for (const char* shut : {"STAGE_4", "STAGE_11", "SP_3", "REVERSEBTN", "StageGoBTN"}) {
    EXPECT_FALSE(can_tap(shut)) << shut;
  }

  tap("STAGE_1");
  EXPECT_EQ(text("StageName"), "Peaceful Plain[CLEAR]");
  tap("STAGE_3");
  EXPECT_EQ(text("StageLvValue"), "Enemy Lv: 10 ~ ");
  EXPECT_EQ(text("StageFieldValue"), "Stage: 17");
  expect_clean("stages");
  enter({"StageGoBTN"});
  EXPECT_EQ(text("FIELDNAME"), "STAGE3 Dark Tunnel 17 / 60");
  EXPECT_FALSE(shows("FIELDBTN"));
}

TEST_F(Stages, TheHiddenListHasItsOwnProgress) {
  // The two lists differ on purpose: nine stages cleared in one and two in the other. STAGE_4
  // would be open by the first list and must be shut by the second.
  start(solvent(0).level(100).cleared_stages(9).cleared_stages(2, StageList::kHidden));
  tap({"STAGEBTN", "STAGE_9", "REVERSEBTN"});
  EXPECT_TRUE(says("Switched to Hidden Stage."));
  EXPECT_FALSE(can_tap("STAGE_4"));
  EXPECT_FALSE(can_tap("SP_2"));
  EXPECT_FALSE(can_tap("StageGoBTN")) << "the switch forgets the chosen stage";
  tap("STAGE_3");
  EXPECT_EQ(text("StageLvValue"), "Enemy Lv: 100 ~ ");
  wait(3);
  expect_clean("stages-hidden");
  enter({"StageGoBTN"});
  // The count starts at 1, as no progress was saved for the hidden list, and the threshold is 60
  // as in the ordinary stage.
  EXPECT_EQ(text("FIELDNAME"), "STAGE3 Dark Tunnel [Hidden]1 / 60");
}

TEST_F(Stages, GoingHomeCostsNothingAndCanBeDoneAgain) {
  start(PreparedSave().field_count(1, 15));
  // The second trip shows that the first cost nothing: the label must read 15 / 20 again.
  for (int trip = 0; trip < 2; ++trip) {
    enter({"STAGEBTN", "STAGE_1", "StageGoBTN"});
    EXPECT_EQ(text("FIELDNAME"), "STAGE1 Peaceful Plain 15 / 20");
    tap("TOWNBTN");
    expect_clean("town-back");
    // Cancelling must leave the hero in the field with TOWNBTN still working, or go_home() could
    // not start.
    tap("TownBackWND/CancelBTN");
    go_home();
    EXPECT_TRUE(can_tap("2FBTN"));
    EXPECT_FALSE(shows("FIELDNAME"));
  }
}

TEST_F(Stages, ABossLeadsOnToTheNextStage) {
  // The count is already at the threshold of stage 1, 20 of 20, so the boss is the next to come.
  start(champion().flag(16, 0).field_count(1, 20));
  enter({"STAGEBTN", "STAGE_1", "StageGoBTN"});
  // Nothing is tapped here: beating the boss must bring up the next stage by itself.
  wait_until([&] { return says("STAGE2 Deep Forest"); }, 60);
  EXPECT_THAT(text("iDetail"), StartsWith("Take at least one pet"));
  expect_clean("stage-cleared");
  EXPECT_TRUE(saved().cleared(1));
  EXPECT_EQ(saved().number("PL_SCLEAR"), 1);
}

TEST_F(Stages, TheLastStageLeadsNowhere) {
  start(champion().cleared_stages(29).field_count(30, 1000));
  enter({"STAGEBTN", "NextPageBTN", "NextPageBTN", "NextPageBTN", "STAGE_30", "StageGoBTN"});
  // Waits on the save and not on the label, because there is no stage 31 whose name could appear.
  wait_until([&] { return saved().cleared(30); }, 600, 2);
  wait(0.2);
  // The prefix takes in 1000 as well as the counts just after it, so a few more kills before the
  // label is read do no harm.
  EXPECT_THAT(text("FIELDNAME"), StartsWith("STAGE30 Afterlife 100"));
  // PL_SCLEAR stays at 29 although stage 30 is cleared, so it cannot be used to ask whether the
  // last stage is done; cleared(30) can.
  EXPECT_EQ(saved().number("PL_SCLEAR"), 29);
}

TEST_F(Stages, TheRetirementAreaHasNoMonsters) {
  start(PreparedSave().level(65));
  // Choosing SP_1 opens a window of its own, which has to be closed before StageGoBTN can be
  // reached.
  enter({"STAGEBTN", "SP_1", "GENERATIONSWND/CloseBTN", "StageGoBTN"});
  // Gives a monster ample time to appear, without which the check on MOBNAME would prove little.
  wait(10);
  EXPECT_EQ(text("FIELDNAME"), "Retirement window ");
  EXPECT_FALSE(shows("MOBNAME"));
  expect_clean("retirement-area");
}

TEST_F(Stages, AFirstClearIsPaidAndSaved) {
  start(champion().field_count(2, 300, StageList::kSpecial));
  enter({"STAGEBTN", "SP_2", "StageGoBTN"});
  wait_until([&] { return shows("INFOWND"); }, 60);
  expect_told("Defeat the boss in Ghost Ship. 100k Orvane Gems rewarded.");
  EXPECT_GE(saved().gems(), 100'000);
  // The entry of ROKUTEN becomes 1 once the reward is given. Its index is not the area's number:
  // the Ghost Ship is area 2 and uses entry 8.
  EXPECT_EQ(saved().entry("ROKUTEN", 8), 1);
  EXPECT_TRUE(saved().cleared(2, StageList::kSpecial));
}

// With no room for it, a first clear's chest waits, and comes wherever the hero is once a place is free: here on a
// stage for the Bandit Woods, and in the Infinite Maze, whose boss does not come again, for its own.
TEST_F(Stages, AFirstClearWithoutRoomArrivesOnceThereIsRoom) {
  using namespace item;
  // Every place is taken, and each drop that could fall joins a stack; the two potions make room when drunk.
  std::string stacks = "0001,1;0002,1;7000,1;7001,1;7002,1;7003,1;7004,1;7014,1";
  // Eight stacks are named above and 52 more follow, which fills all 60 places.
  for (int place = 8; place < 60; ++place) stacks += ";7000,1";
  // PL_REL opens the gate, without which the Infinite Maze could not be reached in the second
  // half.
  PreparedSave save = champion().set("PL_REL", 1).set(save_key::kSupplies, stacks);
  save.shortcuts({kMiniPotion, kPotion, kEmptyShortcut, kEmptyShortcut});
  start(save.field_count(4, 500, StageList::kSpecial).field_count(5, 500, StageList::kSpecial));
  const auto told_it_waits = [&](const std::string& chest) {
    wait_until([&] { return shows("INFOWND"); }, 120);
    EXPECT_EQ(text("iDetail"), "Expendable inventory is full. " + chest + " will be given as soon as there is room.");
    tap("INFOWND/OKBTN");
  };
  // The silence is checked before the potion is drunk. Drinking uses up a stack of one, which
  // frees its place, and the chest must then arrive within two seconds.
  const auto drink_and_receive = [&](const char* potion, const std::string& message) {
    wait(3);
    EXPECT_FALSE(shows("INFOWND")) << "it waits in silence while there is no room";
    tap(potion);
    wait_until([&] { return shows("INFOWND"); }, 2);
    expect_told(message);
  };

  enter({"STAGEBTN", "SP_4", "StageGoBTN"});
  // Waits here first so that the window can be checked while it is open; told_it_waits() closes
  // it.
  wait_until([&] { return shows("INFOWND"); }, 120);
  expect_clean("first-clear-waits");
  told_it_waits("Godly Chest [Thunder]");
  // 2 means that the reward is owed, and 1, checked after the potion, that it has been given.
  EXPECT_EQ(saved().entry("ROKUTEN", 3), 2);
  go_home();
  enter({"STAGEBTN", "STAGE_1", "StageGoBTN"});
  drink_and_receive("PSS_1", "Defeat the boss in Bandit Woods. Godly Chest (Thunder) rewarded.");
  EXPECT_EQ(saved().item_count(kGodlyChestThunder), 1);
  EXPECT_EQ(saved().entry("ROKUTEN", 3), 1);

  go_home();
  enter({"OutsideBTN", "MUGENOBJ", "MUGENWND/OKBTN"});
  told_it_waits("Godly Chest [Rain]");
  drink_and_receive("PSS_2", "Defeat the boss in Infinite Maze. Godly Chest (Rain) rewarded. *Expendable item.");
  EXPECT_EQ(saved().item_count(kGodlyChestRain), 1);
  EXPECT_EQ(saved().entry("ROKUTEN", 0), 1);
}

// The open item window shows a chest that waited as soon as it comes, in the place that was made for it.
TEST_F(Stages, AWaitingChestShowsAtOnceInTheOpenItemWindow) {
  std::string stacks = "0002,1";
  for (int place = 1; place < 60; ++place) stacks += ";7000,1";
  // Starts with the reward already owed, so no fight is needed: entry 3 belongs to the Bandit
  // Woods.
  start(PreparedSave().set(save_key::kSupplies, stacks).set_entry("ROKUTEN", 3, 2));
  tap({"ItemsBTN", "CITEMBTN"});
  EXPECT_EQ(text("NOWBAGSIZE"), "60 / 60");
  tap({"CITEM1", "SELLBTN", "SELLWND/OKBTN"});
  wait_until([&] { return shows("INFOWND"); }, 2);
  expect_told("Defeat the boss in Bandit Woods. Godly Chest (Thunder) rewarded.");
  // Still full: selling took it to 59 and the chest filled it again. The chest stands in place 60,
  // not in place 1 where the potion was sold.
  EXPECT_EQ(text("NOWBAGSIZE"), "60 / 60");
  EXPECT_EQ(text("CITEM60/ItemName"), "Godly Chest [Thunder]");
  EXPECT_EQ(text("CITEM60/CountValue"), "x 1");
  expect_clean("items-waiting-chest");
}

TEST_F(Stages, MaterialIslandSendsTheHeroHomeUntilAnotherDay) {
  start(champion().field_count(10, 200, StageList::kSpecial));
  enter({"OutsideBTN", "NextBTN", "HuneBTN", "ISLAND_0", "HUNEWCHECKWND/OKBTN"});
  wait_until([&] { return shows("INFOWND"); }, 120);
  expect_told("Material Island cleared. It will be available again after a while.");
  // Unlike other areas it is not marked as cleared. Its count goes back to 1, and what keeps the
  // hero out is the refusal checked below.
  EXPECT_FALSE(saved().cleared(10, StageList::kSpecial));
  EXPECT_EQ(saved().field_count(10, StageList::kSpecial), 1);
  tap({"OutsideBTN", "NextBTN", "HuneBTN", "ISLAND_0"});
  expect_told("There is no available flight to Material Island today. Come back later.");
}

TEST_F(Stages, TheGatekeeperTakesHisTollOnce) {
  // Exactly the toll, so that nothing is left after paying, and one level short of what the maze
  // asks for.
  start(solvent(5'000'000).level(499));
  tap({"OutsideBTN", "MONBANOBJ"});
  expect_clean("gatekeeper");
  tap("PayBTN");
  EXPECT_EQ(saved().gold(), 0);
  // After a restart the gate must still be open, which shows that the payment was saved.
  restart();
  tap("OutsideBTN");
  EXPECT_FALSE(can_tap("MONBANOBJ"));
  expect_clean("gate-open");
  tap("MUGENOBJ");
  expect_told("Reach Level 500 to enter Infinite Maze.");
}

TEST_F(Stages, EveryEntranceRefusesANewcomer) {
  // The debt counts towards the toll: 5'000'000 + 1'000 gives the 5001000G asked for below. Item
  // 1032 is not enough here, though it breaks the floor in ThePickaxeOpensTheHoleAndIsKept, which
  // starts from solvent(0).
  start(PreparedSave().gold(-1000).item("1032", 1));
  tap("STAGEBTN");
  for (const char* area : {"SP_1", "SP_2", "SP_3", "SP_4"}) EXPECT_FALSE(can_tap(area)) << area;
  escape();
  tap({"B1FBTN", "AnaBTN"});
  expect_told("There are some cracks on the floor.");
  tap({"1FBTN", "OutsideBTN", "MONBANOBJ", "PayBTN"});
  EXPECT_TRUE(says("You still need 5001000G."));
  escape();
  tap({"NextBTN", "HuneBTN"});
  // Starts at 1 because island 0, Material Island, costs nothing and would not refuse for lack of
  // money.
  for (int island = 1; island <= 10; ++island) {
    tap(fmt::format("ISLAND_{}", island));
    EXPECT_THAT(text("iDetail"),
                StartsWith(island == 8 ? "It seems you have some" : "Ah, you don't have enough money."));
    if (island == 8) expect_clean("shrine-refusal");
    escape();
  }
  escape();
  tap({"NextBTN", "KaiteiBTN"});
  expect_told("Reach Level 300 to enter Seabed Cav");
}

TEST_F(Stages, ThePickaxeOpensTheHoleAndIsKept) {
  start(solvent(0).item("1032", 1));
  tap({"B1FBTN", "AnaBTN"});
  expect_clean("break-floor");
  tap("HOLEDESTROYWND/OKBTN");
  expect_told("Broke the floor.");
  EXPECT_EQ(saved().item_count("1032"), 1);
  restart();
  tap("B1FBTN");
  EXPECT_TRUE(can_tap("AnaBTN2"));
  expect_clean("hole");
}

TEST_F(Stages, EverySpecialAreaIsEnteredByTouch) {
  Decimal gold = 100'000'000'000;
  PreparedSave save = solvent(gold).level(800).set("PL_REL", 1).set("PLHOLE", 1);
  // The Shrine turned the newcomer away with a message of its own and not over money; with these
  // areas cleared it must let the hero in.
  for (int area = 2; area <= 19; ++area) save.cleared(area, StageList::kSpecial);
  start(save);
  const auto expect_in = [&](const std::string& name) {
    EXPECT_THAT(text("FIELDNAME"), StartsWith(name));
    go_home();
  };

  const std::pair<std::vector<const char*>, const char*> on_foot[] = {
      {{"STAGEBTN", "SP_2", "StageGoBTN"}, "Ghost Ship"},
      {{"STAGEBTN", "SP_3", "StageGoBTN"}, "Chained Maze"},
      {{"STAGEBTN", "SP_4", "StageGoBTN"}, "Bandit Woods"},
      {{"OutsideBTN", "MUGENOBJ", "MUGENWND/OKBTN"}, "Infinite Maze"},
      {{"B1FBTN", "AnaBTN2", "KUZURETAWND/OKBTN"}, "Collapsed Underground"},
      {{"OutsideBTN", "NextBTN", "NextBTN", "KaiteiBTN", "KAITEIWND/OKBTN"}, "Seabed Cave"}};
  for (const auto& [taps, name] : on_foot) {
    // Stops before the last tap, so that the window with the way in can be checked before the hero
    // leaves through it.
    for (size_t i = 0; i + 1 < taps.size(); ++i) tap(taps[i]);
    // The first two letters name the check, as in "entry-Gh". They differ for all six areas, which
    // a new one must keep up.
    expect_clean(std::string("entry-") + name[0] + name[1]);
    enter({taps.back()});
    expect_in(name);
  }

  // The position in this list is the number in the island's button, so the order must not change.
  // Fares are in millions and add up to 70'400, well within the 100'000 million the hero starts
  // with.
  const std::pair<const char*, int64_t> by_boat[] = {
      {"Material Island", 0}, {"Frozen Cave", 300}, {"Primal Woods", 500},          {"Godly Light", 800},
      {"Demon Realm", 1200},  {"Void", 2500},       {"Dimension in Between", 5000}, {"Demon Nest", 10'000},
      {"Shrine", 20'000},     {"End Maze", 30'000}, {"Dessert Island", 100}};
  int island = 0;
  for (const auto& [name, millions] : by_boat) {
    tap({"OutsideBTN", "NextBTN", "HuneBTN"});
    if (island == 0) expect_clean("boat");
    tap(fmt::format("ISLAND_{}", island++));
    EXPECT_EQ(text("TextT"), std::string(name) + ", you wanna go there?");
    expect_clean("boat-question");
    enter({"HUNEWCHECKWND/OKBTN"});
    // The expected gold is lowered inside the check and carries over to the next trip: after the
    // free island, Frozen Cave takes 300 million and leaves 99'700 million.
    EXPECT_EQ(saved().gold(), gold -= millions * 1'000'000) << name;
    expect_in(name);
  }
}

}  // namespace
