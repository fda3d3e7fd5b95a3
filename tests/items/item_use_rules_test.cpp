/*
 * Checks the rules for using supply items as plain functions, without starting the game. use_of()
 * gives what an item does, and the healing and experience functions turn that into amounts. The
 * last test walks the whole item table, so a new supply item without a use or a box kind shows up
 * there.
 */
#include "items/item_use_rules.h"

#include "items/item_fixture.h"
#include "items/treasure_box_rules.h"

namespace {

using ItemUseRules = ItemTest;

TEST_F(ItemUseRules, HealingDiffersBetweenInventoryAndBar) {
  const struct {
    const char* id;
    int potion_percent;
    // Each pair is HP, then TP. The Healing Elixir gives 3000 and 4500 from the inventory but 2000
    // of each from the bar, and the Supreme Elixir stops at the largest 32-bit int in one and at
    // 9,999,999 in the other.
    Healing inventory, bar;
  } cases[] = {
      {item::kPotion, 50, {600, 0}, {600, 0}},
      {item::kMiniMagicPotion, 50, {0, 45}, {0, 45}},
      {item::kHealingElixir, 50, {3000, 4500}, {2000, 2000}},
      {item::kSupremeElixir, 400, {500'000'000, 2'147'483'647}, {9'999'999, 9'999'999}},
      {item::kUltimateMagicPotion, 100, {0, 200'000'000}, {0, 99'999'999}},
      {item::kBeer, 50, {500, 0}, {500, 0}},
      {item::kGrapes, 50, {50, 0}, {50, 0}},
  };
  for (const auto& [id, potion_percent, inventory, bar] : cases) {
    // std::get throws if the item's use is not a Heal, so a row for any other sort of item fails
    // here.
    const auto& heal = std::get<item_use::Heal>(*use_of(id));
    EXPECT_EQ(inventory_healing(heal.kind, heal.value, potion_percent, 1001), inventory) << id;
    EXPECT_EQ(bar_healing(heal, potion_percent, 1001), bar) << id;
  }
}

TEST_F(ItemUseRules, EvilFruitShrinksByLevelBand) {
  // The first band already ends below 4000, while 4200 and 4400 still belong to the band they
  // close. Fractions are dropped: a third of 1000 gives 333.
  const std::pair<int, int> cases[] = {{3999, 1000}, {4000, 333}, {4200, 333}, {4201, 200}, {4400, 200},
                                       {4401, 125},  {4501, 76},  {4801, 40},  {5500, 30},  {5501, 20}};
  for (const auto& [level, amount] : cases) EXPECT_EQ(evil_fruit_experience(level, 1000), Decimal(amount)) << level;
}

TEST_F(ItemUseRules, EverySupplyItemHasAUseButTheKeepsakes) {
  std::vector<std::string> idle;
  for (const ITEM_C& row : GSD::ITEMDIC) {
    if (row.ITEM_ELEM == inv_kind::kSupply && !use_of(row.ITEM_ID) && !box_kind_of(row.ITEM_ID)) {
      idle.push_back(row.ITEM_ID);
    }
  }
  std::ranges::sort(idle);
  // "1021" is the Grace Gem, so its use button consumes nothing; "9998" is what an empty shortcut
  // is saved as.
  EXPECT_EQ(idle, (std::vector<std::string>{"0034", "0035", "1021", "9998", "9999"}));
}

}  // namespace
