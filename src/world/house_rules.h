// The third floor: buying it, its two rooms and its two Mecha, and what the Mecha make.
// A purchase is saved with its payment in one write; a refusal changes nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "items/item_ids.h"

namespace mecha {
enum Id : int { kMaterialMachine, kJuicer, kCount };  // indexes of GSD::RENO_LIST_GL2
}

inline constexpr int kRoomCount = 2;
inline constexpr int64_t kExtensionPrice = 10'000'000'000;

enum class Building { kDone, kTooPoor, kComplete };

Building extend_house();
Building build_room(int room, int64_t price);
Building raise_mecha(int id);

struct MechaPrice {
  int components;  // -1 at the top level
  int64_t gold;

  bool at_top_level() const { return components < 0; }
};

// Of the next level.
MechaPrice mecha_price(int id);

// How many of one material the machine takes for one of another.
int conversion_rate();
// Runs as many of `count` conversions as the stock allows and tells how many. Saves nothing.
int convert_materials(int given, int received, int count);

struct JuiceRecipe {
  std::string_view fruit;
  std::string_view potion;
};

inline constexpr int kFruitsPerJuice = 20;
inline constexpr int kPotionsPerJuice = 5;

// Every level of the juicer opens one more.
// clang-format off
inline constexpr auto kJuiceRecipes = std::to_array<JuiceRecipe>({
    {item::kGrapes, item::kMiniPotion},
    {item::kApple,  item::kPotion},
    {item::kOrange, item::kHealingPotion},
    {item::kLemon,  item::kSuperPotion},
    {item::kMelon,  item::kUltimateHealingPotion},
});
// clang-format on

enum class Juicing { kDone, kLevelTooLow, kTooFewIngredients, kNoRoom };

Juicing press_juice(int recipe_number, std::string_view juice_id);
