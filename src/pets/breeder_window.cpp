// The breeder's three windows: choosing a species, choosing the three pets to give for it, and the confirmation.
#include <fmt/format.h>

#include "character/bonus_rules.h"
#include "core/save_families.h"
#include "engine/base/initial_values.h"
#include "engine/base/text.h"
#include "engine/scene.h"
#include "pets/breeding_rules.h"
#include "pets/pet_rules.h"
#include "pets/pet_state.h"
#include "pets/pet_views.h"
#include "ui/messages.h"
#include "ui/sounds.h"
#include "ui/text_table.h"

namespace {

using namespace ContinueObject;
using GSD::PET_INV_GL;

using GSD::PET_TRADENO, GSD::PET_DELNOLIST;
// A copy of the owned pets, taken when the rows are built. expected_pet compares it with the live
// list, because after a change there the same indexes could name other pets.
std::vector<PET_INV_C> pets_as_listed;  // what the indexes of the pets to be given refer to

// The lookup is bounds-checked, and PET_TRADENO is -1 from the opening of the breeder until a
// species row is tapped. Callers therefore need a chosen species first, which PetSelectWNDOpen
// makes sure of before the second window opens.
const PET_C& target() { return GSD::PETDIC.at(PET_TRADENO); }

// Nothing while a slot is empty, or once the owned pets are no longer those that were listed.
std::optional<PET_INV_C> expected_pet() {
  // The lists are compared before the slots are read, so an outdated index is never used. With an
  // unchanged list, slots such as {4, -1, 7} still give nothing, because offspring wants all three
  // filled.
  return PET_INV_GL == pets_as_listed ? offspring(PET_INV_GL, target(), PET_DELNOLIST) : std::nullopt;
}

std::string needs_text(const PET_C& species) {
  // One species' name ends in a blank, which would double the one before "Lv.".
  return fmt::format("{} Lv.{}+", trim(GSD::PETDIC.at(species.PETTRADE_NEEDNO).PETNAME), species.PETTRADE_NEEDLV);
}

// Redraws the three panels PET00 to PET02 from PET_DELNOLIST. The icon is the needed species' even
// for an empty slot, where it is dimmed: all candidates are of that one species, so it shows what
// belongs there.
void show_slots() {
  for (int slot = 0; const int index : PET_DELNOLIST) {
    const NodeRef panel = find_node(fmt::format("PBRINSPECT/PET0{}", slot++));
    const PET_INV_C* pet = owned_pet(index);
    panel->child("icon")->set_sprite(GSD::PETDIC.at(target().PETTRADE_NEEDNO).PETICONS);
    panel->child("icon")->set_alpha(pet ? 1 : 0.2f);
    panel->child("petname")->set_text(pet ? pet_title(*pet) : "-");
    if (pet) {
      show_pet_effects(*pet, panel->child("kouka1"), panel->child("kouka2"));
    } else {
      for (const char* label : {"kouka1", "kouka2"}) panel->child(label)->set_text("-");
    }
  }
}

NodeRef slot_button(NodeRef row, int slot) { return row->child(fmt::format("selectbtn{}", slot)); }

// On the species rows, and on the three slot buttons of a pet's row.
struct BreederScript : Component {
  int TradePetNO = 0;  // the species that a row offers
  int BRSELECTNO = 0;  // the slot that a button fills
  int PETINDEX = 0;    // with this pet

  void BItemTap() {
    PET_TRADENO = TradePetNO;
    mark_row(node());
    find_node("TradePetNameLabel")->set_text("Exchange" + target().PETNAME);
    play_sound(GSD::KeyInAudio);
  }

