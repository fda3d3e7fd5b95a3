// The small motions that answer the player: bounces and shakes.
#pragma once

#include "engine/scene/node_ref.h"
#include "engine/scene/tween.h"

// Punches a node's scale as every punch of the game swings: ten times, back as far as forth.
Tween& punch_scale(NodeRef object, Vec2 punch, float seconds);

namespace ContinueObject {

// Shows the object at scale 1 and bounces it. Mode 0 is for windows and buttons; 1 and 2 are quicker.
void OBJBND(NodeRef object, int mode = 0);

// The merchant's big bounce, with his voice.
void PASSY_OBJBND(NodeRef object);

// Shakes the camera: mode 0 hard, any other gently.
void CAMBND(int mode);

// Shakes something in the field.
void OBJSHAKE(NodeRef object);

}  // namespace ContinueObject
