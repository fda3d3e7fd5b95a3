/*
 * Turns a tap on an inventory row into the contents of the detail panel. show_item_detail empties
 * the panel first, then stores the kind and row, and show_stack or show_bag_row fills in what that
 * entry has. Both reach select, which sets ITEMID_GL; a row without an entry ends in SETSHOWRESET
 * and stays empty. The selection is kept as kind, row and id instead of a pointer, so
 * selected_piece and selected_goods look it up again at every use. bind_item_detail has to run
 * before the rest, because it finds the nodes that the other functions write to.
 */
#include "items/item_detail.h"

#include <fmt/format.h>

#include "core/save_families.h"
#include "engine/base/initial_values.h"
#include "engine/scene.h"
#include "engine/ui/widgets.h"
#include "equipment/collection.h"
#include "equipment/equipment_labels.h"
#include "equipment/forge_panel.h"
#include "equipment/stat_labels.h"
#include "items/inventory.h"
#include "items/item_icons.h"
#include "items/item_view.h"
#include "items/item_window.h"
#include "items/sale_rules.h"
#include "ui/messages.h"
#include "ui/sounds.h"

using namespace inv_kind;
using namespace GSD;

namespace {

NodeRef INVGROUPS;   // the panel
NodeRef PANELGROUP;  // the panel and the buttons under it
// The highlighted list row, remembered so that mark_row can take the highlight off again; empty
// when no row is marked.
NodeRef marked_row;

NodeRef part(std::string_view name) { return INVGROUPS->child(name); }
NodeRef sale(std::string_view name) { return INVGROUPS->child("SaleLine")->child(name); }
NodeRef button(std::string_view name) { return PANELGROUP->child(name); }

// An empty reference only removes the old mark. The old row is unmarked first, so marking the same
// row twice leaves it marked.
void mark_row(NodeRef row) {
  if (marked_row) marked_row->set_selected(false);
  marked_row = row;
  if (marked_row) marked_row->set_selected(true);
}

// Without effect lines to show, the description takes their room and stands on a plate.
void show_description(std::string_view text, bool wide) {
  // Taken off the whole size, not off each side: a room of 400 by 100 leaves 368 by 84 for the
  // text.
  constexpr Vec2 kPlateMargins{32, 16};
  const NodeRef room = part(wide ? "WideDescription" : "NarrowDescription"), node = SETSUMEI_TEXT;
  // The plate belongs to the plain inventory view. In the forge windows a wide text still takes
  // this node's position and size, but the node itself stays hidden.
  part("WideDescription")->show(wide && WINDOW_FLG_GL == forge_mode::kInventory);
  node->set_position(room->position());
  node->set_size(wide ? room->size() - kPlateMargins : room->size());
  node->set_alpha(wide ? 1 : 0.7f);
  Label& label = node->get<Label>();
  label.align = wide ? Align::kCentre : Align::kStart;
  label.set_size(wide ? 24 : 19);
  label.set_text(text);
}

// The dash stays for an item that is not for sale, since show_stack then never calls show_price.
void clear_price() {
  sale("URINE")->set_text("-");
  sale("MAT_IMG")->set_sprite(NULLSP);
  sale("MAT_IMG2")->hide();
  for (const char* name : {"MAT_URINE", "MAT_URINE2"}) sale(name)->set_text("");
}

void show_price(int64_t gold) {
  G_SELLVALUE = gold;
  sale("URINE")->set_text(fmt::format("{} G", gold));
}

// The forge windows leave the gems out.
void show_yield(const SaleYield& yield) {
  // In a forge window MAT_SELLVALUE2 is not written and the gem label is left blank instead of
  // showing 0.
  const bool trading = WINDOW_FLG_GL == forge_mode::kInventory;
  show_price(yield.gold);
  MAT_SELLVALUE = yield.materials;
  if (trading) MAT_SELLVALUE2 = yield.gems;
  sale("MAT_IMG")->set_sprite(currency_icon(yield.material_kind));
  sale("MAT_URINE")->set_text(std::to_string(yield.materials));
  sale("MAT_IMG2")->show(trading);
  sale("MAT_URINE2")->set_text(trading ? std::to_string(yield.gems) : "");
}

// The emptied ITEMID_GL is what means "nothing selected"; INVELEMENT_GL and INVNO_GL keep their
// values.
void clear_panel() {
  // Must come before the id is cleared, because it finds the icon to hide by ITEMID_GL. In the
  // other order the old icon would stay visible under the next one.
  EQIconOFF();
  ITEMID_GL.clear();
  OP_NO_ARRAY_GL.fill(0);
  mark_row({});
  part("DetailFrame")->set_sprite(SPICON_LIST_GL[EQRANK::kCommon]);
  ITEMN_TEXT->set_text("");
  MAT_SELLVALUE = 0;
  for (const NodeRef label : {RANKN_TEXT, NOURYOKU_TEXT, SPDV_TEXT}) label->set_text("-");
  RANKN_TEXT->show();
  part("Hint")->show();
  for (const NodeRef group : {GSTAR_OBJ_TR, SSTAR_OBJ_TR, LockTrigger}) group->hide();
  // Goes by CNO_GL, because INVELEMENT_GL still holds the kind of the previous tap when
  // show_item_detail calls this.
  SPDOBJ_GL->show(CNO_GL == kEquipment);
  PANELGROUP->child("OthersNote")->show(CNO_GL == kOther);
  show_description("-", true);
  clear_price();
  OPLABEL_SCALE(0);
  if (WINDOW_FLG_GL >= forge_mode::kRefining) RENSEI_SCALE(0);
  for (const NodeRef button : {USEBTN_TR, EQBTN_TR, SELLBTN_TR, SCBTN}) button->hide();
}

// What a stack and a piece have in common.
void select(const ITEM_C& item, int count, int rank) {
  ITEMID_GL = item.ITEM_ID;
  INVCOUNT_GL = count;
  mark_row(inventory_row(INVELEMENT_GL, INVNO_GL));
  RANKN_TEXT->hide();
  part("Hint")->hide();
  for (const NodeRef group : {GSTAR_OBJ_TR, SSTAR_OBJ_TR}) group->show();
  part("DetailFrame")->set_sprite(SPICON_LIST_GL[shown_rank(rank)]);
  // Throws if ALLICONGET has not made a picture for this id.
  ITEMICONDIC.at(item.ITEM_ID).ICON_IMG->show();
  style_name(ITEMN_TEXT, rank);
  StarSet(item.ITEM_RARE);
}

template <class Stacks>
void show_stack(const Stacks& stacks, int row) {
  // With five stacks, rows 0 to 4 are filled and a tap on row 5 just empties the panel.
  if (row >= std::ssize(stacks)) return SET_INVENTRY_SCRIPT::SETSHOWRESET();
  const ITEM_C& item = ITEMDIC.at(id_of(stacks[row]));
  select(item, stacks[row].COUNTv, EQRANK::kCommon);
  ITEM_SELL_GL = item.ITEM_SELL;
  ITEMN_TEXT->set_text(item.ITEM_NAME);
  show_description(item.ITEM_DETAIL, true);
  NOURYOKU_TEXT->set_text(std::to_string(item.ITEM_VALUE));
  // A stack pays no gems; its material value is already 0 from clear_panel.
  MAT_SELLVALUE2 = 0;
  if (is_for_sale(item)) show_price(item.ITEM_SELL);
  SELLBTN_TR->show(is_for_sale(item));
  USEBTN_TR->show(INVELEMENT_GL == kSupply);
  SCBTN->show(INVELEMENT_GL == kSupply && item.ITEM_SC_FLG);
}

void show_piece(EQUIP_INV_C& piece) {
  const ITEM_C& item = ITEMDIC.at(piece.ID);
  const SaleYield yield = EQ_SELL_VALUE(piece);
  // This writes to the piece in the bag, not to a copy: a rank above kEpic is lowered there too.
  piece.EQRANK = std::min<int>(piece.EQRANK, EQRANK::kEpic);
  select(item, 1, piece.EQRANK);
  ITEM_SELL_GL = yield.gold;
  ITEMN_TEXT->set_text(name_with_rank(piece));
  show_description(item.ITEM_DETAIL, false);
  part("LOCK_IMG")->show(piece.LOCKFLG);
  part("KIZOU_IMG")->show(ContinueObject::EQCOL_LIST_CHECK(piece.ID));
  NOURYOKU_TEXT->set_text(main_stat_line(piece));
  SPDV_TEXT->set_text(attack_interval_text(piece));
  OP0_TEXT->set_text(fixed_effect_line(piece));
  // The lines count from 1 and the effects from 0, so OP1_TEXT shows effect(0) and its option
  // number goes into OP_NO_ARRAY_GL[0].
  for (int i = 0; const NodeRef line : {OP1_TEXT, OP2_TEXT, OP3_TEXT}) {
    OP_NO_ARRAY_GL[i] = piece.effect(i).option;
    show_effect(line, effect_line(piece, i), piece.effect(i).option);
    ++i;
  }
  // One of the two groups is at full scale and the other at 0, with kRefining as the first mode
  // that shows the refining group.
  OPLABEL_SCALE(WINDOW_FLG_GL < forge_mode::kRefining ? 1 : 0);
  RENSEI_SCALE(WINDOW_FLG_GL < forge_mode::kRefining ? 0 : 1);
  show_yield(yield);
  // The lock, equip and sell buttons were hidden by clear_panel and stay so in the forge windows.
  if (WINDOW_FLG_GL != forge_mode::kInventory) return;

  LockTrigger->show();
  LockTrigger->set_text(piece.LOCKFLG ? "Unlock" : "Lock");
  EQBTN_TR->show();
  SELLBTN_TR->show(is_for_sale(item) && is_spare(piece));
}

void show_bag_row(int row) {
  std::vector<EQUIP_INV_C>& bag = E_INV_LIST_LIST_GL.at(EQ_ELEM_GL);
  if (row >= std::ssize(bag)) {
    SET_INVENTRY_SCRIPT::SETSHOWRESET();
    return hand_place_past_bag_to_forge_panel(row);
  }
  // A piece that was collected since the last redraw lies behind a row that still looks empty.
  const NodeRef node = inventory_row(kEquipment, row);
  // A row counts as listed only if its node exists and its ItemHideNO label has text.
  const bool listed = node && !node->child("ItemHideNO")->text().empty();
  // The reset also clears the forge panel, so it has to come before the row is handed over.
  listed ? show_piece(bag[row]) : SET_INVENTRY_SCRIPT::SETSHOWRESET();
  hand_to_forge_panel(row, listed ? &bag[row] : nullptr);
}

// The range is tested before the entry is read, and the id after that. If row 2 held "0002" when
// tapped and now holds "0005", the result is null. The pointer leads into the list itself, so do
// not keep it while entries are added or removed.
template <class List>
auto* selected_in(List& list, auto id_of_entry) {
  const bool there = INVNO_GL >= 0 && INVNO_GL < std::ssize(list) && id_of_entry(list[INVNO_GL]) == ITEMID_GL;
  return there ? &list[INVNO_GL] : nullptr;
}

void EQSetFunc() {
  play_sound(EquipBtnAudio);
  SET_INVENTRY_SCRIPT::EQ_EMARKSET();
}

void LTrigger() {
  EQUIP_INV_C* piece = selected_piece();
  if (!piece) return;
  piece->LOCKFLG = !piece->LOCKFLG;
  ContinueObject::InstantText(piece->LOCKFLG ? "Locked." : "Unlocked.");
  if (piece->LOCKFLG) play_sound(KeysAudio);
  // Save first, then redraw the bag, then repeat the tap on the same row, which renews the lock
  // mark and the button's caption. The piece is not touched after the redraw.
  INVITEM_SAVE::INVSAVE(kEquipment);
  SET_INVENTRY_SCRIPT::SETEQUIPINV(EQ_ELEM_GL, 1);
  show_item_detail(kEquipment, INVNO_GL);
}

struct InvSetTextScript : Component {
  int itemno = 0;        // the row, from 0
  int itemel = kSupply;  // the INV_KIND of its list

