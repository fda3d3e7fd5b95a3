// The window in which one effect of a pet is rolled anew, for Orvane Gems.
#include <fmt/format.h>

#include "character/bonus_rules.h"
#include "core/currency.h"
#include "core/player_wallet.h"
#include "core/save_families.h"
#include "economy/currency_labels.h"
#include "economy/payment.h"
#include "engine/base/initial_values.h"
#include "engine/base/number_format.h"
#include "engine/scene.h"
#include "pets/pet_rules.h"
#include "pets/pet_state.h"
#include "pets/pet_views.h"
#include "ui/feedback.h"
#include "ui/messages.h"
#include "ui/sounds.h"

namespace {

using namespace ContinueObject;

// Set by PETC_OPEN and used by the functions below to reach their labels, so the window has to be
// opened through there first.
NodeRef window;
using GSD::PCHANGE_SCROLLNO, GSD::PCHANGE_OPNO;

void PCHANGE_ORVANE() {
  window->child("PETCHANGE_INVGROUPS/orvaneITEM_VALUE/val")->set_text(grouped(PLAYER_C::PL_ORVANE));
}

// Also serves to clear the choice, with PetChoice::kNone, and to redraw the same pet after its
// effect has changed. Without a pet only the hint shows, and the labels keep their old text out of
// sight.
void choose_pet(int index) {
  PCHANGE_SCROLLNO = PetChoice(index);
  const PET_INV_C* pet = PCHANGE_SCROLLNO.pet();
  window->child("Hint")->show(!pet);
  window->child("Chosen")->show(pet != nullptr);
  if (!pet) return;
  window->find("PETKOUKACHANGE_N")->set_text(pet_title(*pet, " "));
  show_pet_effects(*pet, window->find("PEC_OP1"), window->find("PEC_OP2"), true);
}

// Marks the button of the given effect and unmarks the other. A number that is neither 1 nor 2,
// such as the 0 of a fresh list, leaves both unmarked.
void choose_effect(int number) {
  PCHANGE_OPNO = number;
  for (const int each : {1, 2}) {
    const NodeRef mark = window->find(fmt::format("PCSELECT_ICON{}", each));
    mark->show(each == number);
    mark->parent()->set_selected(each == number);
  }
}

// On the rows and the two effect buttons.
struct PetOPChangeScript : Component {
  int SCROLLNO = 0;  // index of the row's pet
  int KOUKA_NO = 0;  // the effect that a button picks

  void PETITEM_TAP() {
    mark_row(node());
    choose_pet(SCROLLNO);
    play_sound(GSD::KeyInAudio);
  }

  void KOUKA_SELECT() {
    choose_effect(KOUKA_NO);
    play_sound(GSD::KeyInAudio);
  }
};

void PETCHANGE_MENUSET() {
  const NodeRef list = window->child("PETCEQPANEL");
  // Rows left from an earlier filling would carry indexes into an older list.
  rows_of(list)->destroy_children();
  for (int index = 0; const PET_INV_C& pet : GSD::PET_INV_GL) {
    const NodeRef row = add_row(list, "PETCHANGE_ITEM", index);
    // The index is stored in the row before it moves on, so the first row holds 0, the position of
    // its pet in PET_INV_GL.
    row->get<PetOPChangeScript>().SCROLLNO = index++;
    row->child("icon")->set_sprite(species_of(pet).PETICONS);
    row->child("name")->set_text(pet_title(pet, " "));
    row->child("Carried")->show(pet.carried());
  }
  // The choices are shared state that outlasts the window, so both are reset here. Otherwise an
  // old index could point at another pet.
  choose_pet(PetChoice::kNone);
  choose_effect(0);
}

void PETC_OPEN() {
  window = WNDOPEN_BY_NAME("PETCHANGEWND");
  PETCHANGE_MENUSET();
  PCHANGE_ORVANE();
  play_sound(GSD::SelectAudio);
}

// Tells the player when it may not.
bool may_change() {
  // An empty text means that the change is allowed. Both the confirmation and the change itself
  // ask here, since the choice and the gems may differ by the time the player confirms.
  const auto refusal =
      effect_change_refusal(GSD::PET_INV_GL, PCHANGE_SCROLLNO.index(), PCHANGE_OPNO, PLAYER_C::PL_ORVANE);
  if (!refusal.empty()) IWindowShow(refusal);
  return refusal.empty();
}

void KOUKACHANGE_CONFIRM() {
  if (!may_change()) return;
  const NodeRef confirmation = WNDOPEN_BY_NAME("PETCHANGECONFIRMWND");
  confirmation->child("KOUKA_VALUE")->set_text(fmt::format("Effect{}", PCHANGE_OPNO));
  // Dereferencing needs a chosen pet, which is why may_change comes first.
  confirmation->child("Present")->set_text(effect_text(pet_effect(*PCHANGE_SCROLLNO.pet(), PCHANGE_OPNO)));
}

// Pays for the new effect, puts it on the pet, and only then refreshes the windows. The choice of
// pet and effect stays as it was, so the player can go straight on to another roll.
void KOUKACHANGE_FUNC() {
  if (!may_change()) return;
  // Lives until the function returns, so that the payment and the changed pet are stored together
  // and neither is saved without the other.
  const SaveBatch batch;
  const int index = PCHANGE_SCROLLNO.index();
  // Rolled once and kept, so the effect put on the pet is the very one that the result window
  // names.
  const RolledEffect effect = roll_pet_effect(rng());
  ESA_CALC(COST_CODE::kGems, kEffectChangePrice, kPay);
  set_pet_effect(GSD::PET_INV_GL[index], PCHANGE_OPNO, effect);
  PLAYER_C::PET_INVSAVE();
  // The pet may be a carried one, whose effects count in the bonus sums.
  GSD::GET_EQOP_STATUS(0);

  // The list rows show no rolled effects, so redrawing the chosen pet's panel is enough and the
  // list need not be rebuilt.
  choose_pet(index);
  PCHANGE_ORVANE();
  SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE();
  close_named_window("PETCHANGECONFIRMWND");
  const NodeRef result = WNDOPEN_BY_NAME("PETCHANGERESULT");
  result->child("Portrait")->set_sprite(species_of(GSD::PET_INV_GL[index]).PETICONS);
  result->child("RESULT")->set_text(effect_text(effect));
  OBJBND(result);
  play_sound(GSD::renseiaudio);
}

const auto kRegistered = component<PetOPChangeScript>("PetOPChangeScript")
                             .field("KOUKA_NO", &PetOPChangeScript::KOUKA_NO)
                             .handler("PETITEM_TAP", &PetOPChangeScript::PETITEM_TAP)
                             .handler("KOUKA_SELECT", &PetOPChangeScript::KOUKA_SELECT)
                             .handler("WCLOSE", close_own_window);

const bool kHandlers[] = {
    handler("PetOPChangeScript::PETC_OPEN", PETC_OPEN),
    handler("PetOPChangeScript::KOUKACHANGE_CONFIRM", KOUKACHANGE_CONFIRM),
    handler("PetOPChangeScript::KOUKACHANGE_FUNC", KOUKACHANGE_FUNC),
};

const bool kEffectChangeWindowKept = keep_initial_values(window);

}  // namespace
