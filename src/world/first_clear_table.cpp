/*
 * Holds the table of first-clear rewards and gives read-only access to it, by area or as a whole.
 * It pays nothing itself: a caller reads the prize, the count and the flag from a row and acts on
 * them. The flags run from 0 to 16, each used once and not in row order, so rows may be moved
 * freely, but a new row needs a flag of its own. The messages spell out the amounts, so a changed
 * count needs a changed message as well.
 */
#include "world/first_clear_table.h"

#include <algorithm>

#include "items/item_ids.h"

namespace {

using namespace area;
using namespace item;
using enum FirstClear::Prize;

// clang-format off
constexpr FirstClear kFirstClears[] = {
    {kGhostShip,             8, kGems, 100'000, "",                 nullptr,      "Defeat the boss in Ghost Ship. 100k Orvane Gems rewarded."},
    {kChainedMaze,           9, kGems, 300'000, "",                 nullptr,      "Defeat the boss in Chained Maze. 300k Orvane Gems rewarded."},
    {kBanditWoods,           3, kItem,       1, kGodlyChestThunder, nullptr,      "Defeat the boss in Bandit Woods. Godly Chest (Thunder) rewarded."},
    {kInfiniteMaze,          0, kItem,       1, kGodlyChestRain,    nullptr,      "Defeat the boss in Infinite Maze. Godly Chest (Rain) rewarded. *Expendable item."},
    {kCollapsedUnderground,  5, kItem,       1, kGodlyChestIris,    nullptr,      "Defeat the boss in Collapsed Underground. Godly Chest (Iris) rewarded. *Expendable item."},
    {kFrozenCave,            2, kItem,       1, kGodlyChestSnow,    nullptr,      "Defeat the boss in Frozen Cave. Godly Chest (Snow) rewarded. *Expendable item."},
    {kPrimalWoods,           1, kItem,       1, kGodlyChestWind,    nullptr,      "Defeat the boss in Primal Woods. Godly Chest (Wind) rewarded. *Expendable item."},
    {kGodlyLight,            4, kItem,       1, kGodlyChestFog,     nullptr,      "Defeat the boss in Godly Light. Godly Chest (Fog) rewarded. *Expendable item."},
    {kDemonRealm,            6, kItem,       1, kDemonEgg,          "devil_boss", "Defeat the boss in Demon Realm. Demon Egg rewarded. *Expendable item."},
    {kVoid,                  7, kItem,       1, kVoidSword,         nullptr,      "Defeat the boss in Void. Void Sword rewarded. *Expendable item."},
    {kDimensionInBetween,   10, kItem,       1, kLimitEquipment,    nullptr,      "Defeat the boss in Dimension in Between. Extreme Equipment rewarded. *Expendable item."},
    {kDemonNest,            11, kItem,       1, kDevilBadge,        nullptr,      "Defeat the boss in Demon Nest. Demon Medal rewarded. *Others item."},
    {kShrine,               12, kItem,       1, kWishGem,           nullptr,      "Defeat God. Wish Jade rewarded. *Others item."},
    {kEndMaze,              13, kItem,       1, kEndChest,          "last_boss",  "End Maze cleared. End Chest rewarded. *Expendable item."},
    {kDessertIsland,        14, kOrbs,    4000, "",                 nullptr,      "Defeat the boss in Dessert Island. 4k Orbs rewarded."},
    {kSeabedCave,           15, kItem,     100, kUltimateElixir,    nullptr,      "Defeat the boss in Seabed Cave. 100 Ultimate Elixirs rewarded."},
    {kPassy,                16, kItem,       1, kLimitEquipment,    nullptr,      "Defeat Pasy. Extreme Equipment rewarded. *Expendable item."},
};
// clang-format on

}  // namespace

// Searches from the top and returns the first match, so each area may have only one row. The end
// of the table is turned into null, which callers must check for. kSeabedCave, for example, gives
// the row with flag 15 and 100 elixirs. The table is static, so the pointer stays valid.
const FirstClear* first_clear_of(int area_number) {
  const auto* found = std::ranges::find(kFirstClears, area_number, &FirstClear::area);
  return found == std::end(kFirstClears) ? nullptr : found;
}

// Rows come in table order, not by flag: the first one has flag 8. Use the row's `flag`, not its
// position, to index GSD::ROKUTEN_LIST.
std::span<const FirstClear> first_clears() { return kFirstClears; }
