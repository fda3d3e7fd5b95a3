// The hero's figure on a stage.
#pragma once

namespace ContinueObject {

// Replaces the hero's figure with one that holds the weapon PLAYER_C::SWORDNO.
void PLAYER_INSTANTIATE();

}  // namespace ContinueObject
