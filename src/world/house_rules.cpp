/*
 * Applies the rules for extending the house, building rooms, raising machines, converting
 * materials and pressing juice. Apart from convert_materials, which trades as much as it can and
 * saves nothing, each action checks its conditions first and returns the reason before anything
 * has changed. Those that go ahead make their changes and saves under one SaveBatch.
 */
#include "world/house_rules.h"

#include <algorithm>

#include "core/player_progress.h"
#include "core/player_wallet.h"
#include "core/save_families.h"
#include "engine/base/saturate.h"
#include "items/inventory.h"
#include "world/renovation_state.h"

namespace {

constexpr int kRateAtLevelZero = 11;

void pay_builder(int64_t price) {
  PLAYER_C::PL_GOLD -= price;
  PLAYER_C::PL_SAVE();
}

}  // namespace

Building extend_house() {
  if (PLAYER_C::PL_BUILD >= 1) return Building::kComplete;
  if (PLAYER_C::PL_GOLD < kExtensionPrice) return Building::kTooPoor;
  const SaveBatch batch;
  pay_builder(kExtensionPrice);
  PLAYER_C::PL_BUILD = 1;
  PLAYER_C::ACC_SAVE();
  return Building::kDone;
}

Building build_room(int room, int64_t price) {
  // A reference, so that setting it below marks the room in the saved list itself.
  int& built = GSD::RENO_LIST_GL1.at(room);
  if (PLAYER_C::PL_GOLD < price) return Building::kTooPoor;
  if (built != 0) return Building::kComplete;
  const SaveBatch batch;
  pay_builder(price);
  built = 1;
  INVITEM_SAVE::INVSAVE(INVITEM_SAVE::kRenovation);
  return Building::kDone;
}

MechaPrice mecha_price(int id) {
  const int level = GSD::RENO_LIST_GL2.at(id);
  // The gold grows with the level: a machine at level 0 costs its base price, one at level 3 four
  // times that. The component table needs an entry for the top level too, since raise_mecha reads
  // the price before testing for it.
  return {GSD::MACHINE_TABLE.at(id).at(level), GSD::MACHINE_GOLD_TABLE.at(id) * (level + 1)};
}

Building raise_mecha(int id) {
  const MechaPrice price = mecha_price(id);
  if (price.at_top_level()) return Building::kComplete;
  if (PLAYER_C::PL_GOLD < price.gold || GSD::OTHERITEM_COUNT_CHECK(item::kMechaComponent) < price.components) {
    return Building::kTooPoor;
  }
  const SaveBatch batch;
  GSD::ITEM_DELETE(inv_kind::kOther, item::kMechaComponent, price.components);
  pay_builder(price.gold);
  ++GSD::RENO_LIST_GL2.at(id);
  INVITEM_SAVE::INVSAVE(INVITEM_SAVE::kRenovation);
  return Building::kDone;
}

// Each level of the machine takes one off the rate, so level 3 needs 8 of a material for one of
// another.
int conversion_rate() { return kRateAtLevelZero - GSD::RENO_LIST_GL2[mecha::kMaterialMachine]; }

int convert_materials(int given, int received, int count) {
  // With 100 given, a rate of 8 and a count of 20, 12 are made, 96 are taken and 4 remain. A
  // negative count makes none.
  const int done = std::max(0, std::min(count, PLAYER_C::material(given) / conversion_rate()));
  PLAYER_C::material(given) -= done * conversion_rate();
  add_to(PLAYER_C::material(received), done);
  return done;
}

Juicing press_juice(int recipe_number, std::string_view juice_id) {
  if (recipe_number < 0 || recipe_number >= std::ssize(kJuiceRecipes) ||
      recipe_number >= GSD::RENO_LIST_GL2[mecha::kJuicer]) {
    return Juicing::kLevelTooLow;
  }
  const JuiceRecipe& recipe = kJuiceRecipes[recipe_number];
  const int spare_fruits = GSD::C_COUNT_CHECK(recipe.fruit) - kFruitsPerJuice;
  const int spare_potions = GSD::C_COUNT_CHECK(recipe.potion) - kPotionsPerJuice;
  if (spare_fruits < 0 || spare_potions < 0) return Juicing::kTooFewIngredients;
  // Using up the last fruit or potion makes room for the juice, so a full bag is no obstacle then.
  // That is also why the ingredients are deleted before the juice is added.
  const bool frees_a_place = spare_fruits == 0 || spare_potions == 0;
  if (!frees_a_place && !has_room_for(juice_id)) return Juicing::kNoRoom;

  const SaveBatch batch;
  GSD::ITEM_DELETE(inv_kind::kSupply, recipe.potion, kPotionsPerJuice);
  GSD::ITEM_DELETE(inv_kind::kSupply, recipe.fruit, kFruitsPerJuice);
  GSD::ITEM_INV_ADD(juice_id, 1);
  return Juicing::kDone;
}
