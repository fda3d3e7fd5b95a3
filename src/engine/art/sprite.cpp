/*
 * Makes handles that each hold one pointer to an Artwork, owned by the catalogue or by the list in
 * from_image. Sprites compare by that pointer, so an Artwork must never move. A null pointer is
 * the empty sprite, with aspect 1 and transparent pixels.
 */
#include "engine/art/sprite.h"

#include <algorithm>
#include <deque>

#include "engine/art/catalogue.h"

inline namespace engine {

Sprite Sprite::named(std::string_view id) { return Sprite(&Catalogue::shipped().artwork(id)); }

bool Sprite::exists(std::string_view id) { return Catalogue::shipped().entry(id) != nullptr; }

Sprite Sprite::shape(std::string_view shape, std::string_view palette) {
  return Sprite(&Catalogue::shipped().artwork(shape, palette));
}

Sprite Sprite::from_image(Image image) {
  // A deque leaves its elements in place when it grows at the end, so pointers in earlier sprites
  // stay valid.
  static std::deque<Artwork> kept;
  if (image.pixels.empty()) return {};
  const auto found = std::ranges::find(kept, image, &Artwork::bitmap);
  if (found != kept.end()) return Sprite(&*found);
  return Sprite(&kept.emplace_back(std::move(image)));
}

float Sprite::aspect() const { return artwork_ ? artwork_->width / artwork_->height : 1; }

Image Sprite::rasterise(int width, int height) const {
  if (width <= 0 || height <= 0) return {};
  return artwork_ ? artwork_->rasterise(width, height) : filled_image(width, height, {0, 0, 0, 0});
}

}  // namespace engine
