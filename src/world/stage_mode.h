// The one scene has two modes, town and stage. This is the switch between them, the stage's background,
// and the ways home from a stage.
#pragma once

#include "engine/base/initial_values.h"
#include "engine/scene/node_ref.h"

namespace GSD {

inline NodeRef TownBackWND;  // asks whether to leave the stage

// Hides the town and brings out the field, the hero and the stage's music.
void STAGE_ON();
// Hides the field and forgets the current stage. The caller shows a town floor with MACHIRE.
void STAGE_OFF();

// Puts up the background of the current stage, and lets the spawner go on.
void STAGE_SPRITE_SET();

inline const bool kStageModeKept = keep_initial_values(TownBackWND);

inline NodeRef TOWNBTN_GL;  // takes the place of the Stages button on a stage
inline const bool kTownButtonKept = keep_initial_values(TOWNBTN_GL);

}  // namespace GSD

namespace ContinueObject {

// Start-up: binds the town and the stage window, builds the stage lists, restores progress and enters the town.
// The field must be bound already.
void STAGE_GET();

// Replaces the background.
void StageSpriteSet(int stageno, int stagespno);

// Notes that the player owns the World Sword.
void POPUPFLGSET();

}  // namespace ContinueObject

// Leaves the stage at once, alive and with the touch guard off. `elem` is MACHIRE's.
void return_to_town(int elem);
