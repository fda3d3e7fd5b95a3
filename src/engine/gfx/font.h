// The game's typeface, with a second one for the characters that it lacks: measuring, wrapping and drawing text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/art/image.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"

inline namespace engine {

inline constexpr float kLineHeight = 1.3f;  // times the size
inline constexpr float kSmallestReadableSize = 18;

enum class Align { kStart, kCentre, kEnd };

// Text broken into lines at one size.
struct TextBlock {
  std::vector<std::u32string> lines;
  float size = 0;
  Vec2 extent;
  bool fits = true;
};

// Breaks at blanks, between ideographs, and inside a word only when it is longer than a line.
TextBlock wrap_text(std::string_view text, float size, float width);

// At the largest size, up to `size`, at which the text fits the box with no word broken.
TextBlock fit_text(std::string_view text, float size, Vec2 box);

bool font_has(char32_t character);

// Opens the font library and the first face now rather than with the first text, as a launch does while it waits for
// the display. Throws std::runtime_error if either cannot be opened.
void open_fonts();

struct TextInk {
  Color color;
  Color outline{0, 0, 0, 0};
  bool shadow = false;
};

// How many glyphs have been rasterised so far, each at one size.
size_t glyphs_rasterised();

// The block, centred in a picture that leaves room for the outline, at `zoom` pixels a unit.
Image draw_text(const TextBlock& block, Align align, const TextInk& ink, float zoom);

}  // namespace engine
