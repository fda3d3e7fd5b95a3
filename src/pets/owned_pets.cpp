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

void ContinueObject::PETSELECT_SET() {
  GSD::PET_SELECT_GL = carried_pets(GSD::PET_INV_GL);
  PLAYER_C::PET_INVSAVE();
}

void ContinueObject::PETINV_CHANGE() {
  std::ranges::stable_sort(GSD::PET_INV_GL, std::greater{}, [](const PET_INV_C& pet) {
    return std::pair{pet.carried(), pet.locked()};
  });
  if (std::ssize(GSD::PET_INV_GL) <= 2 * GSD::PETCLIMIT) PLAYER_C::PET_INVSAVE();
}
