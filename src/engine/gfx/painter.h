// Draws the scene as it stands.
#pragma once

#include "engine/gfx/canvas.h"

inline namespace engine {

// Asks for another frame to be drawn if anything in this one is still moving.
void paint_scene(Canvas& canvas);

}  // namespace engine
