#include "pets/field_pets.h"

#include <fmt/format.h>

#include <array>

#include "battle/auto_collect.h"
#include "battle/field_scene.h"
#include "character/bonus_rules.h"
#include "pets/pet_views.h"

namespace {

using DrawingOrders = std::array<int, 6>;  // by anchor: a pet of a higher order is drawn over one of a lower

// The two ways of placing the pets do not agree on who stands over whom.
constexpr DrawingOrders kOnEntry = {152, 150, 153, 154, 155, 156};
constexpr DrawingOrders kOnChange = {150, 152, 151, 153, 154, 154};

bool place_carried_pets(const DrawingOrders& orders) {
  for (const NodeRef anchor : GSD::FIELD_PET_LIST) anchor->destroy_children();
  int placed = 0;
  for (const PET_INV_C& pet : GSD::PET_SELECT_GL()) {
    const PET_C& species = species_of(pet);
    const NodeRef anchor = GSD::FIELD_PET_LIST.at(placed);
    const NodeRef figure = species.PET_RESOURCE.instantiate(anchor);
    // The anchors are siblings, so the order that sorts the figures is the anchor's.
    anchor->traits.order = orders.at(placed);
    figure->set_name(fmt::format("PETOBJECT{}", placed++));
    figure->set_scale(species.PET_SIZE);
  }
  return placed > 0;
}

}  // namespace

bool ContinueObject::PETPOSITION_RESET() {
  const bool found = place_carried_pets(kOnEntry);
  GSD::GET_EQOP_STATUS(0);
  return found;
}

void FIELDSP_CHECK() {
  show_auto_collect_switch();
  place_carried_pets(kOnChange);
}
