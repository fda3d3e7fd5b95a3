// The Reborn Book's window: one book adds a reborn to any piece, and takes nothing from it.
#include <fmt/format.h>

#include "character/bonus_rules.h"
#include "core/save_families.h"
#include "engine/base/initial_values.h"
#include "equipment/equipment_labels.h"
#include "equipment/equipment_rules.h"
#include "equipment/forge_state.h"
#include "equipment/forge_windows.h"
#include "equipment/piece_inspector.h"
#include "equipment/piece_picker.h"
#include "equipment/stat_labels.h"
#include "items/inventory.h"
#include "items/item_table.h"
#include "items/item_window.h"
#include "ui/messages.h"
#include "ui/sounds.h"

namespace {

using ContinueObject::IWindowShow;

using GSD::RE_ELEM_GL, GSD::RE_SCROLL_GL, GSD::RE_BOOKNAME;
// The picker writes the open slot to RE_ELEM_GL and the selected row to RE_SCROLL_GL through
// references, so the functions below can read the slot from there.
PiecePicker picker({"REBOOK_PANEL", "REB_EQ", "REB_ITEM", "REB_ITEM"}, RE_ELEM_GL, RE_SCROLL_GL);

// Shared by tabs and rows. SCROLLNO is filled in by picker.list() and is therefore not registered
// as a field.
struct RebookScript : Component {
  int ELEMNO = 0;    // a tab's slot
  int SCROLLNO = 0;  // a row's piece
};

// Null means that a piece is selected and a book is there. REUP_FUNC dereferences the selection on
// the strength of that.
const char* refusal() {
  if (!picker.selected()) return "Didn't select Equipment.";
  return GSD::C_COUNT_CHECK(item::kRebornBook) <= 0 ? "No enough Reborn Books." : nullptr;
}

// Clears the inspector because listing drops the selection, and a piece left on show would no
// longer be the one that a confirmation means.
void REBOOK_CONTENTSET(int slot) {
  inspector("REBOOK_INV").clear();
  picker.list(slot, true, &RebookScript::SCROLLNO);
}

void TABCHANGE(RebookScript& tab) {
  play_sound(GSD::kirikaeAudio);
  REBOOK_CONTENTSET(tab.ELEMNO);
}

void TAPITEM(RebookScript& row) {
  const EQUIP_INV_C* piece = picker.select(row.SCROLLNO);
  if (!piece) return;
  inspector("REBOOK_INV").show(*piece);
  // Reads back the title that show() has just written, so it must follow that call. The
  // confirmation and the final message reuse this text.
  RE_BOOKNAME = find_node("REBOOK_INV/REB_ITEMN")->text();
  // Here the unit stands after the reborn bonus.
  find_node("REB_NOURYOKU")
      ->set_text(fmt::format("{}{}{}{}", GSD::EQ_ELEM_STRINGCHANGE(RE_ELEM_GL), base_main_stat(*piece),
                             GSD::REV(GSD::ITEMDIC.at(piece->ID).ITEM_STRONG_ADD, piece->RECNT, 0),
                             GSD::PERSTRGET(RE_ELEM_GL)));
}

void REUP_CONFIRM(Component&) {
  if (const char* reason = refusal()) return IWindowShow(reason);
  WNDOPEN_BY_NAME("REBOOKCONFIRM")->child("REBOOKNAME")->set_text(RE_BOOKNAME);
}

// Asks refusal() again, since the piece or the books may have changed while the confirmation was
// open.
void REUP_FUNC(Component& button) {
  if (const char* reason = refusal()) return IWindowShow(reason);
  EQUIP_INV_C& piece = *picker.selected();
  // Tested before the deletion, so a piece at its limit costs no book. At one below the limit the
  // reborn still goes through and reaches it.
  if (piece.RECNT >= GSD::RECNT_LIMIT) return IWindowShow("Can't Reborn anymore.");

  const SaveBatch batch;
  GSD::ITEM_DELETE(inv_kind::kSupply, item::kRebornBook, 1);
  // The picker's copy now differs from the piece. No new selection is made, because the window is
  // destroyed below.
  ++piece.RECNT;
  INVITEM_SAVE::INVSAVE(INVITEM_SAVE::kBags);
  GSD::GET_EQOP_STATUS();

  play_sound(GSD::TenseiAudio);
  // RE_BOOKNAME was read when the piece was selected, so the message names it as it was before
  // this reborn.
  IWindowShow(RE_BOOKNAME + "'s available Reborn time +1.");
  SET_INVENTRY_SCRIPT::SETCONSUMEINV();
  // Closes both windows: the main one by name, then the confirmation as the button's parent.
  find_node("REBOOKWND")->destroy();
  close_parent(button);
}

const auto kRegistered = component<RebookScript>("RebookScript")
                             .field("ELEMNO", &RebookScript::ELEMNO)
                             .handler("TABCHANGE", TABCHANGE)
                             .handler("TAPITEM", TAPITEM)
                             .handler("REUP_CONFIRM", REUP_CONFIRM)
                             .handler("REUP_FUNC", REUP_FUNC)
                             .handler("WNDCLOSE", close_parent);

}  // namespace

void ContinueObject::EQREWNDOPEN() {
  // The window has to exist before REBOOK_CONTENTSET, which looks up the inspector and the list
  // inside it.
  open_with_flourish("REBOOKWND");
  REBOOK_CONTENTSET(eq_slot::kWeapon);
}
