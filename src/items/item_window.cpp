/*
 * Runs the window with the three inventory lists, which also serves for forging, when only
 * equipment is shown. The lists in memory are the source: the row nodes are bound once by
 * bind_items_scene and refilled from them, row i showing entry i. The open tab, the bag and the
 * selected row are shared globals, so they must be set before the functions that read them. Most
 * redraws of the stacks save as well, while show_arrivals only updates the picture.
 */
#include "items/item_window.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/battle_state.h"
#include "character/bonus_rules.h"
#include "core/player_upgrades.h"
#include "core/save_families.h"
#include "engine/base/initial_values.h"
#include "engine/base/number_format.h"
#include "engine/scene.h"
#include "engine/ui/scroll_view.h"
#include "equipment/equipment_piece.h"
#include "equipment/equipped_set_window.h"
#include "equipment/forge_panel.h"
#include "items/inventory.h"
#include "items/item_detail.h"
#include "items/item_icons.h"
#include "items/item_table.h"
#include "items/item_view.h"
#include "items/shortcut_bar.h"
#include "ui/screen.h"
#include "ui/sounds.h"
#include "ui/window_manager.h"

using namespace inv_kind;
using namespace GSD;
using namespace SET_INVENTRY_SCRIPT;

namespace {

// One of the three lists with its button.
struct Tab {
  NodeRef button, panel;
  std::vector<NodeRef> rows;

  // Needs panel to be set, which is why find_tab collects the rows only after building the Tab.
  ScrollView& scroll() const { return panel->child("ScrollView")->get<ScrollView>(); }
};

// The order must match INV_KIND, because the kinds are used directly as indexes.
std::array<Tab, 3> tabs;  // by INV_KIND

bool forging() { return WINDOW_FLG_GL != forge_mode::kInventory; }

std::vector<EQUIP_INV_C>& shown_bag() { return E_INV_LIST_LIST_GL.at(EQ_ELEM_GL); }

// The counts are listed in INV_KIND order and picked by CNO_GL. For equipment only the bag of the
// slot on show is counted, so PL_EQINVSIZE is a limit for each slot and not for all pieces
// together.
void show_bag_size() {
  const std::array held = {C_INV_LIST_GL.size(), shown_bag().size(), O_INV_LIST_GL.size()};
  const int places = CNO_GL == kEquipment ? PLAYER_C::PL_EQINVSIZE : PLAYER_C::PL_INVSIZE;
  ITEMWND->child("NOWBAGSIZE")->set_text(fmt::format("{} / {}", held.at(CNO_GL), places));
}

// A free place is a faint, empty row.
void show_free_place(NodeRef row) {
  row->set_alpha(0.4f);
  row->child("ItemName")->set_text("");
  clear_framed_icon(row->child("ItemRLIcon"), row->child("ItemIcon"));
}

void show_count(NodeRef row, int count) { row->child("CountValue")->set_text(fmt::format("x {}", count)); }

void show_stack_row(NodeRef row, const std::string& id, int count) {
  const ITEM_ICON_C& icon = ITEMICONDIC.at(id);
  row->set_alpha(1);
  row->child("ItemName")->set_text(ITEMDIC.at(id).ITEM_NAME);
  row->child("ItemIcon")->set_sprite(icon.ICON_IMG->sprite());
  row->child("ItemIcon")->set_size({icon.ICON_WIDTH, icon.ICON_HEIGHT});
  show_count(row, count);
}

template <class Stacks>
void fill_stack_rows(INV_KIND kind, const Stacks& stacks) {
  const std::vector<NodeRef>& rows = tabs[kind].rows;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i < stacks.size()) {
      show_stack_row(rows[i], id_of(stacks[i]), stacks[i].COUNTv);
    } else {
      show_free_place(rows[i]);
      rows[i]->child("CountValue")->set_text("");
    }
  }
}

// Redrawing also saves the list. A caller that wants only the picture uses fill_stack_rows.
template <class Stacks>
void redraw_stacks(INV_KIND kind, const Stacks& stacks) {
  fill_stack_rows(kind, stacks);
  INVITEM_SAVE::INVSAVE(kind);
  SETSHOWRESET();
  show_bag_size();
}

void fill_bag_rows(int slot) {
  const std::vector<NodeRef>& rows = tabs[kEquipment].rows;
  const std::vector<EQUIP_INV_C>& bag = shown_bag();
  for (size_t i = 0; i < rows.size(); ++i) {
    // The slot check matters when EQ_ELEM_GL points to a different bag than the slot asked for:
    // the rows then stay empty instead of showing pieces under the wrong tab.
    const bool filled = i < bag.size() && ITEMDIC.at(bag[i].ID).ITEM_EQ_ELEM == slot;
    // Keeps the piece's position in the bag with its row; an empty text marks a free place.
    rows[i]->child("ItemHideNO")->set_text(filled ? std::to_string(i) : "");
    if (filled) {
      rows[i]->set_alpha(1);
      show_piece_row(rows[i], bag[i]);
    } else {
      show_free_place(rows[i]);
      rows[i]->child("ItemLockIcon")->hide();
    }
  }
  for (int each = 0; each < eq_slot::kCount; ++each) {
    tabs[kEquipment].panel->child(fmt::format("EQ{}", each))->set_selected(each == slot);
  }
}

