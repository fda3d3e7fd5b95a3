// The fifteen treasure boxes, opened by touch from the item window.
#include "core/currency.h"
#include "core/material_names.h"
#include "equipment/equipment_labels.h"
#include "items/item_ids.h"
#include "items/item_table.h"
#include "support/full_bags.h"
#include "support/game_test.h"

namespace {

using namespace item;
using testing::StartsWith;

// prizes() uses the kind to choose where to look: kItems adds the supply and other stacks,
// kMaterial adds the material counts, and pieces in the bags are listed for each kind.
enum class Gives { kPiece, kItems, kMaterial };

struct Box {
  const char* id;
  Gives gives;
  const char* refusal;  // with every inventory full; null if it needs no room
};

// clang-format off
constexpr Box kBoxes[] = {
    {kIncredibleChestWeapon,   Gives::kPiece,    "Weapon inventory is full."},
    {kIncredibleChestArmor,    Gives::kPiece,    "Armor inventory is full."},
    {kIncredibleChestMaterial, Gives::kMaterial, nullptr},
    {kMysteriousChestWeapon,   Gives::kPiece,    "Weapon inventory is full."},
    {kMysteriousChestArmor,    Gives::kPiece,    "Armor inventory is full."},
    {kMysteriousChestForge,    Gives::kItems,    "Others Inventory is full."},
    {kSupremeChestWeapon,      Gives::kPiece,    "Supply Inventory is full."},
    {kSupremeChestArmor,       Gives::kPiece,    "Supply Inventory is full."},
    {kSupremeChestForge,       Gives::kItems,    "Supply Inventory is full."},
    {kIncredibleChestForge,    Gives::kItems,    "Others Inventory is full."},
    {kExoticChestEquipment,    Gives::kPiece,    "Weapon inventory is full."},
    {kSupremeChestMaterials,   Gives::kMaterial, nullptr},
    {kInfiniteChestEquipment,  Gives::kPiece,    "Weapon inventory is full."},
    {kUltimateChestEquipment,  Gives::kPiece,    "Weapon inventory is full."},
    {kSystemAdminConsole,      Gives::kPiece,    "Weapon Inventory is full."},
};
// clang-format on

class TreasureBoxes : public GameTest {
 protected:
  TreasureBoxes() { GSD::ITEMSET(); }

  // Emptying the items and the equipment first means that whatever prizes() finds afterwards came
  // out of the box. It also makes the box the first supply, which is the row that
  // use_first_supply() selects.
  static PreparedSave holding(const char* box, int count) {
    return PreparedSave().no_items().no_equipment().item(box, count);
  }

  void use_first_supply() { tap({"ItemsBTN", "CITEMBTN", "CITEM1", "USEBTN"}); }

  // Reads the info window and closes it.
  std::string take_message() {
    const std::string message = text("iDetail");
    tap("INFOWND/OKBTN");
    return message;
  }

