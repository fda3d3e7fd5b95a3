/*
 * Adds, removes, counts and looks up goods in the global item lists. Supply and other items are
 * stacks found by id, while equipment pieces are single entries in one bag per slot. The templates
 * do the list work for both stack lists, and the functions that change a list save its kind
 * afterwards. Equipment is removed by the selection in EQ_ELEM_GL and INVNO_GL, so both must be
 * set before ITEM_DELETE.
 */
#include "items/inventory.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/income.h"
#include "core/player_upgrades.h"
#include "core/player_wallet.h"
#include "core/save_families.h"
#include "engine/base/saturate.h"
#include "equipment/equipment_piece.h"
#include "items/inventory_labels.h"
#include "items/item_table.h"

namespace {

using namespace inv_kind;

template <class Stacks>
auto find_stack(Stacks& stacks, std::string_view id) {
  return std::ranges::find_if(stacks, [id](const auto& stack) { return id_of(stack) == id; });
}

template <class Stacks>
int count_in(const Stacks& stacks, std::string_view id) {
  const auto stack = find_stack(stacks, id);
  return stack == stacks.end() ? 0 : stack->COUNTv;
}

template <class Stacks>
bool holds(const Stacks& stacks, std::string_view id, int count) {
  return std::ranges::any_of(stacks, [&](const auto& stack) { return id_of(stack) == id && stack.COUNTv >= count; });
}

// A full list still accepts an id it already holds, because the stack grows without taking another
// place.
template <class Stacks>
bool fits(const Stacks& stacks, std::string_view id) {
  return std::ssize(stacks) < PLAYER_C::PL_INVSIZE || find_stack(stacks, id) != stacks.end();
}

template <class Stacks>
bool put_into(Stacks& stacks, std::string_view id, int count) {
  if (!fits(stacks, id)) return false;
  if (const auto stack = find_stack(stacks, id); stack != stacks.end()) {
    add_to(stack->COUNTv, count);
  } else {
    stacks.push_back({std::string(id), count});
  }
  return true;
}

// False if there is no such stack. `id` may be the stack's own text, and so is not to be used afterwards.
template <class Stacks>
bool take_from(Stacks& stacks, std::string_view id, int count) {
  const auto stack = find_stack(stacks, id);
  if (stack == stacks.end()) return false;
  // Widened before the negation, since the lowest int has no positive counterpart in int.
  add_to(stack->COUNTv, -int64_t{count});
  // Taking 5 from a stack of 3 removes the stack and still returns true, so callers needing the
  // full amount must check first.
  if (stack->COUNTv <= 0) stacks.erase(stack);
  return true;
}

bool is_row_of(const auto& list, int row) { return row >= 0 && row < std::ssize(list); }

// Later pieces move down one row after the erase, so INVNO_GL then points at the next piece.
void remove_selected_piece() {
  auto& bag = GSD::E_INV_LIST_LIST_GL.at(GSD::EQ_ELEM_GL);
  if (!is_row_of(bag, GSD::INVNO_GL)) return;
  bag.erase(bag.begin() + GSD::INVNO_GL);
  show_piece_removed();
  INVITEM_SAVE::INVSAVE(kEquipment);
}

void remove_other_items(std::string_view id, int count) {
  // Compared before the removal, because erasing the stack may destroy the text `id` refers to.
  const bool is_matter_gem = id == item::kMatterGem;
  if (!take_from(GSD::O_INV_LIST_GL, id, count)) return;
  if (is_matter_gem) show_matter_gem_count(GSD::OTHERITEM_COUNT_CHECK(item::kMatterGem));
  INVITEM_SAVE::INVSAVE(kOther);
}

}  // namespace

// `slot` matters only for equipment, and an unknown kind counts as having room.
bool has_free_place(int kind, int slot) {
  switch (kind) {
    case kSupply: return std::ssize(GSD::C_INV_LIST_GL) < PLAYER_C::PL_INVSIZE;
    case kEquipment: return std::ssize(GSD::E_INV_LIST_LIST_GL.at(slot)) < PLAYER_C::PL_EQINVSIZE;
    case kOther: return std::ssize(GSD::O_INV_LIST_GL) < PLAYER_C::PL_INVSIZE;
    default: return true;
  }
}

bool has_room_for(std::string_view itemid) {
  const ITEM_C& row = GSD::ITEMDIC.at(itemid);
  if (row.is_equipment()) return has_free_place(kEquipment, row.ITEM_EQ_ELEM);
  return row.ITEM_ELEM == kSupply ? fits(GSD::C_INV_LIST_GL, itemid) : fits(GSD::O_INV_LIST_GL, itemid);
}

