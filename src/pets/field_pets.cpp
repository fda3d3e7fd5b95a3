#include "pets/field_pets.h"

#include <fmt/format.h>

#include "battle/auto_collect.h"
#include "battle/field_scene.h"
#include "character/bonus_rules.h"
#include "pets/pet_views.h"

namespace {

// The field holds its anchors from back to front, which settles who is drawn over whom.
bool place_carried_pets() {
  for (const NodeRef anchor : GSD::FIELD_PET_LIST) anchor->destroy_children();
  int placed = 0;
  for (const PET_INV_C& pet : GSD::PET_SELECT_GL()) {
    const PET_C& species = species_of(pet);
    const NodeRef figure = species.PET_RESOURCE.instantiate(GSD::FIELD_PET_LIST.at(placed));
    figure->set_name(fmt::format("PETOBJECT{}", placed++));
    figure->set_scale(species.PET_SIZE);
  }
  return placed > 0;
}

}  // namespace

bool ContinueObject::PETPOSITION_RESET() {
  const bool found = place_carried_pets();
  GSD::GET_EQOP_STATUS(0);
  return found;
}

void FIELDSP_CHECK() {
  show_auto_collect_switch();
  place_carried_pets();
}
