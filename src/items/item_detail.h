// The item window's detail panel. Tapping a row makes it the selection (inventory.h), on which the panel's buttons
// and the forge act.
#pragma once

#include <cstdint>

#include "engine/base/initial_values.h"
#include "engine/scene/node_ref.h"

struct ITEM_C;
struct EQUIP_INV_C;

namespace GSD {

inline NodeRef ITEMN_TEXT;                              // the selection's name
inline NodeRef RANKN_TEXT;                              // "-" while nothing is selected
inline NodeRef SETSUMEI_TEXT;                           // its description
inline NodeRef NOURYOKU_TEXT;                           // its value, or a piece's main stat
inline NodeRef SPDOBJ_GL;                               // the line of a weapon's attack interval
inline NodeRef SPDV_TEXT;                               // and the interval
inline NodeRef OP0_TEXT, OP1_TEXT, OP2_TEXT, OP3_TEXT;  // a piece's fixed effect and effects 1 to 3
inline NodeRef GSTAR_OBJ_TR, SSTAR_OBJ_TR;              // the rows of gold and of silver stars
inline NodeRef USEBTN_TR, EQBTN_TR, SELLBTN_TR, SCBTN;  // use, equip, sell, and put on the shortcut bar
inline NodeRef LockTrigger;                             // locks and unlocks a piece

// What selling one unit of the selection pays, as the panel shows it.
inline int64_t G_SELLVALUE = 0;  // gold
inline int MAT_SELLVALUE = 0;    // material of the piece's slot; 0 for other items
inline int MAT_SELLVALUE2 = 0;   // Orvane Gems, written only while no forge window is open

// Shows (1) or hides (0) the panel's four effect lines.
void OPLABEL_SCALE(float scale);

// Shows the first `starC` gold stars.
void StarSet(int starC);

// Hides the selection's large icon, and the marks of a locked and of a donated piece.
void EQIconOFF();

inline const bool kItemDetailKept = keep_initial_values(
    ITEMN_TEXT, RANKN_TEXT, SETSUMEI_TEXT, NOURYOKU_TEXT, SPDOBJ_GL, SPDV_TEXT, OP0_TEXT, OP1_TEXT, OP2_TEXT, OP3_TEXT,
    GSTAR_OBJ_TR, SSTAR_OBJ_TR, USEBTN_TR, EQBTN_TR, SELLBTN_TR, SCBTN, LockTrigger);
inline const bool kSaleValuesKept = keep_initial_values(G_SELLVALUE, MAT_SELLVALUE, MAT_SELLVALUE2);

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
