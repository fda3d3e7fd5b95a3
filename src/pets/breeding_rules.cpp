/*
 * Decides which species can be bred, which owned pets may be given for one, and what pet comes
 * out. Pets are named by their index in the owned list, so candidates and slots hold only while
 * that list is unchanged. offspring works on a copy and changes nothing; the one function here
 * that alters the owned pets is BREEDERPET_DELETE.
 */
#include "pets/breeding_rules.h"

#include <algorithm>

std::vector<int> bred_species() {
  std::vector<int> offered;
  for (const PET_C& species : GSD::PETDIC) {
    if (species.bred()) offered.push_back(species.PETID);
  }
  return offered;
}

std::vector<int> breeding_candidates(const std::vector<PET_INV_C>& pets, const PET_C& target) {
  std::vector<int> candidates;
  for (int index = 0; index < std::ssize(pets); ++index) {
    const PET_INV_C& pet = pets[index];
    if (pet.PETID == target.PETTRADE_NEEDNO && pet.PETLV >= target.PETTRADE_NEEDLV) candidates.push_back(index);
  }
  return candidates;
}

void assign_slot(BreederSlots& slots, int slot, int pet_index) {
  // Clearing before storing means a pet never fills two slots. Choosing it again for its own slot
  // leaves it there.
  std::ranges::replace(slots, pet_index, kEmptySlot);
  slots.at(slot) = pet_index;
}

std::optional<PET_INV_C> offspring(const std::vector<PET_INV_C>& pets, const PET_C& target, const BreederSlots& slots) {
  const auto is_given = [&](int index) { return std::ranges::count(slots, index) > 0; };
  // Counts candidates found in the slots, not filled slots, so a duplicate fails: {3, 3, 5}
  // matches at most two candidates. Passing also proves that slots.front() is a valid index.
  if (std::ranges::count_if(breeding_candidates(pets, target), is_given) != std::ssize(slots)) return std::nullopt;

  PET_INV_C pet = pets[slots.front()];
  pet.PETID = target.PETID;
  pet.PETLV = 1;
  pet.PET_SET_FLG = 0;
  pet.PET_LOCK_FLG = 1;
  return pet;
}

void ContinueObject::BREEDERPET_DELETE(const BreederSlots& DELNOLIST) {
  // Builds a new list so that all indexes refer to the unchanged one; erasing one by one would
  // shift the later ones. Empty slots match nothing.
  std::vector<PET_INV_C> kept;
  for (int index = 0; index < std::ssize(GSD::PET_INV_GL); ++index) {
    if (std::ranges::count(DELNOLIST, index) == 0) kept.push_back(GSD::PET_INV_GL[index]);
  }
  GSD::PET_INV_GL = std::move(kept);
}
