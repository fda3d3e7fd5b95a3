// The flourishes with which the smithy answers a success. Each removes itself.
#pragma once

#include "engine/base/geometry.h"

// Sparks at a place on the screen.
void show_enhancement_sparks(Vec2 place);

// The forge's flare, with its sound.
void show_forge_flare();

// The shower of feathers, with its sound.
void show_feathers();
