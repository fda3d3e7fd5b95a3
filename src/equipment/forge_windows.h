// What other features ask of the smithy's windows: opening the two that a supply item leads to, and keeping the
// forge's menu in step with its level.
#pragma once

#include "engine/base/initial_values.h"
#include "engine/scene/node_ref.h"

namespace GSD {

inline NodeRef ARC_WND_GL;        // the storage window
inline NodeRef EQPWindow;         // the rank-up's confirmation
inline NodeRef EQPRESULTWindow;   // and its result
inline NodeRef R_WND_GL;          // the refining's confirmation
inline NodeRef RENSEI_RESULTWND;  // and its result
inline const bool kForgeWindowsKept =
    keep_initial_values(ARC_WND_GL, EQPWindow, EQPRESULTWindow, R_WND_GL, RENSEI_RESULTWND);

}  // namespace GSD

namespace ContinueObject {

// Opens the choose-one window of the Limit Equipment ticket. The ticket is taken when a choice is confirmed.
void EQSWNDOPEN();

// Opens the window of the Reborn Book, which is taken on the same terms.
void EQREWNDOPEN();

}  // namespace ContinueObject

// Lifts the covers of the forge menu's buttons that the forge's level has reached.
void lift_forge_covers();

void bind_equipment_scene();
