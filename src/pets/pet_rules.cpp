/*
 * Works out what a pet's effects are worth, what feeding costs and whether an action on a pet is
 * allowed. The functions judge the values they are given and leave paying, saving and messages to
 * the caller; only set_pet_effect writes, and only to the pet passed in.
 */
#include "pets/pet_rules.h"

#include <algorithm>

#include "engine/base/saturate.h"
#include "equipment/effect_rules.h"
#include "equipment/effect_table.h"

RolledEffect base_effect(const PET_C& species, int level) {
  // Multiplied in 64 bits, so that a large growth and level cannot overflow before the sum is
  // saturated.
  const int64_t growth = int64_t{species.PET_BASEOP_ADD_VALUE} * level;
  return {species.PET_BASEOP_NO, saturating_add(species.PET_BASEOP_VALUE, growth)};
}

RolledEffect pet_effect(const PET_INV_C& pet, int number) {
  return number == 1 ? RolledEffect{pet.PET_OP_1, pet.PET_OP_1_V} : RolledEffect{pet.PET_OP_2, pet.PET_OP_2_V};
}

void set_pet_effect(PET_INV_C& pet, int number, RolledEffect effect) {
  (number == 1 ? pet.PET_OP_1 : pet.PET_OP_2) = effect.option;
  (number == 1 ? pet.PET_OP_1_V : pet.PET_OP_2_V) = effect.value;
}

int feed_cost(const PET_C& species, int level) { return saturating_mul(species.PET_MAT_VALUE, level); }

Feeding plan_feeding(const PET_C& species, int level, int levels_wanted, int64_t feed_owned) {
  int cost = 0;
  for (int gained = 0; gained < levels_wanted; ++gained) {
    // The level limit is tested before the feed, so a full-grown pet reports the limit even when
    // feed is short too. With limit 10, feed value 5 and ten levels wanted from level 8, two
    // levels are gained for 40 + 45 = 85, and the third pass stops here.
    if (level + gained >= species.PET_LIMIT) return {gained, cost, "Reached max Level."};
    const int with_next = saturating_add(cost, feed_cost(species, level + gained));
    if (feed_owned < with_next) return {gained, cost, "No enough Materials as feed."};
    cost = with_next;
  }
  return {levels_wanted, cost, {}};
}

std::string_view carry_refusal(const std::vector<PET_INV_C>& pets, int cages) {
  // The pet to be carried is not yet counted, so reaching the number of cages already refuses.
  return std::ranges::count_if(pets, &PET_INV_C::carried) >= cages ? "Can't carry more Pets." : "";
}

std::string_view set_free_refusal(const PET_INV_C& pet) {
  return pet.carried() || pet.locked() ? "Can't set free selected or locked Pets." : "";
}

std::string_view effect_change_refusal(const std::vector<PET_INV_C>& pets, int index, int effect_number, int64_t gems) {
  if (index < 0 || index >= std::ssize(pets)) return "Didn't select any Pet.";
  if (effect_number != 1 && effect_number != 2) return "Didn't select any Effect.";
  if (gems < kEffectChangePrice) return "No enough Orvane Gems.";
  return {};
}

RolledEffect roll_pet_effect(Random& random) {
  const int option = ContinueObject::OPNO_RANDGET(random);
  return {option, random.between(1, GSD::OP_LIMIT_LIST_GL.at(option).DROP_V_MAX)};
}
