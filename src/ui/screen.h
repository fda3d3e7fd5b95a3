// The fixed parts of the main screen: the canvas and its layers, the labels and bars of the HUD, the touch guard.
#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/initial_values.h"
#include "engine/scene/node_ref.h"

namespace GSD {

inline NodeRef COGL;        // the central object
inline NodeRef CANVAS_GL;   // the parent of every window
inline NodeRef CAM_GL;      // the camera
inline Vec2 CAM_V2;         // where the camera stood at the start
inline NodeRef DGroupGL;    // the layer of the monster's damage numbers
inline NodeRef EGroupGL;    // the layer of the other numbers and effects
inline NodeRef TIPSOBJECT;  // the layer of the message labels
inline NodeRef OBIKITEN;    // where the stage name banner goes

inline NodeRef LVTEXTGL;        // name and level
inline NodeRef GOLDTEXTGL;      // gold
inline NodeRef REMAIN_PERCENT;  // the share of the level that is done
inline NodeRef REMAIN_VALUE;    // the experience still needed
inline NodeRef HP_VALUE;        // "392 / 478"
inline NodeRef TP_VALUE;        // "28 / 47"
inline NodeRef EXP_TR;          // the fills of the three bars
inline NodeRef HP_TR;
inline NodeRef TP_TR;
inline NodeRef STAGEBTN_GL;  // the bottom bar's Stages button

inline int yubiGL = 0;  // 1 once the finger that points at it has gone

// Blocks, and frees, every touch on what is open now. A window opened later lies above the guard.
void GuardON();
void GuardOFF();

// Writes name, level and gold into the HUD.
void LvLabelSet();
// Writes the gold into the item window and the HUD.
void MenuGoldSet();

// The frame around the field goes with the first window that closes, and never comes back.
inline void FIELD_WAKU_ON() {}
void FIELD_WAKU_OFF();

// "#RRGGBBAA". Anything else gives transparent black.
Color ColorGet(std::string_view s16_c);

inline const bool kScreenKept =
    keep_initial_values(COGL, CANVAS_GL, CAM_GL, CAM_V2, DGroupGL, EGroupGL, TIPSOBJECT, OBIKITEN, LVTEXTGL, GOLDTEXTGL,
                        REMAIN_PERCENT, REMAIN_VALUE, HP_VALUE, TP_VALUE, EXP_TR, HP_TR, TP_TR, STAGEBTN_GL, yubiGL);

}  // namespace GSD

// The gold turns this colour once the debt is paid.
inline constexpr const char* kSolventGoldColor = "#006722FF";

void bind_screen();

// Removes the finger that points a new player at the Stages button.
void dismiss_finger();