namespace GSD {

// Zero is also a valid row and slot, so a cleared selection does not mean "nothing selected".
void INVBUFF_CLEAR() {
  INVELEMENT_GL = INVNO_GL = INVCOUNT_GL = EQ_ELEM_GL = 0;
  ITEM_SELL_GL = 0;
  ITEMID_GL.clear();
}

// Equipment ids match neither list and give false; pieces go through ITEM_EQ_INV_ADD.
bool ITEM_INV_ADD(std::string_view itemid, int itemcnt) {
  const int kind = ITEMDIC.at(itemid).ITEM_ELEM;
  const bool added = (kind == kSupply && put_into(C_INV_LIST_GL, itemid, itemcnt)) ||
                     (kind == kOther && put_into(O_INV_LIST_GL, itemid, itemcnt));
  INVITEM_SAVE::INVSAVE(kind == kSupply ? kSupply : kOther);
  return added;
}

bool ITEM_EQ_INV_ADD(std::string_view itemid, int pvalue, int op1, int op1v, int op2, int op2v, int op3, int op3v,
                     int eqrank, bool eqflg, bool lockflg, int gatyaflg, int recnt, int awake) {
  // The slot is a placeholder that the other overload replaces from the item table.
  return ITEM_EQ_INV_ADD({std::string(itemid), eq_slot::kNone, pvalue, op1, op1v, op2, op2v, op3, op3v, eqrank, eqflg,
                          lockflg, gatyaflg, recnt, awake});
}

// The table decides the slot, whatever ELEMENT held. If that bag is full, the piece is discarded
// and the result is false.
bool ITEM_EQ_INV_ADD(EQUIP_INV_C piece) {
  const int slot = ITEMDIC.at(piece.ID).ITEM_EQ_ELEM;
  const bool added = has_free_place(kEquipment, slot);
  piece.ELEMENT = slot;
  if (added) E_INV_LIST_LIST_GL[slot].push_back(std::move(piece));
  INVITEM_SAVE::INVSAVE(kEquipment);
  return added;
}

// `mesflg` silences only the equipment message; a full list of other items gives false without any
// message.
bool ITEM_INV_CHECK(int no, int elem, int mesflg) {
  if (has_free_place(no, elem)) return true;
  if (no == kSupply) show_supply_full();
  if (no == kEquipment && mesflg == 0) show_bag_full(elem);
  return false;
}

// `value` is the number to take from a stack; for equipment both it and `itemid` are ignored.
void ITEM_DELETE(int no, std::string_view itemid, int value) {
  if (no == kSupply && take_from(C_INV_LIST_GL, itemid, value)) INVITEM_SAVE::INVSAVE(kSupply);
  if (no == kEquipment) remove_selected_piece();
  if (no == kOther) remove_other_items(itemid, value);
}

void ITEM_USE(int /*elem*/, int invno) {
  // A count of 1 becomes 0 but the stack stays, so the rows after it keep their positions, unlike
  // with take_from.
  if (is_row_of(C_INV_LIST_GL, invno) && C_INV_LIST_GL[invno].COUNTv > 0) --C_INV_LIST_GL[invno].COUNTv;
  INVITEM_SAVE::INVSAVE(kSupply);
}

int C_COUNT_CHECK(std::string_view itemid) { return count_in(C_INV_LIST_GL, itemid); }

int OTHERITEM_COUNT_CHECK(std::string_view itemid) { return count_in(O_INV_LIST_GL, itemid); }

int C_INDEX_CHECK(std::string_view itemid) {
  const auto stack = find_stack(C_INV_LIST_GL, itemid);
  return stack == C_INV_LIST_GL.end() ? -1 : static_cast<int>(stack - C_INV_LIST_GL.begin());
}

bool ITEM_BOOL_CHECK(int no, std::string_view itemid, int itemcount) {
  if (no == kSupply) return holds(C_INV_LIST_GL, itemid, itemcount);
  return no == kOther && holds(O_INV_LIST_GL, itemid, itemcount);
}

void EQ_INV_ADD_FUNC(int sizeadd) {
  using PLAYER_C::PL_EQINVSIZE, PLAYER_C::PL_INV_E_MAX;
  if (PL_EQINVSIZE >= PL_INV_E_MAX) return;
  // With a limit of 100, a size of 95 enlarged by 10 ends at 100.
  PL_EQINVSIZE = std::min(saturating_add(PL_EQINVSIZE, sizeadd), PL_INV_E_MAX);
  show_bags_enlarged();
  PLAYER_C::PL_SAVE();
}

void MATERIAL_ADD(int count) {
  for (int kind = 0; kind < MAT_KIND::kCount; ++kind) gain_material(kind, count);
  // Saved once after the loop, not once per material.
  PLAYER_C::PL_SAVE();
}

bool MATERIAL_C_CHECK(int value) {
  for (int kind = 0; kind < MAT_KIND::kCount; ++kind) {
    if (!MATERIAL_S_CHECK(kind, value)) return false;
  }
  return true;
}

bool MATERIAL_S_CHECK(int matelem, int matvalue) {
  // The kind is checked first, so the amount is read only for a real material.
  return COST_CODE::is_material(matelem) && PLAYER_C::material(matelem) >= matvalue;
}

}  // namespace GSD
