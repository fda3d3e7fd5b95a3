/*
 * Gives the player new pets in two ways: as a prize that is taken or left, and as a choice paid
 * for with a Demon Egg. A prize waits in PBC_GL while its window is open; taking it adds the pet,
 * and both answers then reset PBC_GL. For an egg, open_egg_window lists the species, the arrows
 * step the two effects, PETGET notes the species and asks for confirmation, and hatch adds the pet
 * and uses up the egg. The egg's choice lives in shared variables, so each step reads what the one
 * before it left there.
 */
#include "pets/new_pet_windows.h"

#include <fmt/format.h>

#include "core/save_families.h"
#include "engine/base/initial_values.h"
#include "engine/scene.h"
#include "items/inventory.h"
#include "items/item_window.h"
#include "pets/pet_acquisition_rules.h"
#include "pets/pet_rules.h"
#include "pets/pet_views.h"
#include "ui/feedback.h"
#include "ui/messages.h"
#include "ui/sounds.h"

namespace {

using namespace ContinueObject;

void forget_prize() {
  GSD::PBC_GL.RESET();
  close_named_window("PET_GET_WND");
}

void take_prize() {
  // If the number names no species, no pet is added, but the prize is still cleared and the window
  // closed.
  if (find_species(GSD::PBC_GL.PNO)) {
    GSD::PET_INV_GL.push_back(taken_pet(GSD::PBC_GL));
    PLAYER_C::PET_INVSAVE();
    play_sound(GSD::ItemGetAudio);
  }
  forget_prize();
}

// The egg's choice. The effects are offered again for as long as the game runs.
using GSD::PB_OP1, GSD::PB_OP2, GSD::PBNOMGL, GSD::PBLV;

// Builds the pet from the current choice, then replaces its effect values with those noted by
// show_chosen_effects. That way the preview, the confirmation and the hatched pet all show the
// same values.
PET_INV_C chosen_pet() {
  PET_INV_C pet = hatched_pet(PBNOMGL, PBLV, PB_OP1, PB_OP2);
  pet.PET_OP_1_V = GSD::PB_OP1V;
  pet.PET_OP_2_V = GSD::PB_OP2V;
  return pet;
}

int eggs_owned() { return GSD::C_COUNT_CHECK(item::kDemonEgg); }

// Whenever the choice changes, its effects are valued afresh.
void show_chosen_effects() {
  // Takes the values straight from hatched_pet, because chosen_pet would put the previously noted
  // ones back.
  const PET_INV_C valued = hatched_pet(PBNOMGL, PBLV, PB_OP1, PB_OP2);
  GSD::PB_OP1V = valued.PET_OP_1_V;
  GSD::PB_OP2V = valued.PET_OP_2_V;
  show_pet_effects(chosen_pet(), find_node("PB_TEXT01"), find_node("PB_TEXT02"));
}

// On the egg window's offers and arrows.
struct PetBItemScript : Component {
  int PETNO = 0;    // the species on offer
  // Nothing here sets another level for an offer, so the egg's pets are given at level 1.
  int LV = 1;       // the level at which it is given
  int OP_B_NO = 1;  // the effect that an arrow steps: 1 or 2

  void OP_MOVE_R() { step(1); }
  void OP_MOVE_L() { step(-1); }

  // Only asks for confirmation; no egg is spent yet. The species and level must be noted before
  // chosen_pet is called, since it reads them from the shared variables.
  void PETGET() {
    if (const auto refusal = egg_choice_refusal(eggs_owned(), PB_OP1, PB_OP2); !refusal.empty()) {
      return IWindowShow(refusal);
    }
    PBNOMGL = PETNO;
    PBLV = LV;
    const PET_INV_C pet = chosen_pet();
    const NodeRef window = open_with_flourish("PETBCONFWND");
    window->child("Portrait")->set_sprite(species_of(pet).PETICONS);
    window->child("petname")->set_text("Pet Name: " + pet_title(pet));
    show_pet_effects(pet, window->child("opv1"), window->child("opv2"), true);
  }

