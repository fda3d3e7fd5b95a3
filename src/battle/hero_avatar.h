// The hero's figure on a stage: one of twelve, by the weapon in his hand, and its swing.
#pragma once

#include <string>

namespace ContinueObject {

// Replaces the hero's figure with one that holds the weapon PLAYER_C::SWORDNO.
void PLAYER_INSTANTIATE();

}  // namespace ContinueObject

// The picture of the weapon in his hand.
std::string weapon_art_id();

// Swings the weapon, unless a swing is under way.
void swing_weapon();

// Makes the swing keep up with attacks that come this many seconds apart.
void pace_swing(float attack_interval);
