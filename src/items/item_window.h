// The item window "ITEMWND": three tabs of rows, and a detail panel for the row that was tapped. Its rows exist from
// the start; a redraw only fills, shows and hides them. With a forge mode set it shows the equipment tab alone.
#pragma once

#include <array>

#include "engine/base/initial_values.h"
#include "engine/scene/node_ref.h"
#include "items/sale_rules.h"

namespace GSD {

inline NodeRef ITEMWND;                                 // the item window
inline int CNO_GL = 0;                                  // INV_KIND of the open tab
inline NodeRef CITEMBTN_GL, EQITEMBTN_GL, OITEMBTN_GL;  // the tabs of the supply, the equipment and the others
inline NodeRef ALLEQBTN_TR;                             // opens the worn set, beside the equipment tab

inline const bool kItemWindowKept =
    keep_initial_values(ITEMWND, CNO_GL, CITEMBTN_GL, EQITEMBTN_GL, OITEMBTN_GL, ALLEQBTN_TR);

inline NodeRef SELLWND;           // the window of a single sale
inline NodeRef AllSellWindow_GL;  // the all-sell's
// Its sums: the six materials in MAT_KIND order, the gold, the Orvane Gems.
inline std::array<NodeRef, std::tuple_size_v<AllSellSums>> ASELLMAT_TEXTGL;
inline const bool kSaleWindowsKept = keep_initial_values(SELLWND, AllSellWindow_GL, ASELLMAT_TEXTGL);

}  // namespace GSD

// Each redraw also clears the detail panel, and with it the selected row.
namespace SET_INVENTRY_SCRIPT {

// Shows as many rows as the lists can hold; called when the bags have grown.
void PositionSet(int invsize);

// Redraw the supply or the others tab, and save that inventory.
void SETCONSUMEINV();
void SETOTHERINV();

// Redraws the open bag. With `invresetflg` 0 the equipped piece first moves to the top, and the locked ones after it.
void SETEQUIPINV(int elemno, int invresetflg);

// Equips the selected piece.
void EQ_EMARKSET();

// Refresh the count of the selected supply or others row, remove the stack if it is used up, and save.
void COUNTONLYSET(int flg = 0);
void OTHERCOUNTONLYSET();

// Removes the selected piece, redraws and saves.
void EQCOUNTONLYSET();

// Remove the supply or the others stack in row `no` and save, without a redraw.
void C_DELETECHECK(int no);
void OTHER_STONECHECK(int no);

}  // namespace SET_INVENTRY_SCRIPT

// The node of a list's row, counted from 0; empty beyond the list's end.
NodeRef inventory_row(int kind, int row);

// What pressing the tab of an INV_KIND, or the tab of an equipment slot, does.
void open_inventory_tab(int kind);
void open_bag(int slot);

// Shows in the open window the stacks that came meanwhile, such as a reward that waited for room. Stacks only grow
// or come last, so the row that the player chose, and its detail, stay as they are.
void show_arrivals();

// Finds the sums of the all-sell's preview.
void bind_sale_windows();

// Finds the nodes of the item window, the sale windows, the shortcut bar and the equipped set.
void bind_items_scene();
