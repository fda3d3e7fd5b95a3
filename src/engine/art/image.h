// Pictures in memory, and their file formats.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

inline namespace engine {

// Pixels row by row from the top, with straight (not premultiplied) alpha.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;

  bool operator==(const Image&) const = default;
};

// Opens the library that draws and reads pictures now rather than with the first of them, as a launch does while it
// waits for the display. Throws std::runtime_error if it cannot be opened.
void open_image_library();

Image filled_image(int width, int height, Color color);

// Blends `picture` over an opaque `canvas`, with its top left corner at (x, y).
void paste(Image& canvas, const Image& picture, int x, int y);

Image stretch(const Image& image, int width, int height);

// Draws an SVG document at the size that it states.
Image render_svg(std::string_view document);
// The same into `pixels`, as many as fit, which saves holding a second copy of them.
void render_svg(std::string_view document, std::span<Color> pixels);

// A PNG or JPEG file from outside. Nothing if it is damaged, of another format, or wider or taller than `max_side`.
std::optional<Image> decode_image(std::string_view bytes, int max_side);

// Throws std::runtime_error if the file cannot be written.
void save_png(const Image& image, const std::filesystem::path& path);
void save_jpeg(const Image& image, const std::filesystem::path& path);

}  // namespace engine
