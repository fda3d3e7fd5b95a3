// The breeder takes three pets of one species, each of a high enough level, for one pet of a stronger species.
// What each species needs is in the pet table. Carried and locked pets are accepted like any other.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "pets/owned_pets.h"
#include "pets/pet_table.h"

// The indexes of the three pets to be given.
using BreederSlots = std::array<int, 3>;
inline constexpr int kEmptySlot = -1;
inline constexpr BreederSlots kEmptySlots = {kEmptySlot, kEmptySlot, kEmptySlot};

// The species that the breeder offers.
std::vector<int> bred_species();

// The indexes of the pets that may be given for `target`.
std::vector<int> breeding_candidates(const std::vector<PET_INV_C>& pets, const PET_C& target);

// Puts a pet into a slot, and takes it out of the slot it was in.
void assign_slot(BreederSlots& slots, int slot, int pet_index);

// The pet that the trade would give: level 1, locked, with the effects of the pet in the first slot.
// Nothing unless the slots hold three different candidates.
std::optional<PET_INV_C> offspring(const std::vector<PET_INV_C>& pets, const PET_C& target, const BreederSlots& slots);

namespace ContinueObject {
// Removes the given pets from the owned list. Saving is left to the caller, who also adds the offspring.
void BREEDERPET_DELETE(const BreederSlots& DELNOLIST);
}  // namespace ContinueObject
