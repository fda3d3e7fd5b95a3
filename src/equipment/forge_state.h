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

}  // namespace GSD