template <class List>
bool remove_row(List& list, int row) {
  if (row < 0 || row >= std::ssize(list)) return false;
  list.erase(list.begin() + row);
  return true;
}

// While some are left, only the one count label changes and the selection stays. At zero the entry
// is erased and the whole list redrawn, since the later entries move up: with five stacks and
// number 2 used up, 3 and 4 become 2 and 3.
template <class Stacks>
void refresh_selected_count(INV_KIND kind, Stacks& stacks) {
  if (INVNO_GL < 0 || INVNO_GL >= std::ssize(stacks)) return;
  INVCOUNT_GL = stacks[INVNO_GL].COUNTv;
  if (INVCOUNT_GL <= 0) {
    remove_row(stacks, INVNO_GL);
    return redraw_stacks(kind, stacks);
  }
  show_count(tabs[kind].rows.at(INVNO_GL), INVCOUNT_GL);
  INVITEM_SAVE::INVSAVE(kind);
}

// Sorts by the id as a number; an id that cannot be parsed counts as 0 and comes first. Being
// stable, it keeps pieces with the same id in their former order. Row numbers remembered from
// before may point to other entries afterwards.
void sort_inventories() {
  const auto number = [](const std::string& id) { return parse_int(id).value_or(0); };
  std::ranges::stable_sort(C_INV_LIST_GL, {}, [&](const auto& stack) { return number(stack.ID); });
  std::ranges::stable_sort(O_INV_LIST_GL, {}, [&](const auto& stack) { return number(stack.IDs); });
  for (auto& bag : E_INV_LIST_LIST_GL) {
    std::ranges::stable_sort(bag, {}, [&](const EQUIP_INV_C& piece) { return number(piece.ID); });
  }
}

void ITEMWNDSETFUNC() {
  const SaveBatch batch;
  ASSLTBUFF = 0;
  sort_inventories();
  MenuGoldSet();
  ITEMWND->child("Title")->set_text("Items");
  for (const Tab& tab : tabs) tab.button->show(!forging());
  // The refining window's sale line shows the gold alone; the enhancing window's shows the material too.
  show_sale_materials(WINDOW_FLG_GL != forge_mode::kRefining);
  open_inventory_tab(forging() ? kEquipment : kSupply);
  // When forging, open_inventory_tab leaves the equipment list alone, so the bag has to be filled
  // here.
  if (forging()) open_bag(eq_slot::kWeapon);
  open_forge_panel();
  if (!forging()) show_help_once(help::kInventory);
}

// Stores the button in the caller's global as well as in the Tab. The number of rows is whatever
// the markup holds, and entries beyond it have no row to appear in.
Tab find_tab(NodeRef& button, std::string_view button_name, std::string_view panel) {
  button = ITEMWND->child(button_name);
  Tab tab{button, ITEMWND->child(panel), {}};
  tab.rows = tab.scroll().content()->children();
  return tab;
}

struct ITEMBTNClickScript : Component {
  int cNO = kSupply;  // the tab's INV_KIND

  void Wclick() const { open_inventory_tab(cNO); }
};

struct EQSelectChangeScript : Component {
  int EQNO = eq_slot::kWeapon;  // the tab's EQ_SLOT

  void EQBTNCLICK() const { open_bag(EQNO); }
};

const bool kWindow = scene_window({.name = "ITEMWND",
                                   .node = &ITEMWND,
                                   .fill = ITEMWNDSETFUNC,
                                   .closing = [] { RENSEI_SELECT_OPNO = -1; },
                                   .bounces = false});
const auto kTab = component<ITEMBTNClickScript>("ITEMBTNClickScript")
                      .field("cNO", &ITEMBTNClickScript::cNO)
                      .handler("Wclick", &ITEMBTNClickScript::Wclick);
const auto kSlotTab = component<EQSelectChangeScript>("EQSelectChangeScript")
                          .field("EQNO", &EQSelectChangeScript::EQNO)
                          .handler("EQBTNCLICK", &EQSelectChangeScript::EQBTNCLICK);

const bool kItemWindowKept = keep_initial_values(tabs);

}  // namespace

