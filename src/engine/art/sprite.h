// A picture that can be drawn at any size: a shape of the icon set in a palette, or an entry of the art catalogue
// (assets/art/*.xml). A Sprite is a cheap handle; nothing is rasterised until it is first drawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

inline namespace engine {

// Pixels row by row from the top, with straight (not premultiplied) alpha.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;
};

struct Artwork;

class Sprite {
 public:
  // The empty sprite draws nothing.
  Sprite() = default;

  // The catalogue's entry, such as "item/0001". Throws std::runtime_error naming an unknown id.
  static Sprite named(std::string_view id);
  static bool exists(std::string_view id);

  // A shape that some file in assets/ names. Throws std::runtime_error naming an unknown shape or palette.
  static Sprite shape(std::string_view shape, std::string_view palette);

  // Width divided by height.
  float aspect() const;

  // The picture stretched to this many pixels.
  Image rasterise(int width, int height) const;

  // Equal for equal sprites, for the life of the program.
  const Artwork* artwork() const { return artwork_; }

  explicit operator bool() const { return artwork_ != nullptr; }
  bool operator==(const Sprite&) const = default;

 private:
  explicit Sprite(const Artwork* artwork) : artwork_(artwork) {}

  const Artwork* artwork_ = nullptr;
};

}  // namespace engine
