// The storage: one list for each slot, where spare pieces wait outside the small bags. A piece moves unchanged.
#include <fmt/format.h>

#include "core/player_upgrades.h"
#include "core/save_families.h"
#include "engine/base/initial_values.h"
#include "equipment/forge_state.h"
#include "equipment/forge_windows.h"
#include "equipment/piece_inspector.h"
#include "equipment/piece_picker.h"
#include "equipment/storage_size.h"
#include "items/inventory.h"
#include "ui/messages.h"
#include "ui/sounds.h"
#include "ui/text_table.h"
#include "ui/window_manager.h"

namespace {

using ContinueObject::InstantText;

// Stored in ARC_FLG_GL, where it decides which list is shown and which action button appears.
enum Mode : int { kDeposit, kWithdraw };

// One message per slot, in slot order, because ARC_PUSH indexes the array with AR_ITEMELEM.
constexpr std::array kStorageFull = {TEXT_C::ArcSetScript_CASE_0, TEXT_C::ArcSetScript_CASE_1,
                                     TEXT_C::ArcSetScript_CASE_2, TEXT_C::ArcSetScript_CASE_3,
                                     TEXT_C::ArcSetScript_CASE_4, TEXT_C::ArcSetScript_CASE_5};

using GSD::ARC_FLG_GL, GSD::AR_ITEMELEM, GSD::AR_ITEMNO;
using GSD::ARC_WND_GL;
// Is given the two globals for slot and row, which the functions below read to find the chosen
// piece.
PiecePicker picker({"AREQITEMPANEL", "AR_EQ", "AREITEM", "AREITEM"}, AR_ITEMELEM, AR_ITEMNO);

struct ArcSetScript : Component {
  Mode AFLG = kDeposit;  // what a mode button opens
};

struct ARCScript : Component {
  int EQ_ELEM = 0;  // a tab's slot
  int SCR_NO = 0;   // a row's piece
};

// Both return references, so move_selected() changes the real lists rather than copies.
std::vector<EQUIP_INV_C>& bag() { return GSD::E_INV_LIST_LIST_GL.at(AR_ITEMELEM); }
std::vector<EQUIP_INV_C>& storage() { return GSD::E_ARCHIVE_LIST_GL.at(AR_ITEMELEM); }

// Shows either the action buttons or the hint, so the two never stand there together.
void offer_action(bool offered) {
  find_node("ARGROUP")->show(offered);
  find_node("StorageHint")->show(!offered);
}

// Rebuilds the window for one slot after opening, a tab change or a move. The details and buttons
// are reset as well, since the earlier choice no longer stands for a row of the new list.
void ARC_INSTANTIATE(int slot, bool from_top) {
  picker.list(slot, from_top, &ARCScript::SCR_NO,
              ARC_FLG_GL == kDeposit ? GSD::E_INV_LIST_LIST_GL : GSD::E_ARCHIVE_LIST_GL);
  inspector("ARC_INVGROUPS").clear();
  // The counts come after picker.list(), because bag() and storage() go by AR_ITEMELEM and not by
  // the slot argument.
  find_node("AR_NOWBAGSIZE")->set_text(fmt::format("{} / {}", bag().size(), PLAYER_C::PL_EQINVSIZE));
  find_node("AR_NOWBAGSIZE2")->set_text(fmt::format("{} / {}", storage().size(), storage_size()));
  offer_action(false);
}

void ARC_FUNC(ArcSetScript& button) {
  // Must be set before ARC_INSTANTIATE, which picks the bag or the storage by it.
  ARC_FLG_GL = button.AFLG;
  ARC_WND_GL->set_active(true);
  ARC_WND_GL->child("Title")->set_text(ARC_FLG_GL == kDeposit ? "Deposit" : "Withdraw");
  find_node("ARGROUP/AzukeruBTN")->show(ARC_FLG_GL == kDeposit);
  find_node("ARGROUP/HikidasuBTN")->show(ARC_FLG_GL == kWithdraw);
  play_sound(GSD::SelectAudio);
  ARC_INSTANTIATE(eq_slot::kWeapon, true);
}

void EQCHANGE(ARCScript& tab) {
  play_sound(GSD::kirikaeAudio);
  ARC_INSTANTIATE(tab.EQ_ELEM, true);
}

void SELECT_FUNC(ARCScript& row) {
  const EQUIP_INV_C* piece = picker.select(row.SCR_NO);
  if (!piece) return;
  inspector("ARC_INVGROUPS").show(*piece);
  offer_action(true);
}

// Needs a valid AR_ITEMNO and a free place in the target; both callers test these first.
void move_selected(std::vector<EQUIP_INV_C>& from, std::vector<EQUIP_INV_C>& to, std::string_view message) {
  const SaveBatch batch;
  // Copied before the erase, because afterwards the same index means the next piece. With row 2 of
  // five moved, rows 3 and 4 become 2 and 3.
  to.push_back(from[AR_ITEMNO]);
  from.erase(from.begin() + AR_ITEMNO);
  INVITEM_SAVE::INVSAVE(INVITEM_SAVE::kBags);
  // Both lists have changed, so both are saved; with one alone, the saved data could hold the
  // piece twice or not at all.
  INVITEM_SAVE::INVSAVE(INVITEM_SAVE::kStorage);

  InstantText(message);
  play_sound(GSD::kirikaeAudio);
  ARC_INSTANTIATE(AR_ITEMELEM, false);
}

void ARC_PUSH(Component&) {
  const EQUIP_INV_C* piece = picker.selected();
  if (!piece) return;
  // With 40 places, a 40th piece still goes in while 39 are stored; at 40 the move is refused.
  // std::ssize keeps the comparison signed.
  if (std::ssize(storage()) >= storage_size()) return InstantText(kStorageFull.at(AR_ITEMELEM));
  // A piece whose EQFLG is set stays in the bag.
  if (piece->EQFLG) return InstantText(TEXT_C::ArcSetScript_1);
  move_selected(bag(), storage(), TEXT_C::ArcSetScript_0);
}

void ARC_POP(Component&) {
  if (!picker.selected()) return;
  // Tested for the piece's own slot, since each slot has a bag of its own.
  if (!has_free_place(inv_kind::kEquipment, AR_ITEMELEM)) return InstantText("Can't take anymore.");
  move_selected(storage(), bag(), "Took out the equipment.");
}

void ARCWNDCLOSE(Component&) {
  play_sound(GSD::CanselAudio);
  ARC_WND_GL->find("ScrollView/Viewport/Content")->destroy_children();
  // Forgets the row along with the destroyed list, so no index into it outlives the window.
  AR_ITEMNO = kNoRow;
  ARC_WND_GL->set_active(false);
}

// These constants exist for their initialisers, which register the window and the handlers by
// name.
const bool kWindow = scene_window({.name = "ARCHIVEWND", .node = &ARC_WND_GL});
const auto kButtons = component<ArcSetScript>("ArcSetScript")
                          .field("AFLG", &ArcSetScript::AFLG)
                          .handler("ARPREFOPEN", [](Component&) { open_with_flourish("ARCONFWND"); })
                          .handler("SOUKOCLOSE", close_parent_audibly)
                          .handler("ARC_FUNC", ARC_FUNC)
                          .handler("ARC_PUSH", ARC_PUSH)
                          .handler("ARC_POP", ARC_POP)
                          .handler("ARCWNDCLOSE", ARCWNDCLOSE);
const auto kList = component<ARCScript>("ARCScript")
                       .field("EQ_ELEM", &ARCScript::EQ_ELEM)
                       .handler("EQCHANGE", EQCHANGE)
                       .handler("SELECT_FUNC", SELECT_FUNC);

}  // namespace
