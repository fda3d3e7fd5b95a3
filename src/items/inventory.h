// What the player carries: supply stacks, other stacks and the six equipment bags, with the operations that add,
// count and take away by item id. Every change is saved at once. Adding never warns: ask for room first.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/initial_values.h"
#include "items/item_ids.h"
#include "items/item_kinds.h"
#include "items/item_stack.h"

struct EQUIP_INV_C;

namespace GSD {

inline constexpr int EQUIP_CGL = eq_slot::kCount;  // number of equipment bags

inline std::vector<CONSUME_INV_C> C_INV_LIST_GL;  // the supply inventory, one stack an id
inline std::vector<ITEM_INV_C> O_INV_LIST_GL;     // the others inventory, one stack an id

// The item ids on the four shortcut buttons.
inline std::array<std::string, 4> SHORTCUT_ARRAY = {item::kEmptyShortcut, item::kEmptyShortcut, item::kEmptyShortcut,
                                                    item::kEmptyShortcut};

// The selection of the item window.
inline int INVELEMENT_GL = 0;     // INV_KIND of the open tab
inline int INVNO_GL = 0;          // row of the selected stack or piece
inline int INVCOUNT_GL = 0;       // size of the selected stack; 1 for a piece
inline int EQ_ELEM_GL = 0;        // EQ_SLOT of the open bag
inline int64_t ITEM_SELL_GL = 0;  // price of one
inline std::string ITEMID_GL;     // its item id; empty when nothing is selected

inline std::array<int, 3> OP_NO_ARRAY_GL{};  // the option numbers of the selected piece's three effects; 0 without one
inline const bool kSelectedOptionsKept = keep_initial_values(OP_NO_ARRAY_GL);

// Clears the selection.
void INVBUFF_CLEAR();

// Adds to the supply or the others inventory, by the item's kind. False if nothing was added: the list is full and
// has no such stack, or the id is equipment.
bool ITEM_INV_ADD(std::string_view itemid, int itemcnt);
// Adds a new piece to the bag of its slot. False if the bag is full.
bool ITEM_EQ_INV_ADD(std::string_view itemid, int pvalue, int op1, int op1v, int op2, int op2v, int op3, int op3v,
                     int eqrank, bool eqflg, bool lockflg, int gatyaflg, int recnt, int awake);
// The same for a piece that is already made; its slot is taken from the item table.
bool ITEM_EQ_INV_ADD(EQUIP_INV_C piece);

// Whether inventory `no` (bag `elem`, for equipment) has a free place. A full supply inventory shows its message, a
// full bag does unless `mesflg` is set, and a full others inventory never does.
bool ITEM_INV_CHECK(int no, int elem, int mesflg);

// Takes `value` items from inventory `no` and drops the emptied stack. For equipment it removes the selected piece.
void ITEM_DELETE(int no, std::string_view itemid, int value);
// Takes one from the supply stack in row `invno`. An emptied stack stays until its row is refreshed.
void ITEM_USE(int elem, int invno);

// How many of a supply item are held.
int C_COUNT_CHECK(std::string_view itemid);
// How many of an other item are held.
int OTHERITEM_COUNT_CHECK(std::string_view itemid);
// The row of a supply item, or -1.
int C_INDEX_CHECK(std::string_view itemid);
// Whether inventory `no` holds a stack of the id with at least `itemcount`.
bool ITEM_BOOL_CHECK(int no, std::string_view itemid, int itemcount);

// Enlarges every equipment bag, up to the limit.
void EQ_INV_ADD_FUNC(int sizeadd);

// Adds `count` to each of the six materials.
void MATERIAL_ADD(int count);
// Whether each of the six materials is at least `value`.
bool MATERIAL_C_CHECK(int value);
// Whether one material (MAT_KIND) is at least `matvalue`.
bool MATERIAL_S_CHECK(int matelem, int matvalue);

inline const bool kInventoryKept = keep_initial_values(C_INV_LIST_GL, O_INV_LIST_GL, SHORTCUT_ARRAY, INVELEMENT_GL,
                                                       INVNO_GL, INVCOUNT_GL, EQ_ELEM_GL, ITEM_SELL_GL, ITEMID_GL);

}  // namespace GSD

// Whether the inventory of this INV_KIND (the bag of `slot`, for equipment) has a free place. Shows nothing.
bool has_free_place(int kind, int slot = eq_slot::kNone);
// Whether adding this item would succeed: it has a stack to join, or a free place in its list or bag. Shows nothing.
bool has_room_for(std::string_view itemid);
