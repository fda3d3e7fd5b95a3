// What stands behind a Sprite: a drawing in SVG, or a bitmap.
#pragma once

#include <string>

#include "engine/art/image.h"

inline namespace engine {

struct Artwork {
  float width = 1;  // The canvas, in the drawing's own units.
  float height = 1;
  std::string svg;  // The elements of the drawing, without a root.
  Image bitmap;     // Used instead, if it has pixels.

  Image rasterise(int pixel_width, int pixel_height) const;

 private:
  Image rasterise_band(int pixel_width, int pixel_height, int top, int rows) const;
};

}  // namespace engine