 private:
  void step(int by) {
    // A reference, so the step writes through to the shared option. Any number other than 1 means
    // the second effect.
    int& option = OP_B_NO == 1 ? PB_OP1 : PB_OP2;
    option = step_egg_option(option, by);
    show_chosen_effects();
  }
};

// Checks eggs and room again, because either may have changed since the windows were opened.
// Nothing is changed before both checks have passed.
void hatch() {
  if (eggs_owned() < 1) return IWindowShow("No enough Demon Eggs.");
  if (const auto refusal = egg_room_refusal(GSD::PET_INV_GL); !refusal.empty()) return IWindowShow(refusal);

  // Covers the rest of the function, so that storing the new pet and removing the egg belong to
  // one batch.
  const SaveBatch batch;
  const PET_INV_C pet = chosen_pet();
  GSD::PET_INV_GL.push_back(pet);
  PLAYER_C::PET_INVSAVE();
  GSD::ITEM_DELETE(inv_kind::kSupply, item::kDemonEgg, 1);
  SET_INVENTRY_SCRIPT::SETCONSUMEINV();
  // The offers close along with the confirmation, so another egg starts again at open_egg_window
  // with its check for room.
  close_named_window("COMPENSEWND");
  close_named_window("PETBCONFWND");
  play_sound(GSD::ItemGetAudio);
  IWindowShow(species_of(pet).PETNAME + "Obtained");
}

const auto kRegistered = component<PetBItemScript>("PetBItemScript")
                             .field("OP_B_NO", &PetBItemScript::OP_B_NO)
                             .handler("OP_MOVE_R", &PetBItemScript::OP_MOVE_R)
                             .handler("OP_MOVE_L", &PetBItemScript::OP_MOVE_L)
                             .handler("PETGET", &PetBItemScript::PETGET);

const bool kHandlers[] = {
    handler("PetBItemScript::PETGETOK", hatch),
    handler("PetGetWNDScript::PETGET", take_prize),
    handler("PetGetWNDScript::CLOSEWND", forget_prize),
};

}  // namespace

void ContinueObject::PET_GET_WNDOPEN(const PET_C& pc) {
  // Built from PBC_GL by the same call as in take_prize, so the prize must be filled in before
  // this opens. The picture, name and base effects come from `pc`, which should therefore be the
  // prize's own species.
  const PET_INV_C pet = taken_pet(GSD::PBC_GL);
  const NodeRef window = WNDOPEN_BY_NAME("PET_GET_WND");
  const NodeRef panel = window->child("PETPANELS");
  panel->child("PIMAGE")->set_sprite(pc.PETICONS);
  panel->child("PG_NAME")->set_text(pc.PETNAME);
  panel->child("PG_BASE_OP")->set_text("Base Effects:" + effect_text(base_effect(pc, pet.PETLV)));
  panel->child("PG_OP1")->set_text("Effect 1:" + effect_text(pet_effect(pet, 1)));
  panel->child("PG_OP2")->set_text("Effect 2:" + effect_text(pet_effect(pet, 2)));
  OBJBND(window);
}

// The open window itself is the state; no separate flag has to be kept in step with it.
bool ContinueObject::PETGETWND_CHECK() { return static_cast<bool>(try_find_node("PET_GET_WND")); }

void open_egg_window() {
  // Refused before anything opens, so the player does not choose a pet that there is no room for.
  if (const auto refusal = egg_room_refusal(GSD::PET_INV_GL); !refusal.empty()) return IWindowShow(refusal);
  const NodeRef offers = open_with_flourish("COMPENSEWND")->child("PBPANEL");
  for (const int id : egg_species()) {
    const PET_C& species = GSD::PETDIC[id];
    const NodeRef row = add_row(offers, "PBITEM", id);
    auto& offer = row->get<PetBItemScript>();
    offer.PETNO = id;
    row->child("icon")->set_sprite(species.PETICONS);
    row->child("name")->set_text(species.PETNAME);
    row->child("effect")->set_text(effect_text(base_effect(species, offer.LV)));
  }
  // Comes last because it looks for labels inside the opened window. It also values the kept
  // effects anew at each opening.
  show_chosen_effects();
}
