/*
 * Runs the pet window: a paged list of owned pets, with buttons to feed, carry, lock and set free.
 * Opening it sorts the pets and builds the rows of the first page, each row remembering its pet's
 * index. A tap goes from the row to owned_pet, changes the pet in PET_INV_GL, then redraws that
 * row and saves. Unlocking and setting free wait for a confirmation, which finds its pet through a
 * PetChoice. Whatever adds, removes or reorders pets must rebuild the rows, or their indices would
 * name other pets.
 */
#include "pets/pet_window.h"

#include <fmt/format.h>

#include <algorithm>

#include "character/bonus_rules.h"
#include "core/player_settings.h"
#include "core/player_upgrades.h"
#include "core/save_families.h"
#include "economy/currency_labels.h"
#include "economy/payment.h"
#include "engine/base/initial_values.h"
#include "engine/scene.h"
#include "pets/field_pets.h"
#include "pets/pet_rules.h"
#include "pets/pet_state.h"
#include "pets/pet_views.h"
#include "ui/feedback.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/sounds.h"
#include "ui/window_manager.h"
#include "world/stage_state.h"

namespace {

using namespace ContinueObject;
using namespace PLAYER_C;
using GSD::PET_INV_GL;

constexpr int kPetsPerPage = 20;
// 60 / 20 gives three pages, and the scene needs a PAGE_ button for each.
constexpr int kPages = GSD::PETCLIMIT / kPetsPerPage;
constexpr int kLevelsAtOnce = 10;
constexpr float kUnlockedAlpha = 0.3f;

using GSD::PET_PAGE_NO_GL, GSD::PETLOCKFLGBUFF, GSD::PET_DELETE_NO;
using GSD::PETWND, GSD::PETDELWND, GSD::PETDELWND2;

NodeRef pet_list() { return PETWND->child("PETPANEL"); }

void show_pet(NodeRef row, const PET_INV_C& pet) {
  const PET_C& species = species_of(pet);
  row->child("PetID")->set_text(std::to_string(pet.PETID));
  row->child("PetName")->set_text(pet_title(pet));
  row->child("PetIcon/Image")->set_sprite(species.PETICONS);
  row->child("PetBaseOP")->set_text(effect_text(base_effect(species, pet.PETLV)));
  show_pet_effects(pet, row->child("PetOP1"), row->child("PetOP2"));

  // Only the look changes at the highest level. The button still answers a tap, and plan_feeding
  // then refuses.
  const bool grows = pet.PETLV < species.PET_LIMIT;
  row->child("PetLvup")->set_text(grows ? "Feed" : "Max");
  row->child("PetLvup")->set_alpha(grows ? 1 : 0.5f);
  row->child("PetLvup/value")->set_text(std::to_string(feed_cost(species, pet.PETLV)));
  row->child("PetLvup/Image")->set_sprite(feed_icon(species.PET_MAT_ELEM));
  row->child("PetLockBtn")->set_alpha(pet.locked() ? 1 : kUnlockedAlpha);
  row->child("PetLockBtn")->set_text(pet.locked() ? "Locked" : "Lock");

  row->set_selected(pet.carried());
  row->child("PetSelString")->show(pet.carried());
  row->child("PetSelectRelease")->show(pet.carried());
  row->child("PetSelect")->show(!pet.carried());
}

// Redraws the row of a pet that has changed, and saves the pets.
void PETOBJ_UPDATE(int invno) {
  // The row is found by its name, so the pet must be on the page that is being shown.
  show_pet(rows_of(pet_list())->child(fmt::format("PETITEM{}", invno)), PET_INV_GL.at(invno));
  PET_INVSAVE();
}

void PetLockImageChange() {
  const NodeRef button = PETWND->child("PetLvupLocks");
  button->set_color(GSD::ColorGet(PLvLockFlg == 1 ? "#FF9C9CFF" : "#FFFFFFFF"));
  button->child("Value")->set_text(PLvLockFlg == 1 ? "Locked" : "Allowed");
}

void feed(int index, PET_INV_C& pet, NodeRef button) {
  if (PLvLockFlg == 1) return InstantText("Level up is locked.");
  const PET_C& species = species_of(pet);
  // PETLVUP_MAG is 1 or 10, and the plan may stop sooner. Nothing has been paid or changed at this
  // point.
  const Feeding feeding = plan_feeding(species, pet.PETLV, PETLVUP_MAG, amount_owned(species.PET_MAT_ELEM));
  // A message does not end the feeding: with feed for three of ten levels, the player sees the
  // refusal and still gains the three. Only a plan without any level stops below.
  if (!feeding.refusal.empty()) InstantText(feeding.refusal);
  if (feeding.levels == 0) return;

  const SaveBatch batch;
  ESA_CALC(species.PET_MAT_ELEM, feeding.cost, kPay);
  // Raised before PETOBJ_UPDATE, which draws the row from the pet and saves it.
  pet.PETLV += feeding.levels;
  PETOBJ_UPDATE(index);
  SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE();
  play_sound(GSD::LAC_GL);
  OBJBND(button);
}

void set_carried(int index, PET_INV_C& pet, bool carried) {
  const SaveBatch batch;
  // Set before the test below, because PET_SELECT_GL reads the flags from the list. Releasing the
  // only carried pet leaves it empty, and PL_EQAUTO_GET is then switched off.
  pet.PET_SET_FLG = carried;
  // It is the pets who do the collecting.
  if (GSD::PET_SELECT_GL().empty()) {
    PL_EQAUTO_GET = 0;
    ACC_SAVE();
  }
  PETOBJ_UPDATE(index);
  play_sound(GSD::EquipBtnAudio);
  // Beyond the town the pets stand in the field, so the change is passed on at once rather than
  // when the window closes.
  if (GSD::STAGE_NO_GL > kTownStage) FIELDSP_CHECK();
}

void set_locked(int index, PET_INV_C& pet, bool locked) {
  pet.PET_LOCK_FLG = locked;
  PETOBJ_UPDATE(index);
  InstantText(locked ? "Pet locked." : "Pet unlocked.");
}

// On every row, and on the page buttons.
struct PetScript : Component {
  // Set by PETOBJ_INSTANTIATE for each row. It stays right only while the list keeps its order and
  // length, and owned_pet turns an index past the end into null.
  int SCROLLNO = 0;  // index of the row's pet
  int PAGE_NO = 1;   // the page that a page button shows

