// The carried pets, who stand beside the hero in the field and add their effects to his stats.
#pragma once

namespace ContinueObject {

// Puts the carried pets' figures on their anchors and rebuilds the bonus sums. False when no pet is carried.
bool PETPOSITION_RESET();

}  // namespace ContinueObject

// After a pet is carried or taken back on a stage: the figures and the auto-collect switch follow, the stats not yet.
void FIELDSP_CHECK();