  void ShowDetailItem() const { show_item_detail(itemel, itemno); }
};

// These constants exist for their initialisers, which register the handlers and the row component
// under the given names.
const bool kEquip = handler("EQSetBTNScript::EQSetFunc", EQSetFunc);
const bool kLock = handler("EQLockScript::LTrigger", LTrigger);
const auto kRow = component<InvSetTextScript>("InvSetTextScript")
                      .field("itemno", &InvSetTextScript::itemno)
                      .field("itemel", &InvSetTextScript::itemel)
                      .handler("ShowDetailItem", &InvSetTextScript::ShowDetailItem);

const bool kItemDetailKept = keep_initial_values(INVGROUPS, PANELGROUP, marked_row);

}  // namespace

void GSD::OPLABEL_SCALE(float scale) {
  for (const NodeRef line : {OP0_TEXT, OP1_TEXT, OP2_TEXT, OP3_TEXT}) line->set_scale(scale);
}

void GSD::StarSet(int starC) { show_stars(GSTAR_OBJ_TR, starC); }

void GSD::EQIconOFF() {
  if (!ITEMID_GL.empty()) ITEMICONDIC.at(ITEMID_GL).ICON_IMG->hide();
  for (const char* name : {"LOCK_IMG", "KIZOU_IMG"}) part(name)->hide();
}