  void PETLVUP_FUNC() {
    if (PET_INV_C* pet = owned_pet(SCROLLNO)) feed(SCROLLNO, *pet, node().child("PetLvup"));
  }

  void PETSELECT_FUNC() {
    // Asked before the pet is looked up, and again at every tap, since the number of carried pets
    // changes without the rows being rebuilt.
    if (const auto refusal = carry_refusal(PET_INV_GL, PL_PET_CAGE); !refusal.empty()) return InstantText(refusal);
    if (PET_INV_C* pet = owned_pet(SCROLLNO)) set_carried(SCROLLNO, *pet, true);
  }

  void PETRELEASE_FUNC() {
    if (PET_INV_C* pet = owned_pet(SCROLLNO)) set_carried(SCROLLNO, *pet, false);
  }

  void PetLockFunc() {
    PET_INV_C* pet = owned_pet(SCROLLNO);
    if (!pet) return;
    // Locking takes effect at once, while unlocking only records the choice and opens a
    // confirmation, because an unlocked pet can be set free.
    if (!pet->locked()) return set_locked(SCROLLNO, *pet, true);
    PETLOCKFLGBUFF = PetChoice(SCROLLNO);
    WNDOPEN_BY_NAME("PETLOCKCONFIRMS");
  }

  void PETDELETE_FUNC() {
    const PET_INV_C* pet = owned_pet(SCROLLNO);
    if (!pet) return;
    // The choice remembers the whole list as it is now. If any pet changes before the answer, the
    // choice yields no pet and nothing is removed.
    PET_DELETE_NO = PetChoice(SCROLLNO);
    PETDELWND->set_active(true);
    PETDELWND->child("PETNAMES")->set_text(pet_title(*pet));
    PETDELWND->child("Portrait")->set_sprite(species_of(*pet).PETICONS);
  }

