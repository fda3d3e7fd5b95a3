/*
 * Picks out the carried pets, finds a pet by its index and sorts the list that those indices
 * address.
 */
#include "pets/owned_pets.h"

#include <algorithm>

#include "core/save_families.h"

std::vector<PET_INV_C> carried_pets(const std::vector<PET_INV_C>& pets) {
  std::vector<PET_INV_C> carried;
  for (const PET_INV_C& pet : pets) {
    if (pet.carried() && std::ssize(carried) < GSD::PETCOUNTMAX) carried.push_back(pet);
  }
  return carried;
}

PET_INV_C* owned_pet(int index) {
  return index >= 0 && index < std::ssize(GSD::PET_INV_GL) ? &GSD::PET_INV_GL[index] : nullptr;
}

void ContinueObject::PETSELECT_SET() { PLAYER_C::PET_INVSAVE(); }

void ContinueObject::PETINV_CHANGE() {
  // Carried outranks locked, so a carried unlocked pet precedes a locked one that stays behind.
  // Pets with equal flags keep their order.
  std::ranges::stable_sort(GSD::PET_INV_GL, std::greater{}, [](const PET_INV_C& pet) {
    return std::pair{pet.carried(), pet.locked()};
  });
  if (std::ssize(GSD::PET_INV_GL) <= 2 * GSD::PETCLIMIT) PLAYER_C::PET_INVSAVE();
}
