// The choices that the player makes in the settings window and in the corners of other windows.
#pragma once

#include "engine/base/initial_values.h"
#include "engine/scene/node_ref.h"

namespace PLAYER_C {

inline float SE_V = 0.5f;   // volume of the effects, 0 to 1
inline float BGM_V = 0.5f;  // volume of the music, 0 to 1
inline int PL_FPS = 30;     // frames a second, 20 or 30
inline int KEIRYOU = 0;     // 1 in light mode, which leaves out effects in battle
inline int SET_OP1 = 0;     // first display option of light mode
inline int SET_OP2 = 0;     // second display option of light mode
inline int SET_OP3 = 0;     // third display option of light mode

inline int PL_SMAG_C = 0;      // batch size for spending status points: 0, 1 or 2
inline int PL_SKMAG_C = 0;     // batch size for spending skill points: 0, 1 or 2
inline int PETLVUP_MAG = 1;    // levels a pet gains by one feeding: 1 or 10
inline int PLvLockFlg = 0;     // the pet level-up lock
inline int SLATEFLG = 0;       // how the slate list is sorted
inline int PL_EQAUTO_GET = 0;  // 1 collects dropped equipment by itself

inline const bool kPlayerSettingsKept =
    keep_initial_values(SE_V, BGM_V, PL_FPS, KEIRYOU, SET_OP1, SET_OP2, SET_OP3, PL_SMAG_C, PL_SKMAG_C, PETLVUP_MAG,
                        PLvLockFlg, SLATEFLG, PL_EQAUTO_GET);

}  // namespace PLAYER_C

namespace GSD {

inline NodeRef SETTINGWND;  // the settings window
inline const bool kSettingsWindowKept = keep_initial_values(SETTINGWND);

}  // namespace GSD