  // Marks the buttons of all rows anew, not just the tapped one, since assign_slot may also have
  // emptied another slot. With pet 5 in the first slot, tapping its third button turns {5, -1, -1}
  // into {-1, -1, 5}, and two buttons change.
  void PetSetBtnFunc() {
    assign_slot(PET_DELNOLIST, BRSELECTNO, PETINDEX);
    for (const NodeRef row : rows_of(find_node("PBRPANEL"))->children()) {
      for (int slot = 0; slot < std::ssize(PET_DELNOLIST); ++slot) {
        const NodeRef button = slot_button(row, slot);
        // An empty slot holds -1, which matches no row because the listed indexes start at 0.
        button->set_selected(button->get<BreederScript>().PETINDEX == PET_DELNOLIST[slot]);
      }
    }
    show_slots();
    play_sound(GSD::kirikaeAudio);
  }
};

NodeRef species_list() { return find_node("PETBREEDERWND/SpeciesList"); }

// Counts from the live list, so it has to run again after each trade. It reads the species from
// the rows, which must already have their TradePetNO.
void count_candidates() {
  for (const NodeRef row : rows_of(species_list())->children()) {
    const size_t count = breeding_candidates(PET_INV_GL, GSD::PETDIC[row->get<BreederScript>().TradePetNO]).size();
    // The count is not capped at three: five candidates read "5 / 3" at full strength, while two
    // read "2 / 3" and are dimmed.
    row->child("count")->set_text(fmt::format("{} / {}", count, kEmptySlots.size()));
    row->child("count")->set_alpha(count >= kEmptySlots.size() ? 1 : 0.5f);
  }
}

void BreederWNDOPEN() {
  // Drops the choice of an earlier visit, so that the next window cannot open until a row of this
  // one is tapped.
  PET_TRADENO = -1;
  WNDOPEN_BY_NAME("PETBREEDERWND");
  for (const int id : bred_species()) {
    const PET_C& species = GSD::PETDIC[id];
    const NodeRef row = add_row(species_list(), "BRSPECIES", id);
    row->get<BreederScript>().TradePetNO = id;
    row->child("icon")->set_sprite(species.PETICONS);
    row->child("name")->set_text(species.PETNAME);
    row->child("effect")->set_text(effect_text(base_effect(species, 1)));
    row->child("needs")->set_text("Takes 3 × " + needs_text(species));
    row->child("given")->set_sprite(GSD::PETDIC[species.PETTRADE_NEEDNO].PETICONS);
  }
  count_candidates();
  play_sound(GSD::SelectAudio);
}

// Lists the pets that may be given for the chosen species.
void PETBRSET() {
  const NodeRef list = find_node("PBRPANEL");
  // Taken together with the indexes below, which are valid only for this state of the list.
  pets_as_listed = PET_INV_GL;
  for (int listed = 0; const int index : breeding_candidates(PET_INV_GL, target())) {
    const PET_INV_C& pet = PET_INV_GL[index];
    const NodeRef row = add_row(list, "PETBRSELECTITEM", listed);
    row->set_name(fmt::format("BRITEM{}", listed++));
    row->child("ItemNameT")->set_text(pet_title(pet));
    row->child("Carried")->show(pet.carried());
    row->child("Locked")->show(pet.locked());
    show_pet_effects(pet, row->child("kouka1"), row->child("kouka2"));
    for (int slot = 0; slot < std::ssize(PET_DELNOLIST); ++slot) {
      // This is the position in PET_INV_GL, not the row's. Candidates 2, 5 and 9 become the rows
      // BRITEM0 to BRITEM2, but their buttons carry 2, 5 and 9.
      slot_button(row, slot)->get<BreederScript>().PETINDEX = index;
    }
  }
}

// The order matters: the window must be open before PETBRSET looks for its panel, and the slots
// must be emptied before show_slots draws them.
void PetSelectWNDOpen() {
  if (!find_species(PET_TRADENO)) return InstantText(TEXT_C::BreederScript_0);
  const NodeRef window = WNDOPEN_BY_NAME("PETBRSELECTWND");
  PET_DELNOLIST = kEmptySlots;
  PETBRSET();
  show_slots();
  window->child("petnames")->set_text(target().PETNAME);
  // The hint stands in for an empty list, so this can be decided only after PETBRSET has added the
  // rows.
  window->child("Hint")->show(rows_of(window->child("PBRPANEL"))->children().empty());
  window->child("Needs")->set_text(
      fmt::format("Each slot takes one {}.\nThe new pet inherits the two effects of slot 1.", needs_text(target())));
  play_sound(GSD::SelectAudio);
}

// Shows the pet that the trade would give, without changing anything. The pet is worked out again
// in BreederTradeFunc, not handed over from here.
void BreederTradeConfirm() {
  const auto pet = expected_pet();
  if (!pet) return InstantText(TEXT_C::BreederScript_1);
  const NodeRef window = WNDOPEN_BY_NAME("PETBRCONFIRMWND");
  window->child("Portrait")->set_sprite(target().PETICONS);
  window->child("PETNAME")->set_text(target().PETNAME);
  show_pet_effects(*pet, window->child("OPV1"), window->child("OPV2"));
  play_sound(GSD::SelectAudio);
}

void BreederTradeFunc() {
  close_named_window("PETBRCONFIRMWND");
  close_named_window("PETBRSELECTWND");
  // Checked again because the owned pets may have changed while the confirmation was open. In that
  // case the windows just close and nothing is traded.
  const auto pet = expected_pet();
  if (!pet) return;
  // Appending comes first because it leaves the three indexes as they are; deleting first would be
  // just as valid only if the offspring were already copied, as it is here. With ten pets and
  // slots {1, 4, 6}, the new pet gets index 10, and after the deletion eight remain with it at
  // index 7.
  PET_INV_GL.push_back(*pet);
  BREEDERPET_DELETE(PET_DELNOLIST);
  // The old indexes now name other pets or none. The live list also differs from pets_as_listed,
  // so a repeated call ends at the check above.
  PET_DELNOLIST = kEmptySlots;
  // Stored only after both changes, so this save holds the new pet without the three that were
  // given for it.
  PLAYER_C::PET_INVSAVE();
  // A carried pet may have been among the three.
  GSD::GET_EQOP_STATUS(0);
  count_candidates();
  play_sound(GSD::ItemGetAudio);
  IWindowShow("Obtained" + target().PETNAME);
}

// Only BRSELECTNO is registered as a field. TradePetNO and PETINDEX are filled in by code as the
// rows are built.
const auto kRegistered = component<BreederScript>("BreederScript")
                             .field("BRSELECTNO", &BreederScript::BRSELECTNO)
                             .handler("BItemTap", &BreederScript::BItemTap)
                             .handler("PetSetBtnFunc", &BreederScript::PetSetBtnFunc)
                             .handler("WCLOSEF", close_own_window);

const bool kHandlers[] = {
    handler("BreederScript::BreederWNDOPEN", BreederWNDOPEN),
    handler("BreederScript::PetSelectWNDOpen", PetSelectWNDOpen),
    handler("BreederScript::BreederTradeConfirm", BreederTradeConfirm),
    handler("BreederScript::BreederTradeFunc", BreederTradeFunc),
};

const bool kBreederWindowKept = keep_initial_values(pets_as_listed);

}  // namespace
