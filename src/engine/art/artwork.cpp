#include "engine/art/artwork.h"

#include <fmt/format.h>

#include <algorithm>
#include <future>
#include <span>
#include <thread>
#include <vector>

#include "engine/art/drawing_rows.h"

inline namespace engine {
namespace {

// A picture as large as the title takes some 50 ms on one core, which the player would wait for at launch.
// Larger ones are drawn in bands side by side; smaller ones are not worth a thread. Each band reads only the shapes
// that reach it, and the bands are cut where they take about as long, so that eight bring the title to some 5 ms.
constexpr int kPixelsPerBand = 256 * 256;
constexpr int kMostBands = 8;

int band_count(int width, int height) {
  const int wanted = static_cast<int>(int64_t{width} * height / kPixelsPerBand);
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return std::clamp(std::min(wanted, cores), 1, std::min(kMostBands, height));
}

}  // namespace

Artwork::Artwork(float width, float height, std::function<std::string()> draw, bool layered)
    : width(width), height(height), layered(layered), draw_(std::move(draw)) {}

Artwork::Artwork(Image image)
    : width(static_cast<float>(image.width)), height(static_cast<float>(image.height)), bitmap(std::move(image)) {}

std::string Artwork::svg() const { return draw_ ? draw_() : std::string(); }

// Rows `top` to `top + rows` of the whole picture.
std::string Artwork::band(std::string_view drawing, int pixel_width, int pixel_height, int top, int rows) const {
  return fmt::format(
      R"svg(<svg width="{0}" height="{5}" viewBox="0 {6} {0} {5}"><g transform="scale({2:f} {3:f})">{4}</g></svg>)svg",
      pixel_width, pixel_height, pixel_width / width, pixel_height / height, drawing, rows, top);
}

Image Artwork::rasterise(int pixel_width, int pixel_height) const {
  if (!bitmap.pixels.empty()) return stretch(bitmap, pixel_width, pixel_height);
  const std::string drawing = svg();  // once, for all the bands
  const int bands = band_count(pixel_width, pixel_height);
  if (bands == 1) return render_svg(band(drawing, pixel_width, pixel_height, 0, pixel_height));

  const DrawingRows shapes(drawing);
  const std::vector<int> cuts =
      shapes.even_cuts(bands, pixel_width, pixel_height, pixel_width / width, pixel_height / height);
  // Each band is drawn straight into its rows of the whole, so that no band is held twice beside the whole.
  Image whole{pixel_width, pixel_height, std::vector<Color>(static_cast<size_t>(pixel_width) * pixel_height)};
  std::vector<std::future<void>> drawn;  // after `whole`, so that its bands are finished before it goes
  for (int index = 0; index < bands; ++index) {
    const int top = cuts[index], bottom = cuts[index + 1];
    const std::span rows(whole.pixels.data() + static_cast<size_t>(top) * pixel_width,
                         static_cast<size_t>(bottom - top) * pixel_width);
    drawn.push_back(std::async(std::launch::async, [=, this, &shapes] {
      // With the shapes that come within a pixel or two of its rows; the loader would go over every row for the rest.
      const float units = height / static_cast<float>(pixel_height);
      const std::string reaching =
          shapes.within(static_cast<float>(top - 2) * units, static_cast<float>(bottom + 2) * units);
      render_svg(band(reaching, pixel_width, pixel_height, top, bottom - top), rows);
    }));
  }
  for (std::future<void>& each : drawn) each.get();
  return whole;
}

}  // namespace engine