  void PetPageChange() {
    PET_PAGE_NO_GL = PAGE_NO;
    PETOBJ_INSTANTIATE();
    play_sound(GSD::kirikaeAudio);
  }
};

void PetLockRelese() {
  // Unlocking alters the list and so cancels the choice as well. A second tap on the confirmation
  // would find no pet.
  if (PET_INV_C* pet = PETLOCKFLGBUFF.pet()) set_locked(PETLOCKFLGBUFF.index(), *pet, false);
  close_named_window("PETLOCKCONFIRMS");
}

void PETDELOK() {
  if (const PET_INV_C* pet = PET_DELETE_NO.pet()) {
    // The row's button opens the confirmation for any pet, so carried and locked ones are turned
    // away here. The confirmation then stays open.
    if (const auto refusal = set_free_refusal(*pet); !refusal.empty()) return InstantText(refusal);
    // The index is read before the erase, which itself cancels the choice. Later pets move down by
    // one, so the whole page is rebuilt instead of one row.
    PET_INV_GL.erase(PET_INV_GL.begin() + PET_DELETE_NO.index());
    PET_INVSAVE();
    PETOBJ_INSTANTIATE();
  }
  PETDELWND->set_active(false);
}

void PDeleteALL() {
  // Shares its rule with the single removal: whatever PETDELOK would refuse, carried or locked, is
  // kept.
  std::erase_if(PET_INV_GL, [](const PET_INV_C& pet) { return set_free_refusal(pet).empty(); });
  PET_INVSAVE();
  PETOBJ_INSTANTIATE();
  PETDELWND2->set_active(false);
}

void PETLVUPCHANGE() {
  // Names the new setting, not the old one: from 10 it becomes true and the step falls to 1, and
  // from 1 it becomes false and the step rises to 10.
  const bool single = PETLVUP_MAG != 1;
  PETLVUP_MAG = single ? 1 : kLevelsAtOnce;
  PL_SML_SAVE();
  InstantText(single ? "Switched to 1 time." : "Switched to 10 times at once.");
  PETWND->child("PetLvupChanges/Value")->set_text(single ? "1 time." : "10 times.");
  play_sound(GSD::kirikaeAudio);
}

void PetLvupLockChangeFunc() {
  PLvLockFlg = PLvLockFlg == 0 ? 1 : 0;
  PLvLockFlgSave();
  InstantText(PLvLockFlg == 1 ? "Pet level up locked." : "Pet level up unlocked.");
  PetLockImageChange();
  play_sound(GSD::kirikaeAudio);
}

// For a list that has grown far beyond its limit, as only a damaged save's can.
void PETFUNCS() {
  constexpr int kNormalCount = 40, kOvergrownCount = 500;
  // From 500 pets on, the confirmation opens instead of a message. Counts from 41 to 499 only get
  // the longer text.
  if (std::ssize(PET_INV_GL) >= kOvergrownCount) return OBJBND(WNDOPEN_BY_NAME("PETBUGCONFWND"));
  IWindowShow(std::ssize(PET_INV_GL) <= kNormalCount
                  ? "Normal number of Pets."
                  : "Tap on Pet button, the repeat ones will be deleted. This feature is for the players who have more "
                    "than 500 Pet");
}

void PETWNDSETIE() {
  PET_PAGE_NO_GL = 1;
  PET_LVCHECK();
  // Sorts before the rows are built, since each row stores an index into the sorted list. While
  // the window is open the order is left alone, so a newly carried pet stays where it is until the
  // next opening.
  PETINV_CHANGE();
  PETSELECT_SET();
  PETOBJ_INSTANTIATE();
  SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE();
  PETWND->child("PetLvupChanges/Value")->set_text(PETLVUP_MAG == 1 ? "1 time" : "10 times");
  PetLockImageChange();
}

// Only now does what was done in the window reach the hero's stats.
void leave_pet_window() {
  // The rows go with the closing window, and opening it builds them anew from the list.
  rows_of(pet_list())->destroy_children();
  PET_PAGE_NO_GL = 1;
  // Just one of the two calls runs: the stats are worked out when MAPFLG is set, otherwise the
  // pets' positions are reset.
  if (GSD::MAPFLG != 0) return GSD::GET_EQOP_STATUS(0);
  PETPOSITION_RESET();
}

void destroy_window(Component& button) { button.node().parent()->destroy(); }

}  // namespace

void ContinueObject::PET_LVCHECK() {
  // Runs its body once, until something sets PETCHECKFLGS back to 0, so repeated openings of the
  // window cost nothing here.
  if (GSD::PETCHECKFLGS != 0) return;
  GSD::PETCHECKFLGS = 1;
  SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE();
}

