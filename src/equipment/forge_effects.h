// The flourishes with which the smithy answers a success. Each removes itself.
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/initial_values.h"
#include "engine/scene/tree.h"

namespace GSD {

inline Template kEFFECTAnimOBJ;  // the sparks of a successful enhancement
inline const bool kForgeEffectsKept = keep_initial_values(kEFFECTAnimOBJ);

}  // namespace GSD

// Loads the templates of the flourishes.
void load_forge_effects();

// Sparks at a place on the screen.
void show_enhancement_sparks(Vec2 place);

// The forge's flare, with its sound.
void show_forge_flare();

// The shower of feathers, with its sound.
void show_feathers();
