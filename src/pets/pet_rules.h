// Keeping pets: their effects, feeding, carrying, setting free and changing an effect.
// A `..._refusal` answers with the message for the player, or with nothing when the action may go ahead.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/random.h"
#include "equipment/equipment_piece.h"
#include "pets/owned_pets.h"
#include "pets/pet_table.h"

inline constexpr int kEffectChangePrice = 100'000;  // in Orvane Gems

// The effect that every pet of the species has, at this level.
RolledEffect base_effect(const PET_C& species, int level);

// A pet's own effects are numbered 1 and 2.
RolledEffect pet_effect(const PET_INV_C& pet, int number);
void set_pet_effect(PET_INV_C& pet, int number, RolledEffect effect);

// The feed for the step from `level` to the next, in the currency PET_MAT_ELEM.
int feed_cost(const PET_C& species, int level);

// What one tap on the level-up button does. It may gain some levels and still stop short with a message.
struct Feeding {
  int levels = 0;
  int cost = 0;              // of all those levels
  std::string_view refusal;  // why it stopped short; empty if it did not

  bool operator==(const Feeding&) const = default;
};
Feeding plan_feeding(const PET_C& species, int level, int levels_wanted, int64_t feed_owned);

// For carrying one more pet with `cages` places (PLAYER_C::PL_PET_CAGE).
std::string_view carry_refusal(const std::vector<PET_INV_C>& pets, int cages);

std::string_view set_free_refusal(const PET_INV_C& pet);

// For changing effect `effect_number` of the pet at `index`. Both the change button and its confirmation ask.
std::string_view effect_change_refusal(const std::vector<PET_INV_C>& pets, int index, int effect_number, int64_t gems);

// The effect that a paid change gives, and each of the two that a lottery pet has.
RolledEffect roll_pet_effect(Random& random);
