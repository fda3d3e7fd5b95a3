#include "engine/art/artwork.h"

#include <fmt/format.h>

inline namespace engine {

Image Artwork::rasterise(int pixel_width, int pixel_height) const {
  if (!bitmap.pixels.empty()) return stretch(bitmap, pixel_width, pixel_height);
  return render_svg(fmt::format(
      R"svg(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}"><g transform="scale({2:f} {3:f})">{4}</g></svg>)svg",
      pixel_width, pixel_height, pixel_width / width, pixel_height / height, svg));
}

}  // namespace engine
