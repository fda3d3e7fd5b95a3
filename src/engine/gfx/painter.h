// Draws the scene as it stands.
#pragma once

#include "engine/gfx/canvas.h"

inline namespace engine {

// Asks for another frame to be drawn if anything in this one is still moving. Says whether anything on the canvas
// changed.
bool paint_scene(Canvas& canvas);

// Every picture that painting the scene at this zoom would make, large ones too: to be made before there is a canvas.
std::vector<PictureOrder> pictures_of_scene(float zoom);

}  // namespace engine
