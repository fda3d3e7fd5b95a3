// The stage window: thirty stages on three pages, four special areas, and the switch to the hidden stages.
#pragma once

#include "engine/base/initial_values.h"
#include "engine/scene/node_ref.h"

namespace GSD {

inline NodeRef STAGEWND;  // the window

// Lays the covers over the stages that are not open yet, and dresses the window for the list in force.
void STAGE_HUTA_SETF();

inline const bool kStageWindowKept = keep_initial_values(STAGEWND);

// Its parts.
inline NodeRef STAGENAME_TEXT;      // the chosen stage's name; empty while none is chosen
inline NodeRef STAGELV_VALUE_TEXT;  // its enemy level
inline NodeRef STAGE_F_VALUE_TEXT;  // its field count
inline NodeRef REVERSEBTN;          // switches between the normal and the hidden stages
inline const bool kStageWindowPartsKept =
    keep_initial_values(STAGENAME_TEXT, STAGELV_VALUE_TEXT, STAGE_F_VALUE_TEXT, REVERSEBTN);

}  // namespace GSD

namespace ContinueObject {

// To the next page, the one before, and the first. The pages do not wrap.
void PMOVE_R();
void PMOVE_L();
void DEFAULTPAGE();

}  // namespace ContinueObject

void bind_stage_window();

// Whether a stage button has been touched since the window opened.
bool stage_is_chosen();
// Empties the three labels that describe the chosen stage. The stage numbers stay as they are.
void clear_stage_labels();
