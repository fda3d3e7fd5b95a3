// The item window doubles as the forge. This is which forge it is showing, and what the forge panel knows of the
// selected piece. Nothing here is saved.
#pragma once

#include <array>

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

inline int K_ITEMCLICKNO = 0;              // bag row of the piece last tapped
inline bool OOR_FLG = false;               // no piece is selected
inline int K_NEED_MAT_ELEM = 0;            // MAT_KIND that enhances the selected piece
inline int K_NOW_PLUS_VALUE = 0;           // its enhancement level
inline float K_UP_VALUE = 0;               // the main stat that one more level adds
inline std::array<int, 3> OP_NO_ARRAY_GL;  // its three option numbers
inline int RENSEI_SELECT_OPNO = -1;        // the effect slot chosen for refining, 0 to 2; -1 for none

}  // namespace GSD
