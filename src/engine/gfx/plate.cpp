#include "engine/gfx/plate.h"

#include <algorithm>
#include <cmath>

inline namespace engine {
namespace {

// How far the point lies inside a rounded rectangle that starts at (0, 0). Measured from the nearest edges, so that
// the ends of a row come out the same, to the last bit, whatever the plate's width.
float depth(float x, float y, float width, float height, float radius) {
  const float dx = radius - std::min(x, width - x);
  const float dy = radius - std::min(y, height - y);
  return radius - (dx > 0 && dy > 0 ? std::sqrt(dx * dx + dy * dy) : std::max(dx, dy));
}

float coverage(float inside) { return std::clamp(inside + 0.5f, 0.f, 1.f); }

float radius_of(const Plate& plate, int width, int height, float zoom) {
  return std::min({plate.radius * zoom, width / 2.f, height / 2.f});
}

}  // namespace

int plate_ends(const Plate& plate, int width, int height, float zoom) {
  // Square corners and no edge: even the outermost pixels are wholly covered.
  if (plate.radius <= 0 && plate.border_width <= 0 && plate.lip <= 0) return 0;
  const float radius = radius_of(plate, width, height, zoom), border = plate.border_width * zoom;
  return std::min(static_cast<int>(std::max(radius, border)) + 2, (width + 1) / 2);
}

Image draw_plate(const Plate& plate, int width, int height, float zoom) {
  const float radius = radius_of(plate, width, height, zoom);
  const float border = plate.border_width * zoom;
  const float lip = plate.lip * zoom;
  const int rim = plate_ends(plate, width, height, zoom);

  Image image{width, height, std::vector<Color>(static_cast<size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    const Color face = mix(plate.top, plate.bottom, (y + 0.5f) / height);
    const auto pixel_at = [&](int x) {
      const float inside = depth(x + 0.5f, y + 0.5f, width, height, radius);
      Color pixel = face.a == 0 ? Color{plate.border.r, plate.border.g, plate.border.b, 0} : face;
      if (lip > 0 && y > height / 2) {
        const float on_face = coverage(depth(x + 0.5f, y + 0.5f + lip, width, height, radius) - border);
        pixel = mix(multiply(face, {150, 145, 160, 255}), pixel, on_face);
      }
      if (border > 0) pixel = mix(plate.border, pixel, coverage(inside - border));
      pixel.a = static_cast<uint8_t>(pixel.a * coverage(inside));
      return pixel;
    };
    // Between the corners a row is all one colour.
    Color* row = &image.pixels[static_cast<size_t>(y) * width];
    std::fill(row, row + width, pixel_at(width / 2));
    for (int x = 0; x < rim; ++x) row[x] = row[width - 1 - x] = pixel_at(x);
  }
  return image;
}

}  // namespace engine
