// The collection's milestone rewards, by the number of items donated. Their positions are saved as claimed or not.
#pragma once

#include <array>
#include <string_view>

#include "equipment/collection.h"
#include "items/item_ids.h"

// In place of an item id: Orvane Gems.
inline constexpr std::string_view kGemReward = "XXXX";

struct Milestone {
  int TRADEBASE = 0;        // donations needed
  std::string_view ITEMID;  // the reward
  int ITEMVALUE = 0;        // and how many
};

// clang-format off
inline constexpr std::array<Milestone, GSD::EQCOL_LIMIT> kMilestones = {{
  {  3, item::kGrowthGem,                 20},
  {  5, kGemReward,                      300},
  { 10, item::kEnchantGem,                 5},
  { 15, item::kRecastGem,                  5},
  { 20, item::kMatterGem,                  5},
  { 30, kGemReward,                    2'000},
  { 40, item::kBlessScroll,               10},
  { 50, item::kProtectionScroll,           3},
  { 60, item::kMirrorGem,                  5},
  { 75, item::kExoticSynthesizer,          3},
  { 90, kGemReward,                   10'000},
  {105, item::kRebornFeather,             50},
  {120, item::kAwakenHammer,               5},
  {140, item::kRebornBook,                 1},
  {160, kGemReward,                   50'000},
  {180, item::kMirrorGem,                 20},
  {200, item::kLimitEquipment,             1},
  {220, item::kAwakenHammer,              20},
  {240, item::kRebornFeather,            300},
  {260, kGemReward,                  200'000},
  {280, item::kRebornBook,                 3},
  {300, item::kAwakenHammer,              50},
  {320, item::kLimitEquipment,             2},
  {340, kGemReward,                1'000'000},
  {360, item::kRebornBook,                10},
}};
// clang-format on
