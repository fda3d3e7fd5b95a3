/*
 * Checks the treasure boxes: when an inventory is too full to open one, what each draw yields, how
 * the pity counter raises the chance of a jackpot, and what opening saves. draw_box() works out a
 * prize from a source of random numbers and updates the pity, while open_box() also hands out the
 * prize or returns the inventory that lacks room. Exact prizes are tested with ScriptedRandom,
 * which plays back a list of numbers, and chances and bounds with many real draws.
 */
#include "items/treasure_box_rules.h"

#include <gmock/gmock.h>

#include <set>

#include "core/player_progress.h"
#include "core/player_wallet.h"
#include "items/item_fixture.h"
#include "support/scripted_random.h"

namespace {

using namespace inv_kind;
using enum BoxKind;
using TreasureBoxTest = ItemTest;

// The script is passed by value, so a list can be played again from its start. It must be used up
// exactly: one draw fewer in the rules fails even if the prize is right.
BoxPrize draw(BoxKind kind, ScriptedRandom random, int& pity) {
  const BoxPrize prize = draw_box(kind, pity, random);
  EXPECT_TRUE(random.used_up());
  return prize;
}

TEST_F(TreasureBoxTest, EachBoxIsRefusedByTheInventoriesItNeeds) {
  // The inventories, each full in turn: supply, the six bags, others.
  const std::pair<const char*, std::string_view> boxes[] = {
      {"0020", ".x......"}, {"0021", "..xxxxx."}, {"0022", "........"}, {"0023", ".x......"}, {"0024", "..xxxxx."},
      {"0025", ".......x"}, {"0026", "xx......"}, {"0027", "x.xxxxx."}, {"0028", "x......x"}, {"0036", ".......x"},
      {"0029", ".xxxxxx."}, {"0030", "........"}, {"7018", ".xxxxxx."}, {"7019", ".xxxxxx."}, {"7017", ".x......"}};
  int number = 0;
  for (const auto& [id, needs] : boxes) {
    // The boxes above are listed in the order of BoxKind, since the kind is simply the row's
    // number.
    const auto kind = static_cast<BoxKind>(number++);
    EXPECT_EQ(box_kind_of(id), kind);
    for (int i = 0; i < 8; ++i) {
      const auto full = i == 0   ? FullInventory{kSupply}
                        : i == 7 ? FullInventory{kOther}
                                 : FullInventory{kEquipment, i - 1};
      // Emptied on every pass, so that exactly one inventory is full at a time.
      empty_inventories();
      fill(full.kind, full.slot);
      // For "0026", with "xx......", a full supply list or a full weapon bag refuses the box, and
      // the other six do not.
      EXPECT_EQ(box_refusal(kind), needs[i] == 'x' ? std::optional(full) : std::nullopt) << id << ' ' << i;
    }
  }
  EXPECT_FALSE(box_kind_of(item::kGodlyChestRain));
}

// Its records go into the supply list, all its other prizes into the others.
TEST_F(TreasureBoxTest, TheIncredibleForgeBoxStaysShutOnlyForRecordsWithoutRoom) {
  const ScriptedRandom growth_gems = {0, 8}, records = {2, 2, 4, 12};
  using Opened = std::variant<BoxPrize, FullInventory>;
  // Each call takes its own copy of the script, so records can be opened first without room and
  // later with it.
  const auto open = [](ScriptedRandom random) { return open_box(kIncredibleForge, random); };
  fill(kSupply);
  EXPECT_EQ(open(growth_gems), Opened(BoxPrize{ItemPrize{item::kGrowthGem, 8}}));
  // Whether this box needs room in the supply list is known only after the draw, so the refusal
  // comes from open_box() and not from box_refusal().
  EXPECT_EQ(open(records), Opened(FullInventory{kSupply}));
  reload_inventories();
  EXPECT_EQ(GSD::OTHERITEM_COUNT_CHECK(item::kGrowthGem), 8);
  EXPECT_EQ(GSD::C_COUNT_CHECK(item::kAdventurersRecord), 0);

  fill(kSupply);
  // The list is still full, but a stack of records is there to grow: 1 and 12 make 13.
  GSD::C_INV_LIST_GL.front() = {item::kAdventurersRecord, 1};
  EXPECT_EQ(open(records), Opened(BoxPrize{ItemPrize{item::kAdventurersRecord, 12}}));
  EXPECT_EQ(GSD::C_COUNT_CHECK(item::kAdventurersRecord), 13);
}

TEST_F(TreasureBoxTest, ScriptedDraws) {
  const struct {
    BoxKind kind;
    // Numbers are taken from left to right. In the Incredible Material row, the pair 5, 300 is
    // drawn again and 5, 301 stands. The console's list is empty because its weapon is fixed.
    ScriptedRandom draws;
    BoxPrize prize;
  } cases[] = {
      // "0090" is drawn again, once.
      {kIncredibleWeapon, {11, 11, 3, 1, 5, 1, 1}, {EQUIP_INV_C{"0090", 0, 5, 3, 1, 0, 0, 0, 0, 1, false, false, 1}}},
      // "0064", then "0073", then it stands.
      {kMysteriousWeapon,
       {10, 18, 18, 3, 1, 2, 4, 2, 14, 2, 2, 1},
       {EQUIP_INV_C{"0073", 0, 14, 3, 1, 4, 2, 0, 0, 1, false, false, 2}}},
      // Attack is doubled; extra blows and STR per level are not.
      {kSupremeWeapon,
       {0, 0, 3, 11, 11, 11, 43, 43, 43, 2, 1, 1, 60, 1, 1, 11, 0, 0},
       {EQUIP_INV_C{"0056", 0, 60, 3, 4, 11, 1, 43, 1, 3, false, false, 8, 11}}},
      {kSupremeArmor, {45}, {ItemPrize{"7016", 1}, true}},
      {kIncredibleMaterial, {5, 300, 5, 301}, {MaterialPrize{5, 301}}},
      {kSupremeMaterials, {2, 54999}, {MaterialPrize{2, 54999}}},
      {kIncredibleForge, {2, 2, 4, 12}, {ItemPrize{"0018", 12}}},
      {kMysteriousForge, {4, 2}, {ItemPrize{"1006", 2}}},
      {kSupremeForge, {0, 0, 0, 276}, {ItemPrize{"1004", 276}}},
      {kSupremeForge, {0, 23, 0}, {ItemPrize{"1007", 1}, true}},
      {kSupremeForge, {0, 23, 45, 1}, {ItemPrize{"0042", 1}, true}},
      {kAdminConsole, {}, {EQUIP_INV_C{"3065", 0, 255, 16, 843, 45, 5, 43, 5, 3, false, true, 9, 25, 0}}},
  };
  for (const auto& [kind, draws, prize] : cases) {
    int pity = 0;
    EXPECT_EQ(draw(kind, draws, pity), prize) << static_cast<int>(kind);
    // The two supreme equipment boxes raise the pity even when the prize is an item rather than a
    // piece.
    EXPECT_EQ(pity, kind == kSupremeWeapon || kind == kSupremeArmor ? 1 : 0);
  }
}

TEST_F(TreasureBoxTest, AJackpotIsFixedAndResetsThePity) {
  // The pity starts just below 50, and a jackpot must set it to 0 instead of adding 1. The +250 of
  // the prize comes from none of the scripted numbers.
  int pity = 49;
  EXPECT_EQ(draw(kSupremeWeapon, {0, 0, 1, 1, 1, 1, 1, 1, 35, 0, 0, 1, 1}, pity),
            (BoxPrize{EQUIP_INV_C{"0085", 0, 250, 9, 400, 14, 9, 33, 1, 3, false, true, 8, 10, 2}, true}));
  EXPECT_EQ(pity, 0);
  EXPECT_EQ(draw(kSupremeArmor, {0, 0, 1, 1, 1, 1, 1, 1, 65, 0, 0, 90, 11, 5}, pity),
            (BoxPrize{EQUIP_INV_C{"4534", 5, 250, 51, 20, 13, 280, 7, 1000, 3, false, true, 8, 10, 2}, true}));
}

TEST_F(TreasureBoxTest, JackpotsGrowLikelierWithThePity) {
  const std::tuple<BoxKind, int, double> cases[] = {{kSupremeWeapon, 1, 0.029},  {kSupremeWeapon, 20, 0.085},
                                                    {kSupremeWeapon, 50, 0.407}, {kSupremeArmor, 9, 0.030},
                                                    {kSupremeArmor, 49, 0.213},  {kSupremeArmor, 50, 0.344}};
  Random random;
  for (const auto& [kind, openings, chance] : cases) {
    double pieces = 0, jackpots = 0;
    while (pieces < 20'000) {
      // Set anew for each draw, so every sample is taken at the same number of openings.
      int pity = openings - 1;
      if (std::holds_alternative<EQUIP_INV_C>(draw_box(kind, pity, random).contents)) ++pieces;
      // Any other result of these boxes raises the pity to at least 1, so 0 can only mean a
      // jackpot.
      if (pity == 0) ++jackpots;
    }
    // The chance is per piece, not per opening, as items are left out of the divisor. With 20,000
    // pieces, 0.01 is nearly three standard deviations even at 0.407.
    EXPECT_NEAR(jackpots / pieces, chance, 0.01) << openings;
  }
}

TEST_F(TreasureBoxTest, BoxesOfAnyEquipmentKeepTheirBounds) {
  const struct {
    BoxKind kind;
    int effects, least_plus, most_plus;
    // 367 is the number of equipment rows in the item table; the number subtracted is how many of
    // them the box never gives.
    size_t different_items;
  } cases[] = {{kExoticEquipment, 1, -150, -41, 367 - 11},
               {kInfiniteEquipment, 2, -50, 250, 367 - 6},
               {kUltimateEquipment, 3, 120, 255, 367 - 7}};
  Random random;
  int pity = 0;
  for (const auto& box : cases) {
    std::set<std::string> ids;
    std::set<int> plus_values;
    // Enough draws for every possible item and both ends of the plus range to turn up: about 220
    // for each of some 360 items.
    for (int n = 0; n < 80'000; ++n) {
      const auto piece = std::get<EQUIP_INV_C>(draw_box(box.kind, pity, random).contents);
      ids.insert(piece.ID);
      plus_values.insert(piece.PLUSVALUE);
      int effects = 0;
      for (int i = 0; i < EQUIP_INV_C::kEffectSlots; ++i) {
        const auto [option, value] = piece.effect(i);
        const int limit = GSD::OP_LIMIT_LIST_GL[option].STRONG_LIMIT;
        // An effect counts if its value lies between the option's limit and four times that limit,
        // so a weaker or stronger one makes the count below fail.
        if (option != 0 && value >= limit && value <= 4 * limit) ++effects;
      }
      ASSERT_EQ(effects, box.effects);
      ASSERT_EQ(piece.LOCKFLG, box.kind == kUltimateEquipment);
    }
    EXPECT_EQ(ids.size(), box.different_items);
    EXPECT_EQ(*plus_values.begin(), box.least_plus);
    EXPECT_EQ(*plus_values.rbegin(), box.most_plus);
  }
}

TEST_F(TreasureBoxTest, OpeningGivesThePrizeAndSavesItWithThePity) {
  ScriptedRandom random = {32, 3, 400};
  // All three boxes share one script, so their order matters: the weapon box takes 32, the
  // material box takes 3 and 400, and the console takes nothing.
  for (const BoxKind kind : {kSupremeWeapon, kIncredibleMaterial, kAdminConsole}) open_box(kind, random);
  // Cleared in memory, so the 1 and the 400 checked below can only come from the save that
  // PL_LOAD() reads.
  PLAYER_C::PLRAND = PLAYER_C::PL_IRON = 0;
  reload_inventories();
  PLAYER_C::PL_LOAD();
  EXPECT_EQ(PLAYER_C::PLRAND, 1);
  EXPECT_EQ(PLAYER_C::PL_IRON, 400);
  EXPECT_EQ(GSD::C_COUNT_CHECK(item::kLimitEquipment), 1);
  EXPECT_EQ(GSD::E_INV_LIST_LIST_GL[0].size(), 1U);
}

}  // namespace