namespace {

// Ties opening the window to PETWNDSETIE and closing it to leave_pet_window, so neither is called
// directly in this code.
const bool kWindow = scene_window(
    {.name = "PETWND", .node = &PETWND, .fill = PETWNDSETIE, .closing = leave_pet_window, .help = help::kPets});

// PAGE_NO is offered as a field, so each page button can carry its own number. SCROLLNO is not, as
// it is known only when a row is made.
const auto kRegistered = component<PetScript>("PetScript")
                             .field("PAGE_NO", &PetScript::PAGE_NO)
                             .handler("PETLVUP_FUNC", &PetScript::PETLVUP_FUNC)
                             .handler("PETSELECT_FUNC", &PetScript::PETSELECT_FUNC)
                             .handler("PETRELEASE_FUNC", &PetScript::PETRELEASE_FUNC)
                             .handler("PetLockFunc", &PetScript::PetLockFunc)
                             .handler("PETDELETE_FUNC", &PetScript::PETDELETE_FUNC)
                             .handler("PetPageChange", &PetScript::PetPageChange)
                             .handler("WCLOSEF", destroy_window);

// These act on the window as a whole or on a stored choice, so they are plain functions that need
// no row or index of their own.
const bool kHandlers[] = {
    handler("PetScript::PETLVUPCHANGE", PETLVUPCHANGE),
    handler("PetScript::PetLockRelese", PetLockRelese),
    handler("PetScript::PETDELOK", PETDELOK),
    handler("PetScript::PETDELNG", [] { PETDELWND->set_active(false); }),
    handler("PetScript::PETDELALLOPEN", [] { PETDELWND2->set_active(true); }),
    handler("PetScript::PDeleteALL", PDeleteALL),
    handler("PetScript::PETDELNG2", [] { PETDELWND2->set_active(false); }),
    handler("PLvuplockchange::PetLvupLockChangeFunc", PetLvupLockChangeFunc),
    handler("PetBug::PETFUNCS", PETFUNCS),
    handler("PetBug::NotF", [] { close_named_window("PETBUGCONFWND"); }),
    // No pet can be told to be a repeat, so none is removed.
    handler("PetBug::CONFIRMOK", [] {}),
};

}  // namespace

void ContinueObject::PETOBJ_INSTANTIATE() {
  const int owned = std::ssize(PET_INV_GL);
  // Anything but 10 counts as 1, which keeps the step to the two values that PETLVUPCHANGE
  // switches between.
  if (PETLVUP_MAG != kLevelsAtOnce) PETLVUP_MAG = 1;
  PETWND->set_active(true);
  PETWND->child("PETINVCOUNTERS")->set_text(fmt::format("{} / {}", owned, GSD::PETCLIMIT));
  // More cages than PETCOUNTMAX add nothing in the field: with 8 cages the text still says 6.
  PETWND->child("PETINVCOUNTERS2")
      ->set_text(fmt::format("max number to carry{}", std::min(PL_PET_CAGE, GSD::PETCOUNTMAX)));
  for (int page = 1; page <= kPages; ++page) {
    PETWND->child(fmt::format("PAGE_{}", page))->set_selected(page == PET_PAGE_NO_GL);
  }

  // Pages count from 1 and indices from 0, so page 3 starts at index 40. With 45 pets owned it
  // shows rows 40 to 44.
  const int first = (PET_PAGE_NO_GL - 1) * kPetsPerPage;
  rows_of(pet_list())->destroy_children();
  // If removals have left the page past the end, the loop makes no row. With 20 pets left, page 2
  // starts at index 20 and stays empty.
  for (int index = first; index < std::min(first + kPetsPerPage, owned); ++index) {
    const NodeRef row = add_row(pet_list(), "PETITEM", index);
    row->get<PetScript>().SCROLLNO = index;
    show_pet(row, PET_INV_GL[index]);
  }
  scroll_to_top(pet_list());
  // It stands where a third row would.
  PETWND->child("Hint")->show(owned - first < 3);
}

void bind_pet_window() {
  // Both confirmations must be bound before a row or button uses them, as the handlers go through
  // these references without a check.
  PETDELWND = find_node("PETDELETEWND");
  PETDELWND2 = find_node("PETDELETEWND2");
  PETDELWND->set_active(false);
  PETDELWND2->set_active(false);
}
