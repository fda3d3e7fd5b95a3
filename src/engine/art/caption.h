// A line of plain text as a picture, for tools that have no renderer.
#pragma once

#include <string>

#include "engine/art/image.h"

inline namespace engine {

Image caption_image(const std::string& text, int size, Color color);

}  // namespace engine
