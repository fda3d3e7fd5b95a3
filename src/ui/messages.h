// How the game tells the player things: toasts, info windows, battle labels and banners.
#pragma once

#include <string_view>

#include "engine/base/initial_values.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/tree.h"

namespace GSD {

inline Template TextRes_GL;          // the toast
inline Template IWindowsSHOW;        // the info window
inline Template IWindowsSHOW2;       // the second one, for the save transfer
inline Template UPINFOWND;           // the info window whose text scrolls
inline Template ETCWINDOW;           // the message window
inline Template LABELWND_GL;         // the label of battle news
inline Template OBIOBJ;              // the banner with a stage's name
inline Template LvUpTextAnimOBJ_GL;  // the words that rise from a touch: a skill level gained,
inline Template PUpTextAnimOBJ_GL;   // a status point spent,
inline Template RUpTextAnimOBJ_GL;   // a rank-up,
inline Template EQ_UPTextAnimOBJ;    // an enhancement that took
inline Template EQ_FailTextAnimOBJ;  // and one that failed
inline const bool kMessageTemplatesKept =
    keep_initial_values(TextRes_GL, IWindowsSHOW, IWindowsSHOW2, UPINFOWND, ETCWINDOW, LABELWND_GL, OBIOBJ,
                        LvUpTextAnimOBJ_GL, PUpTextAnimOBJ_GL, RUpTextAnimOBJ_GL, EQ_UPTextAnimOBJ, EQ_FailTextAnimOBJ);

}  // namespace GSD

// Loads the templates above; part of the start-up.
void bind_message_templates();

// Makes a window from its template, on top of the others. It is closed by destroying it.
NodeRef WNDOPEN_BY_NAME(std::string_view name);

// The same with the bounce and the select sound, as most windows open.
NodeRef open_with_flourish(std::string_view name);

namespace ContinueObject {

// A toast: a line that floats over everything for 2.5 s.
void InstantText(std::string_view message);

// Windows with an OK button. With `guard` 0 the screen behind them can still be touched.
void IWindowShow(std::string_view message, int guard = 1);
void IWindowShow2(std::string_view message, int guard = 1);
void UPInfoWND(std::string_view message, int guard = 1);  // for a long text, which scrolls
void ETC_WINDOWSHOW(std::string_view message);

// The window that says that this version is blocked.
void KINSHI_W();

// A label of battle news; kind 1 stands lower. Light mode may leave it out.
void POP_F_MESSAGE(std::string_view message, int kind = 0);

// A word that rises from the point just touched.
void LvUpInstantText();
void PUpInstantText();
void RUpInstantText();
void SuccessText();
void FailedText();

// The banner with a stage's name.
void LABEL_POPUP(std::string_view stage_name);

}  // namespace ContinueObject