// Can follow directly on clear_panel, as it does for an empty row: the id is already empty then,
// so no icon is looked up.
void SET_INVENTRY_SCRIPT::SETSHOWRESET() {
  clear_panel();
  clear_forge_panel();
}

void show_sale_materials(bool shown) {
  for (const char* name : {"MAT_URINE", "MAT_IMG", "MAT_IMG2"}) sale(name)->set_scale(shown ? 1 : 0);
}

void show_item_detail(int kind, int row) {
  clear_panel();
  // Set after the clearing and before the filling, because select reads both to find the row to
  // mark.
  INVELEMENT_GL = kind;
  INVNO_GL = row;
  if (kind == kSupply) show_stack(C_INV_LIST_GL, row);
  if (kind == kEquipment) show_bag_row(row);
  if (kind == kOther) show_stack(O_INV_LIST_GL, row);
}

EQUIP_INV_C* selected_piece() {
  if (INVELEMENT_GL != kEquipment) return nullptr;
  return selected_in(E_INV_LIST_LIST_GL.at(EQ_ELEM_GL), std::mem_fn(&EQUIP_INV_C::ID));
}

// The two lists hold different types, so only the fact that the stack is still there is kept; the
// result points into the item table, not into the stack.
const ITEM_C* selected_goods() {
  const bool held = (INVELEMENT_GL == kSupply && selected_in(C_INV_LIST_GL, std::mem_fn(&CONSUME_INV_C::ID))) ||
                    (INVELEMENT_GL == kOther && selected_in(O_INV_LIST_GL, std::mem_fn(&ITEM_INV_C::IDs)));
  return held ? &ITEMDIC.at(ITEMID_GL) : nullptr;
}