namespace SET_INVENTRY_SCRIPT {

// Shows as many rows as there are places and hides the rest: with 30 places, rows 0 to 29 stay
// visible. The argument applies to supplies and other goods; equipment takes its own size from
// PL_EQINVSIZE.
void PositionSet(int invsize) {
  for (const INV_KIND kind : {kSupply, kEquipment, kOther}) {
    const int places = kind == kEquipment ? PLAYER_C::PL_EQINVSIZE : invsize;
    for (int i = 0; const NodeRef row : tabs[kind].rows) row->show(i++ < places);
  }
  show_bag_size();
}

void SETCONSUMEINV() { redraw_stacks(kSupply, C_INV_LIST_GL); }

void SETOTHERINV() { redraw_stacks(kOther, O_INV_LIST_GL); }

// Sorts the bag itself, not a copy, so positions may change; a nonzero invresetflg keeps the
// order. The equipped piece comes first even if locked, then the locked ones, then the rest.
// Because the sort is stable, the order by id from sort_inventories survives within each group.
void SETEQUIPINV(int elemno, int invresetflg) {
  const auto group = [](const EQUIP_INV_C& piece) { return piece.EQFLG ? 0 : piece.LOCKFLG ? 1 : 2; };
  if (invresetflg == 0) std::ranges::stable_sort(shown_bag(), {}, group);
  fill_bag_rows(elemno);
  SETSHOWRESET();
  show_bag_size();
}

void EQ_EMARKSET() {
  const EQUIP_INV_C* chosen = selected_piece();
  if (!chosen) return;
  // Compares addresses, not ids, so of two identical pieces only the chosen one is marked. The
  // others in this bag lose their mark in the same pass.
  for (EQUIP_INV_C& piece : shown_bag()) piece.EQFLG = &piece == chosen;
  GET_EQOP_STATUS(1);
  INVITEM_SAVE::INVSAVE(kEquipment);
  // Refills the rows without sorting, so INVNO_GL still points to the same piece when its detail
  // is shown below.
  fill_bag_rows(EQ_ELEM_GL);
  show_item_detail(kEquipment, INVNO_GL);
}

void COUNTONLYSET(int /*flg*/) { refresh_selected_count(kSupply, C_INV_LIST_GL); }

void OTHERCOUNTONLYSET() { refresh_selected_count(kOther, O_INV_LIST_GL); }

void EQCOUNTONLYSET() {
  if (selected_piece()) ITEM_DELETE(kEquipment, ITEMID_GL, 1);
}

// Saves only if a row was really removed, and does not redraw: the rows on screen stay as they
// were until something refills them.
void C_DELETECHECK(int no) {
  if (remove_row(C_INV_LIST_GL, no)) INVITEM_SAVE::INVSAVE(kSupply);
}

void OTHER_STONECHECK(int no) {
  if (remove_row(O_INV_LIST_GL, no)) INVITEM_SAVE::INVSAVE(kOther);
}

}  // namespace SET_INVENTRY_SCRIPT

// A row out of range gives an empty reference, which the caller has to expect; a kind out of range
// throws.
NodeRef inventory_row(int kind, int row) {
  const std::vector<NodeRef>& rows = tabs.at(kind).rows;
  return row >= 0 && row < std::ssize(rows) ? rows[row] : NodeRef();
}

void open_inventory_tab(int kind) {
  const SaveBatch batch;
  if (!forging()) play_sound(kirikaeAudio);
  if (!forging() && kind == kEquipment) show_help_once(help::kEquipmentTab);
  EQIconOFF();
  INVBUFF_CLEAR();
  // Set before the lists are rebuilt, because each rebuild ends in show_bag_size, which reads
  // CNO_GL to choose the count.
  CNO_GL = INVELEMENT_GL = kind;
  SETCONSUMEINV();
  if (!forging()) SETEQUIPINV(eq_slot::kWeapon, 0);
  SETOTHERINV();
  for (int each = 0; const Tab& tab : tabs) {
    tab.scroll().scroll_to_top();
    tab.button->set_selected(each == kind);
    tab.panel->show(each++ == kind);
  }
  for (const NodeRef button : {ALLEQBTN_TR, ITEMWND->child("PANELGROUP/ALLSELLBTN")}) {
    button->show(kind == kEquipment && !forging());
  }
}

// A closed window needs nothing, as opening it refills the lists. Nothing is sorted or saved here,
// so row numbers and the selection keep their meaning.
void show_arrivals() {
  if (!ITEMWND->active()) return;
  fill_stack_rows(kSupply, C_INV_LIST_GL);
  fill_stack_rows(kOther, O_INV_LIST_GL);
  show_bag_size();
}

void open_bag(int slot) {
  // Must come first: SETEQUIPINV sorts and shows the bag that EQ_ELEM_GL names, and would
  // otherwise work on the previous one.
  EQ_ELEM_GL = slot;
  SETEQUIPINV(slot, 0);
  tabs[kEquipment].scroll().scroll_to_top();
  play_sound(kirikaeAudio);
  reset_forge_panel();
}

void bind_items_scene() {
  // Comes before PositionSet, which walks the rows of these tabs. The three are given in INV_KIND
  // order.
  tabs = {find_tab(CITEMBTN_GL, "CITEMBTN", "CITEMPANEL"), find_tab(EQITEMBTN_GL, "EQITEMBTN", "EQITEMPANEL"),
          find_tab(OITEMBTN_GL, "OITEMBTN", "OITEMPANEL")};
  ALLEQBTN_TR = ITEMWND->child("PANELGROUP/ALLEQBTN");
  PositionSet(PLAYER_C::PL_INVSIZE);
  ContinueObject::ALLICONGET();
  ContinueObject::SHORTCUT_GET();
  bind_item_detail();
  bind_sale_windows();
  bind_equipped_set_window();
}
