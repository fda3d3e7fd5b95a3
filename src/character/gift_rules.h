// What the player is given for coming back and for staying: daily login coins, the experience of the
// return bonus, and the gift after ten hours of play. Each is saved in one write.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/base/decimal.h"
#include "engine/base/random.h"
#include "items/item_ids.h"

// Whether the supply inventory has a stack or a free place for every one of these different items.
bool supplies_fit(std::span<const std::string_view> item_ids);

// Gives the coins of this day of the month and tells how many; 0 if that day's have been given.
int claim_login_coins(int day, Random& random);

// Adds the experience of a return bonus.
void grant_return_bonus(Decimal experience);

// True once in a game: the first time it is asked with the debt paid off.
bool claim_debt_paid();

struct GiftItem {
  std::string_view id;
  int count;
};

inline constexpr int kTenHourOrbs = 1500;

// clang-format off
inline constexpr auto kTenHourItems = std::to_array<GiftItem>({
    {item::kUltimateElixir,        50},
    {item::kHadesElixir,           50},
    {item::kMaterialGodElixir,     50},
    {item::kMiracleElixir,         50},
    {item::kRebornBook,             5},
    {item::kSupremeChestArmor,      3},
    {item::kSupremeChestForge,      5},
    {item::kSupremeChestMaterials,  5},
});
// clang-format on

bool ten_hour_gift_given();

// Gives the gift if it is due and all of it fits, and tells whether it did.
bool claim_ten_hour_gift();
