// The hero's death on a stage, and the two ways out of it: reviving on the spot or going back to town.
// Either costs ten fields.
#pragma once

// Opens the death window and starts its countdown. Does nothing while he is dead already.
void PDead();

namespace ContinueObject {

// Revives him where he fell; from Material Island and the Slate Maze it takes him home.
void REBORN();

}  // namespace ContinueObject
