// The item window's detail panel. Tapping a row makes it the selection (inventory.h), on which the panel's buttons
// and the forge act.
#pragma once

#include "engine/base/initial_values.h"
#include "engine/scene/node_ref.h"

struct ITEM_C;
struct EQUIP_INV_C;

namespace GSD {

inline NodeRef ITEMN_TEXT;  // the selection's name

// Shows (1) or hides (0) the panel's four effect lines.
void OPLABEL_SCALE(float scale);

// Hides the selection's large icon, and the marks of a locked and of a donated piece.
void EQIconOFF();

inline const bool kItemDetailKept = keep_initial_values(ITEMN_TEXT);

}  // namespace GSD

namespace SET_INVENTRY_SCRIPT {

// Clears the panel and drops the selected row; the open tab and bag stay.
void SETSHOWRESET();

}  // namespace SET_INVENTRY_SCRIPT

// Shows or hides the materials and gems that a sale would pay, beside its gold.
void show_sale_materials(bool shown);

// What tapping row `row` (from 0) of the list of an INV_KIND does. For equipment that is the open bag.
void show_item_detail(int kind, int row);

// The selected piece; null if none is selected, or if it has left its row since.
EQUIP_INV_C* selected_piece();

// The item of the selected supply or others stack; null on the same terms.
const ITEM_C* selected_goods();

void bind_item_detail();
