// What kills do to a stage: the field counter, and the clear with its rewards.
#pragma once

namespace ContinueObject {

// One more field on the row being played. Saves nothing.
void STAGE_UP();

// The boss has fallen: marks the row, pays a first clear, and moves on to the next stage or back to town.
// The caller saves the stage lists and the player.
void STAGE_CLEARFUNC();

}  // namespace ContinueObject

// Hands over each first-clear reward that was won without room and now fits, with its message. A component does it
// once a second, wherever the player is.
void deliver_owed_first_clears();
