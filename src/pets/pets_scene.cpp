/*
 * Fills the species table and the slate icon list with sprites taken from two scene nodes, hides
 * those nodes, and then has the pet window bind itself.
 */
#include "pets/pets_scene.h"

#include <fmt/format.h>

#include "engine/scene.h"
#include "pets/pet_table.h"
#include "pets/pet_window.h"
#include "pets/slate_table.h"

namespace {

void bind_species() {
  const NodeRef portraits = find_node("PETRESWND");
  for (PET_C& species : GSD::PETDIC) {
    species.PET_RESOURCE = Template::named(fmt::format("PET/PM{}", species.PETID + 1));
    species.PETICONS = portraits->child(fmt::format("PMR_{}", species.PETID + 1))->sprite();
  }
  portraits->set_active(false);
}

void bind_slate_icons() {
  const NodeRef icons = find_node("SLATEALL");
  // Emptied first so that a second call would not append duplicates; slate_icon uses a slate's
  // second name word as the index here, so the order must stay by number.
  GSD::SLATE_ICONLIST_GL.clear();
  for (int word = 0; word < GSD::SLATE_ELEM_COUNTER; ++word) {
    GSD::SLATE_ICONLIST_GL.push_back(icons->child(fmt::format("SLATE{}", word))->sprite());
  }
  icons->set_active(false);
}

}  // namespace

void bind_pets_scene() {
  bind_species();
  bind_slate_icons();
  bind_pet_window();
}
