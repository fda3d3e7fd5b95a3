// Where the boat goes, what each trip costs, and why the boatman may refuse one.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "world/stage_table.h"

struct Voyage {
  area::Number area;
  int64_t fare;  // gold
};

// By GSD::ISLAND_NO. Material Island is free, but only once a day.
// clang-format off
inline constexpr auto kVoyages = std::to_array<Voyage>({
    {area::kMaterialIsland,                  0},
    {area::kFrozenCave,            300'000'000},
    {area::kPrimalWoods,           500'000'000},
    {area::kGodlyLight,            800'000'000},
    {area::kDemonRealm,          1'200'000'000},
    {area::kVoid,                2'500'000'000},
    {area::kDimensionInBetween,  5'000'000'000},
    {area::kDemonNest,          10'000'000'000},
    {area::kShrine,             20'000'000'000},
    {area::kEndMaze,            30'000'000'000},
    {area::kDessertIsland,         100'000'000},
});
// clang-format on

// The boatman's words if he will not sail. `today` is the day of the month.
std::optional<std::string> voyage_refusal(const Voyage& voyage, int today);

// Takes the fare, or stamps the day of the free trip, and saves.
void pay_for_voyage(const Voyage& voyage, int today);
