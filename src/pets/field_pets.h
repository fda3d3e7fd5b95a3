// The carried pets, who stand beside the hero in the field and add their effects to his stats.
#pragma once

namespace ContinueObject {

// Puts the carried pets' figures on their anchors and rebuilds the bonus sums. False when no pet is carried.
bool PETPOSITION_RESET();

}  // namespace ContinueObject