void bind_item_detail() {
  PANELGROUP = ITEMWND->child("PANELGROUP");
  INVGROUPS = PANELGROUP->child("INVGROUPS");
  // Each global is paired with the name of its node under INVGROUPS; a slash leads on to a child
  // of that node.
  const std::pair<NodeRef*, const char*> parts[] = {{&ITEMN_TEXT, "ITEMN"},
                                                    {&RANKN_TEXT, "RANKN"},
                                                    {&SETSUMEI_TEXT, "SETSUMEI"},
                                                    {&NOURYOKU_TEXT, "NOURYOKU"},
                                                    {&SPDOBJ_GL, "SPDOBJ"},
                                                    {&SPDV_TEXT, "SPDOBJ/SPD_VALUE"},
                                                    {&OP0_TEXT, "OP0"},
                                                    {&OP1_TEXT, "OP1"},
                                                    {&OP2_TEXT, "OP2"},
                                                    {&OP3_TEXT, "OP3"},
                                                    {&GSTAR_OBJ_TR, "GoldStarOBJ"},
                                                    {&SSTAR_OBJ_TR, "ShilverStarOBJ"},
                                                    {&LockTrigger, "LockTrigger"}};
  for (const auto& [field, name] : parts) *field = part(name);
  const std::pair<NodeRef*, const char*> buttons[] = {
      {&USEBTN_TR, "USEBTN"}, {&EQBTN_TR, "EQBTN"}, {&SELLBTN_TR, "SELLBTN"}, {&SCBTN, "SCBTN"}};
  for (const auto& [field, name] : buttons) *field = button(name);
  // Comes last, since it writes to nearly all the nodes bound above.
  clear_panel();
}
