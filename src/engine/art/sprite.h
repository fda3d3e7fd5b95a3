// A picture that can be drawn at any size: a shape of the icon set in a palette, or an entry of the art catalogue
// (assets/art/*.xml). A Sprite is a cheap handle; nothing is rasterised until it is first drawn.
#pragma once

#include <string_view>

#include "engine/art/image.h"

inline namespace engine {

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

  // A downloaded picture. It is kept for the life of the program; equal pictures are kept once.
  static Sprite from_image(Image image);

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
