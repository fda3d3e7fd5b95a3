// The item window doubles as the forge. This is which forge it is showing, and what the forge panel knows of the
// selected piece. Nothing here is saved.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/initial_values.h"

namespace forge_mode {
// The values of GSD::WINDOW_FLG_GL that matter to the item window.
enum Mode : int { kInventory = 0, kEnhancing = 1, kRefining = 2 };
}  // namespace forge_mode

namespace refining {
// The values of GSD::RENSEI_FLG_GL.
enum Kind : int { kEnchant = 1, kRecast = 2, kRankUp = 3, kMirror = 4 };
}  // namespace refining

namespace GSD {

inline int WINDOW_FLG_GL = 0;  // forge_mode::Mode; the window manager copies it from the pressed menu button
inline int RENSEI_FLG_GL = 0;  // refining::Kind, copied along with it

inline int K_ITEMCLICKNO = 0;      // bag row of the piece last tapped
inline bool OOR_FLG = false;       // no piece is selected
inline int K_NEED_MAT_ELEM = 0;    // MAT_KIND that enhances the selected piece
inline int K_NEED_MAT_COUNT = 0;   // how much of it one try costs
inline int K_NEED_GROW_COUNT = 0;  // and how many Growth Gems
inline int K_NOW_PLUS_VALUE = 0;   // the piece's enhancement level
inline float K_UP_VALUE = 0;       // the main stat that one more level adds
inline float K_END_PERCENT = 0;    // the chance that the panel shows

inline int EQ_STMAG = 1;              // tries for one press of the enhance button: 1 or 10
inline int RENSEI_SELECT_OPNO = -1;   // the effect slot chosen for refining, 0 to 2; -1 for none
inline std::string OPTION_NAME_BUFF;  // that slot's effect line as the panel shows it; "" for none
inline const bool kChosenSlotKept = keep_initial_values(OPTION_NAME_BUFF);
inline int UpScroll = 0;     // Bless Scrolls put into the next rank-up
inline int GuardScroll = 0;  // Protection Scrolls put into it: 0 or 1

// What the piece selected in the awakening and the reborn window costs; 0 while none is selected.
inline int EQAWAKEHUM = 0;       // Awaken Hammers for its next awakening
inline int64_t EQAWAKEGOLD = 0;  // and gold
inline int EQRE_HANE = 0;        // Reborn Feathers for its reborn
inline int64_t EQRE_GOLD = 0;    // and gold
inline const bool kAscensionCostsKept = keep_initial_values(EQAWAKEHUM, EQAWAKEGOLD, EQRE_HANE, EQRE_GOLD);

inline const bool kForgeStateKept = keep_initial_values(
    WINDOW_FLG_GL, RENSEI_FLG_GL, K_ITEMCLICKNO, OOR_FLG, K_NEED_MAT_ELEM, K_NEED_MAT_COUNT, K_NEED_GROW_COUNT,
    K_NOW_PLUS_VALUE, K_UP_VALUE, K_END_PERCENT, EQ_STMAG, RENSEI_SELECT_OPNO, UpScroll, GuardScroll);

inline int SelectEnd = 0;  // the row whose piece the chosen effect slot belongs to
inline const bool kSelectEndKept = keep_initial_values(SelectEnd);

// What the forge's own windows have open and chosen. A row or an effect slot of -1 is none.
inline int MIRROR_EQ_ELEM = 0;     // the mirror window's open slot
inline int MIRROR_SCROLLNO = -1;   // its selected row
inline int MIRROR_OP1 = -1;        // the effect slot to copy
inline int MIRROR_OP2 = -1;        // the one to overwrite
inline int COMP_EQ_ELEM = 0;       // the compose window's open slot
inline int COMPOSE_S_NO1 = -1;     // the row of Equipment 1
inline int COMPOSE_S_NO2 = -1;     // and of Equipment 2
inline int ARC_FLG_GL = 0;         // which way the storage window moves pieces: 0 deposits, 1 withdraws
inline int AR_ITEMELEM = 0;        // its open slot
inline int AR_ITEMNO = 0;          // its selected row; -1 once a tab is open and none is
inline int EQAWAKEELEM_GL = 0;     // the awakening window's open slot
inline int EQAWAKENO_GL = 0;       // its selected row; -1 once a tab is open and none is
inline int EQRE_ELEM = 0;          // the reborn window's open slot
inline int EQRE_INDEX = 0;         // its selected row; -1 once a tab is open and none is
inline int RE_ELEM_GL = 0;         // the Reborn Book window's open slot
inline int RE_SCROLL_GL = 0;       // its selected row; -1 once a tab is open and none is
inline std::string RE_BOOKNAME;    // that piece's name and rank tag
inline int EQS_EMEL_GL = 0;        // the choose-one ticket's open slot
inline std::string EQS_ITEMID_GL;  // the chosen item; empty for none
inline const bool kForgeChoicesKept =
    keep_initial_values(MIRROR_EQ_ELEM, MIRROR_SCROLLNO, MIRROR_OP1, MIRROR_OP2, COMP_EQ_ELEM, COMPOSE_S_NO1,
                        COMPOSE_S_NO2, ARC_FLG_GL, AR_ITEMELEM, AR_ITEMNO, EQAWAKEELEM_GL, EQAWAKENO_GL, EQRE_ELEM,
                        EQRE_INDEX, RE_ELEM_GL, RE_SCROLL_GL, RE_BOOKNAME, EQS_EMEL_GL, EQS_ITEMID_GL);

}  // namespace GSD