  // All that the save holds besides the box, written as the result window writes it.
  std::vector<std::string> prizes(Gives kind, const std::string& box) const {
    const SavedFile file = saved();
    std::vector<std::string> found;
    const auto add_stacks = [&](const auto& stacks) {
      for (const auto& stack : stacks) {
        // A box that is still held must not count as a prize: with two held and one opened, the
        // second is still in the supplies.
        if (id_of(stack) != box)
          found.push_back(fmt::format("{} x {}", GSD::ITEMDIC.at(id_of(stack)).ITEM_NAME, stack.COUNTv));
      }
    };
    if (kind == Gives::kItems) add_stacks(file.supplies()), add_stacks(file.other_items());
    // The kind stands in the loop condition, so for the other two kinds the loop ends before its
    // first round.
    for (int i = 0; kind == Gives::kMaterial && i < MAT_KIND::kCount; ++i) {
      if (file.material(i) > 0) found.push_back(fmt::format("{} x {}", kMaterialNames[i], file.material(i)));
    }
    // The bags are read whatever the kind, so a piece that came along with an item or a material
    // makes the list longer than the test expects.
    for (const auto& bag : file.bags()) {
      for (const EQUIP_INV_C& piece : bag) found.push_back(display_name(piece));
    }
    return found;
  }
};

TEST_F(TreasureBoxes, EachGivesAndSavesWhatItsWindowShows) {
  for (const Box& box : kBoxes) {
    SCOPED_TRACE(box.id);
    // Two boxes are needed: the one left over keeps the row and its selection, so USEBTN can come
    // back once the result is closed. Materials at zero make each count above zero a prize.
    start(holding(box.id, 2).materials(0));
    use_first_supply();
    // Comparing with a vector of one text demands exactly one prize, with the name and count that
    // the window shows.
    EXPECT_EQ(prizes(box.gives, box.id), std::vector{text("g_itemname")});
    EXPECT_EQ(saved().item_count(box.id), 1);
    // The button must be dead while the result is open, or a second tap would use up the other
    // box.
    EXPECT_FALSE(can_tap("USEBTN"));
    wait(0.3);
    expect_clean(std::string("box-") + box.id);
    tap("g_okBTN");
    EXPECT_TRUE(can_tap("USEBTN"));
    quit();
  }
}

TEST_F(TreasureBoxes, FullInventoriesKeepThemShut) {
  PreparedSave save = with_full_bags(PreparedSave());
  // Sixty stacks of one item fill the list of other items; the supplies are filled in the same way
  // below, with the box taking the place of the first stack.
  save.set(save_key::kOtherItems, stack_list_text(std::vector<ITEM_INV_C>(60, {kSlateGlue, 1})));
  std::vector<CONSUME_INV_C> supplies(60, {kHeroChest, 1});
  for (const Box& box : kBoxes) {
    SCOPED_TRACE(box.id);
    // The box is a single one whose own row would come free, yet a Supreme box is still refused
    // with "Supply Inventory is full.": the row it stands in counts as taken.
    supplies[0] = {box.id, 1};
    start(save.set(save_key::kSupplies, stack_list_text(supplies)));
    use_first_supply();
    wait(0.6);
    // A box without a refusal must open even here, and its result is known by the " x " between
    // the name and the count of a material.
    EXPECT_TRUE(says(box.refusal ? box.refusal : " x "));
    EXPECT_EQ(shows("GATYAWindow"), !box.refusal);
    EXPECT_EQ(saved().item_count(box.id), box.refusal ? 1 : 0);
    // A refused box must leave the PLRAND counter alone, and the material boxes that do open leave
    // it at 0 as well.
    EXPECT_EQ(saved().number("PLRAND"), 0);
    quit();
  }
}

TEST_F(TreasureBoxes, TheConsoleShowsPassysSwordInFull) {
  start(holding(kSystemAdminConsole, 1));
  use_first_supply();
  EXPECT_EQ(text("g_itemname"), "RE25_Passy's Sword+255");
  EXPECT_THAT(text("g_opori"), StartsWith("Fixed Effects: "));
  EXPECT_THAT(text("g_op1"), testing::MatchesRegex("Effect 1: .*843.*"));
  // The mark belongs to the jackpot in the next test; this fixed prize must come without it.
  EXPECT_FALSE(shows("g_tokusyou"));
}

TEST_F(TreasureBoxes, PityEndsInAJackpotWithItsMark) {
  // The counter starts at 49 and the loop goes on until it reads 0 again, so the prize then on
  // show is the one that reset it. Thirty boxes and a bag size of 50 leave room for several tries.
  start(holding(kSupremeChestWeapon, 30).bag_size(50).set("PLRAND", 49));
  use_first_supply();
  // A Limit Equipment ticket redraws the supply list, which leaves nothing selected.
  while (saved().number("PLRAND") != 0) tap({"g_okBTN", "CITEM1", "USEBTN"});
  EXPECT_THAT(text("g_itemname"), testing::MatchesRegex("RE10_.*EX\\+250"));
  EXPECT_TRUE(shows("g_tokusyou"));
  wait(0.3);
  expect_clean("box-jackpot");
}

// A prize that is a supply item adds a row, which must not cost another stack or a second box.
TEST_F(TreasureBoxes, ASupplyPrizeIsListedAndOneBoxIsUsed) {
  constexpr int kHeld = 200;
  start(holding(kIncredibleChestForge, kHeld).item(kGrapes, 5));
  use_first_supply();
  int opened = 1;
  // opened starts at 1 for the box used above, and each round closes the result and opens one more
  // until the first record is in the save.
  for (; saved().item_count(kAdventurersRecord) == 0; ++opened) tap({"g_okBTN", "USEBTN"});
  tap("g_okBTN");
  // The box is row 1 and the grapes are row 2, so the new stack has to appear as row 3.
  EXPECT_EQ(text("CITEM3/ItemName"), "Adventurer's Record");
  tap("USEBTN");
  // The last tap comes after the new row was listed. If the record came with box 12, 200 - 12 - 1
  // = 187 boxes must be left; a selection that had slipped to another row would show here or in
  // the count of grapes.
  EXPECT_EQ(saved().item_count(kIncredibleChestForge), kHeld - opened - 1);
  EXPECT_EQ(saved().item_count(kGrapes), 5);
}

// Its Adventurer's Records want a place in the supply list; everything else it gives goes into the others.
TEST_F(TreasureBoxes, AFullSupplyListKeepsTheForgeBoxShutOnlyForItsRecords) {
  constexpr int kHeld = 100;
  std::vector<CONSUME_INV_C> supplies(60, {kHeroChest, 1});
  supplies[0] = {kIncredibleChestForge, kHeld};
  // The other items and the bags start empty, so a full supply list is the one reason left for a
  // refusal.
  start(PreparedSave().no_items().no_equipment().set(save_key::kSupplies, stack_list_text(supplies)));
  use_first_supply();
  int opened = 0, refused = 0;
  // The prizes are random, so the test goes on until it has seen both an opened and a refused box,
  // and gives up after 100 tries.
  for (int tries = 0; tries < 100 && (opened == 0 || refused == 0); ++tries) {
    if (shows("GATYAWindow")) {
      EXPECT_NE(text("g_itemname"), "Adventurer's Record");
      ++opened;
      tap({"g_okBTN", "USEBTN"});
    } else {
      EXPECT_EQ(take_message(), "Supply Inventory is full.");
      ++refused;
      tap("USEBTN");
    }
    EXPECT_EQ(saved().item_count(kIncredibleChestForge), kHeld - opened);
  }
  EXPECT_GT(opened, 0);
  EXPECT_GT(refused, 0);
  EXPECT_EQ(saved().item_count(kAdventurersRecord), 0);
}

// One Supreme box in about a hundred holds a Godly Chest.
TEST_F(TreasureBoxes, AGodlyChestIsListedWithNothingSelected) {
  // At one in a hundred, 900 boxes all miss with a chance of 0.99^900, about 0.0001.
  constexpr int kHeld = 900;
  start(holding(kSupremeChestForge, kHeld));
  use_first_supply();
  std::string prize = text("g_itemname");
  int opened = 1;
  // The loop ends when closing a result leaves USEBTN dead, which is how the lost selection shows;
  // prize then still holds the text of the last box.
  for (tap("g_okBTN"); can_tap("USEBTN") && opened < kHeld; ++opened) {
    tap("USEBTN");
    prize = text("g_itemname");
    tap("g_okBTN");
  }
  ASSERT_THAT(prize, StartsWith("Godly Chest"));
  EXPECT_EQ(saved().item_count(kSupremeChestForge), kHeld - opened);
  // The list shows the bare name and the result window adds the count, so " x 1" has to be put
  // back before the two can be compared.
  EXPECT_EQ(text("CITEM2/ItemName") + " x 1", prize);
  EXPECT_TRUE(shows("CITEMPANEL") && shows("Hint"));
  EXPECT_FALSE(can_tap("USEBTN") || can_tap("SELLBTN"));
  expect_clean("box-godly-chest");
}

}  // namespace
