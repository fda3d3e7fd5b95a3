// What stands behind a Sprite: a drawing in SVG, or a bitmap.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/art/image.h"

inline namespace engine {

struct Artwork {
  // A drawing that `draw` writes whenever it is needed, which may be on any thread.
  Artwork(float width, float height, std::function<std::string()> draw, bool layered);
  explicit Artwork(Image bitmap);

  float width = 1;  // The canvas, in the drawing's own units.
  float height = 1;
  bool layered = false;  // a pile of layers, which takes longer to draw than a single shape
  Image bitmap;          // Used instead, if it has pixels.

  // The elements of the drawing, without a root, written afresh each time: a picture is made seldom, and the drawings
  // of all that were ever made would take a megabyte. Throws what `draw` throws.
  std::string svg() const;

  Image rasterise(int pixel_width, int pixel_height) const;

 private:
  // The document that draws those rows of the picture at that size.
  std::string band(std::string_view drawing, int pixel_width, int pixel_height, int top, int rows) const;

  std::function<std::string()> draw_;
};

}  // namespace engine
