// Using supply items in the real game, from the item window and from the shortcut bar.
#include "items/item_ids.h"
#include "items/item_stack.h"
#include "support/game_test.h"

namespace {

using testing::MatchesRegex;

// Builds saves whose first supply row is the item under test, then drives the real window by
// tapping.
class ItemUse : public GameTest {
 protected:
  // Existing items are cleared first, so the item lands in CITEM1. The default of 2 leaves one
  // behind after a use, which keeps the row and its count visible.
  static PreparedSave holding(const char* id, int count = 2) { return PreparedSave().no_items().item(id, count); }

  // Ten pieces fill a bag at its starting size. The equipment is cleared first so that the worn
  // weapon does not take one of the ten places; the save is a copy, so the caller's stays as it
  // was.
  static PreparedSave with_full_bag(PreparedSave save, const char* filler) {
    save.no_equipment();
    for (int i = 0; i < 10; ++i) save.piece(filler);
    return save;
  }

  void use_first(const PreparedSave& save) {
    start(save);
    tap({"ItemsBTN", "CITEM1", "USEBTN"});
  }

  void enter_stage_one() {
    tap({"STAGEBTN", "STAGE_1", "StageGoBTN"});
    wait(0.5);
  }
};

TEST_F(ItemUse, TheGainIsSavedWithTheUse) {
  const struct {
    const char* id;
    std::map<std::string, int> saved;
  } cases[] = {
      {item::kAbilitySeed, {{"PL_STATUSPOINT", 1}, {"PL_STATUSSEED", 1}}},
      {item::kSkillSeed, {{"PL_SKILLPOINT", 1}, {"PL_SKILLSEED", 1}}},
      {item::kCraftsmansRecord, {{"PL_EXPUP_S", 10800}}},
      {item::kExpertsRecord, {{"PL_EXPUP_S", 86400}}},
      {item::kAdventurersRecord, {{"PL_EXPUP_S", 300}}},
      {item::kMiniPotion, {}},
      {item::kDestructionElixir, {}},
      {item::kMiracleElixir, {}},
  };
  for (const auto& [id, values] : cases) {
    // Both kinds of points start at zero, so a saved 1 is exactly the gain.
    use_first(holding(id).points(0, 0));
    EXPECT_EQ(text("CITEM1/CountValue"), "x 1") << id;
    // The game is killed before the save is read, so the item's gain and its lower count must both
    // have been written by then.
    kill();
    EXPECT_EQ(saved().item_count(id), 1) << id;
    for (const auto& [key, value] : values) EXPECT_EQ(saved().number(key), value) << id << " " << key;
  }
}

TEST_F(ItemUse, TheLastOneTakesItsRowAndTheSelectionAlong) {
  use_first(holding(item::kGoldTicket, 1).item(item::kEvilFruit, 1).item(item::kGraceGem, 1).gold(0));
  // Gold started at 0, so the saved total is also the amount that the message names.
  EXPECT_EQ(text("TTextAnim"), fmt::format("{}Obtained G.", saved().gold()));
  EXPECT_GE(saved().gold(), Decimal(5'000'000));
  EXPECT_EQ(text("NOWBAGSIZE"), "2 / 60");
  // The used row is gone, and the selection must not slide on to the item that takes its place.
  EXPECT_FALSE(can_tap("USEBTN"));

  // CITEM1 is now the Grace Gem, which has no use, so its count stays at 1. The Evil Fruit follows
  // it in CITEM2.
  tap({"CITEM1", "USEBTN"});
  EXPECT_EQ(saved().item_count(item::kGraceGem), 1);
  tap({"CITEM2", "USEBTN"});
  EXPECT_THAT(text("TTextAnim"), MatchesRegex("Obtained [0-9]+ EXP."));
  wait(1);
  EXPECT_EQ(saved().level(), 2);
}

TEST_F(ItemUse, TheHeroChestGivesOneCarnetOnly) {
  use_first(holding(item::kHeroChest));
  EXPECT_TRUE(says("Obtained [Hero Carnet]."));
  EXPECT_THAT(saved().bag(5),
              testing::ElementsAre(EQUIP_INV_C{"0320", 5, 10, 17, 50, 18, 50, 5, 100, 3, false, true, 3, 0, 0}));
  // The message has to be closed before the button can be reached. One chest is left, so it is
  // still selected, and the refusal must not consume it.
  tap({"INFOWND/OKBTN", "USEBTN"});
  EXPECT_TRUE(says("You can only have one Hero Carnet."));
  EXPECT_EQ(saved().item_count(item::kHeroChest), 1);
}

TEST_F(ItemUse, AFullBagRefusesAndConsumesNothing) {
  const struct {
    const char *id, *filler, *at_once, *later;
  } cases[] = {
      {item::kGodlyChestRain, item::kBronzeSword, "Weapon inventory is full.", "Weapon inventory is full."},
      {item::kLimitEquipment, item::kHatWithHoles, "Helmet inventory is full.", "Helmet inventory is full."},
      {item::kIncredibleChestArmor, item::kRags, "Armor inventory is full.", "Armor inventory is full."},
      {item::kSystemAdminConsole, item::kBronzeSword, "Weapon inventory is full.", "Weapon Inventory is full."},
  };
  for (const auto& [id, filler, at_once, later] : cases) {
    use_first(with_full_bag(holding(id), filler));
    EXPECT_EQ(text("TTextAnim"), at_once) << id;
    // The wait catches a refusal that comes only after the first message.
    wait(0.6);
    EXPECT_EQ(text("TTextAnim"), later) << id;
    // The game is closed before counting, so a late consumption would show up as 1 instead of 2.
    quit();
    EXPECT_EQ(saved().item_count(id), 2) << id;
  }
}

TEST_F(ItemUse, AShortcutIsSetInTheWindowAndUsedOnAStage) {
  start(holding(item::kHealingElixir).item(item::kAppleJuice, 1).level(30));
  tap({"ItemsBTN", "CITEM1", "SCBTN", "SetBTN3"});
  escape();
  tap({"CITEM2", "SCBTN", "SetBTN1"});
  wait(0.3);
  EXPECT_EQ(text("ShortcutText03"), "Healing Elixir");
  EXPECT_EQ(text("ShortcutText02"), "None");
  // The first and third places hold the juice and the elixir; "9998" marks the two empty ones.
  EXPECT_EQ(saved().text("SCLIST"), "7007,9998,0010,9998");
  expect_clean("shortcut-window");
  escape();
  escape();

  enter_stage_one();
  EXPECT_EQ(text("PSS_2/EmptyHint"), "Set in Items");
  EXPECT_EQ(text("PSS_3/EmptyHint"), "");
  // PSS_2 is empty, so only the elixir in PSS_3 acts. It gives the bar's 2000 of each, not the
  // larger amounts of the inventory.
  tap({"PSS_2", "PSS_3"});
  EXPECT_TRUE(says("HP+2000") && says("TP+2000"));
  EXPECT_EQ(saved().item_count(item::kHealingElixir), 1);
  // There is one juice, so the second tap finds none left and the count must stop at 0.
  tap({"PSS_1", "PSS_1"});
  wait(1.5);
  EXPECT_TRUE(shows("HEAL8OBJ"));
  EXPECT_EQ(text("PSS_1/Count"), "0");
  EXPECT_EQ(text("PSS_3/Count"), "1");
  // The juice's stack is gone; the fight may have dropped others meanwhile.
  EXPECT_TRUE(std::ranges::none_of(saved().supplies(),
                                   [](const CONSUME_INV_C& stack) { return id_of(stack) == item::kAppleJuice; }));
  // Running out does not clear the shortcut: the juice keeps its place even though its stack is
  // gone.
  EXPECT_EQ(saved().text("SCLIST"), "7007,9998,0010,9998");
  expect_clean("shortcut-bar");
}

TEST_F(ItemUse, AllSellWorksFromTheField) {
  start(PreparedSave().level(30).piece(item::kBronzeSword));
  enter_stage_one();
  tap("FALLSELLBTN");
  wait(0.3);
  tap("AllSellWindow/OKBTN");
  // The Bronze Sword is sold and the worn weapon of the prepared save remains.
  EXPECT_EQ(saved().bag(0).size(), 1u);
  // The bar answers again, so the sale left no window in front of it.
  EXPECT_TRUE(can_tap("PSS_1"));
}

}  // namespace
