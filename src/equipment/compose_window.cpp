// The compose window: an Exotic Synthesizer melts two spare pieces of one slot into one that has traits of both.
#include <algorithm>

#include "core/player_records.h"
#include "core/save_families.h"
#include "engine/base/initial_values.h"
#include "engine/base/saturate.h"
#include "equipment/forge_rules.h"
#include "equipment/forge_state.h"
#include "equipment/piece_inspector.h"
#include "equipment/piece_picker.h"
#include "items/inventory.h"
#include "items/item_view.h"
#include "ui/countdown.h"
#include "ui/messages.h"
#include "ui/sounds.h"

namespace {

using ContinueObject::InstantText;

constexpr SlotList kList{"COMPOSEEQITEMPANEL", "CM_EQ", "CMEITEM", "CMEITEM"};
constexpr char kFirstCard[] = "COMPOSE_INVGROUPS/CM_EQUIP1";
constexpr char kSecondCard[] = "COMPOSE_INVGROUPS/CM_EQUIP2";

using GSD::COMP_EQ_ELEM, GSD::COMPOSE_S_NO1, GSD::COMPOSE_S_NO2;

// Sits on the tabs, on the two choose buttons of each row and on the other buttons of these
// windows. SCROLLNO is written by COMP_INSTANTIATE, while the other two fields are registered
// below.
struct ComposeScript : Component {
  int TABNO = 0;         // a tab's slot
  int SCROLLNO = 0;      // the piece of a choose button's row
  int EQ_SELECT_NO = 0;  // the side that the button fills: 1 or 2
};

// Follows COMP_EQ_ELEM at each call, so the slot has to be set before the bag is asked for.
std::vector<EQUIP_INV_C>& bag() { return GSD::E_INV_LIST_LIST_GL.at(COMP_EQ_ELEM); }

bool is_row(int row) { return row >= 0 && row < std::ssize(bag()); }

// A missing synthesizer is explained; a missing piece is not.
bool may_compose() {
  if (GSD::OTHERITEM_COUNT_CHECK(item::kExoticSynthesizer) < 1) {
    InstantText("No enough Exotic Synthesizers.");
    return false;
  }
  // Tests both rows against the bag as it is now, and rejects equipped pieces. An unset side fails
  // is_row, which keeps bag()[row] within its bounds.
  return std::ranges::all_of(std::array{COMPOSE_S_NO1, COMPOSE_S_NO2},
                             [](int row) { return is_row(row) && !bag()[row].EQFLG; });
}

void mark_choices() {
  for (int index = 0; index < std::ssize(bag()); ++index) {
    const NodeRef row = kList.row(index);
    row->child("ItemSelectBtn1")->set_selected(index == COMPOSE_S_NO1);
    row->child("ItemSelectBtn2")->set_selected(index == COMPOSE_S_NO2);
  }
  // The compose group and the hint take turns: one choice still shows the hint, two show the
  // group.
  const bool both_chosen = COMPOSE_S_NO1 != kNoRow && COMPOSE_S_NO2 != kNoRow;
  find_node("COMP_GROUP")->show(both_chosen);
  find_node("ComposeHint")->show(!both_chosen);
}

void COMP_INSTANTIATE(int slot) {
  // The slot is set first because bag() below reads it. Both choices are dropped along with it,
  // since row numbers of the former bag mean nothing in the new one.
  COMP_EQ_ELEM = slot;
  COMPOSE_S_NO1 = COMPOSE_S_NO2 = kNoRow;
  inspector(kFirstCard).clear();
  inspector(kSecondCard).clear();
  show_stock("ikaiITEM_VALUE/Text", item::kExoticSynthesizer);
  kList.rebuild(slot, true, bag().size(), [](NodeRef row, int index) {
    show_piece_row(row, bag()[index]);
    show_effects(row, "ItemCMOP", "Effect {0}:{1}", bag()[index]);
    for (const char* button : {"ItemSelectBtn1", "ItemSelectBtn2"})
      row->child(button)->get<ComposeScript>().SCROLLNO = index;
  });
  mark_choices();
}

void open_tab(int slot) {
  play_sound(GSD::kirikaeAudio);
  COMP_INSTANTIATE(slot);
}

void COMPOSE_OPEN(Component&) {
  open_bouncing("COMPOSEWND");
  open_tab(eq_slot::kWeapon);
}

void COMPOSE_SELECT(int side, int row) {
  (side == 1 ? COMPOSE_S_NO1 : COMPOSE_S_NO2) = row;
  inspector(side == 1 ? kFirstCard : kSecondCard).show(bag()[row]);
  mark_choices();
}

void SELECTITEM(ComposeScript& button) {
  const int row = button.SCROLLNO;
  // Keeps one piece from standing on both sides. compose_chosen_pieces erases two rows and relies
  // on their being different.
  if (row == COMPOSE_S_NO1 || row == COMPOSE_S_NO2) return InstantText("Already set to Equipment 1 or Equipment2.");
  if (bag().at(row).EQFLG) return InstantText("Can't select the equipped items.");
  play_sound(GSD::EquipBtnAudio);
  COMPOSE_SELECT(button.EQ_SELECT_NO, row);
}

void CONFIRMWND_OPEN(Component&) {
  if (may_compose()) open_bouncing("COMPCONFIRM");
}

// Starts the wait window; the composing itself is left to MazeScript.
void COMPOSE_CONFIRMOK(Component& button) {
  open_bouncing("MAZEMAZEWND");
  close_parent(button);
}

// Call it only after may_compose has returned true, as the rows are used here without a check.
void compose_chosen_pieces() {
  const SaveBatch batch;
  // The result is a copy made while both sources are still in the bag; the erasing below does not
  // affect it.
  const EQUIP_INV_C piece = compose(bag()[COMPOSE_S_NO1], bag()[COMPOSE_S_NO2], rng());
  GSD::ITEM_DELETE(inv_kind::kOther, item::kExoticSynthesizer, 1);
  // `upper` is the smaller index, the one higher in the list. Both names refer to the globals
  // themselves, so COMPOSE_S_NO1 and COMPOSE_S_NO2 must keep their values until both pieces are
  // erased.
  const auto [upper, lower] = std::minmax(COMPOSE_S_NO1, COMPOSE_S_NO2);
  // The larger index goes first. With rows 3 and 7, erasing 3 first would move the other piece to
  // row 6, and row 7 would then be the wrong one.
  bag().erase(bag().begin() + lower);
  bag().erase(bag().begin() + upper);
  // Not by ITEM_EQ_INV_ADD, which would lose the piece in a bag that holds more than its size.
  bag().push_back(piece);
  add_to(PLAYER_C::G_CM, 1);
  add_to(PLAYER_C::PL_DR_COUNTER, 1);
  INVITEM_SAVE::INVSAVE(INVITEM_SAVE::kBags);
  PLAYER_C::PL_SML_SAVE();
  PLAYER_C::ZISSEKI_SAVE();

  play_sound(GSD::OGAudio);
  open_bouncing("COMPOSE_RESULT")->get<PieceInspector>().show(piece);
  // The bag's rows have shifted, so the list is rebuilt and both choices are cleared.
  COMP_INSTANTIATE(COMP_EQ_ELEM);
}

// The wait window. Nothing is spent until its time is up.
struct MazeScript : Component {
  Countdown times{1.5f};

  void on_update(float seconds) override {
    if (!times.runs_out(seconds)) return;
    node().destroy();
    // Asked again because the check before the confirmation is out of date by now: the stock and
    // the bag may have changed during the wait.
    if (may_compose()) compose_chosen_pieces();
  }
};

const auto kWait = component<MazeScript>("MazeScript");
const auto kRegistered = component<ComposeScript>("ComposeScript")
                             .field("TABNO", &ComposeScript::TABNO)
                             .field("EQ_SELECT_NO", &ComposeScript::EQ_SELECT_NO)
                             .handler("COMPOSE_OPEN", COMPOSE_OPEN)
                             .handler("TABCHANGE", [](ComposeScript& tab) { open_tab(tab.TABNO); })
                             .handler("DETAILOPEN", [](Component&) { open_bouncing("COMP_DETAILWND"); })
                             .handler("SELECTITEM", SELECTITEM)
                             .handler("CONFIRMWND_OPEN", CONFIRMWND_OPEN)
                             .handler("COMPOSE_CONFIRMOK", COMPOSE_CONFIRMOK)
                             .handler("WINDOWCLOSE", close_parent);

}  // namespace
