/*
 * Converts colours from floats and hexadecimal text, and multiplies them.
 */
#include "engine/base/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

inline namespace engine {

Color Color::from_floats(float r, float g, float b, float a) {
  const auto byte = [](float channel) {
    // Out-of-range channels are clamped first, as the cast would wrap them. 0.5 gives 127.5, which
    // rounds to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
  };
  return {byte(r), byte(g), byte(b), byte(a)};
}

std::optional<Color> Color::parse(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits get an opaque alpha appended, so both forms unpack alike: #102030 becomes
  // 0x102030ff.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  return Color{static_cast<uint8_t>(bits >> 24), static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 8),
               static_cast<uint8_t>(bits)};
}

Color multiply(Color a, Color b) {
  // 255 leaves the other channel as it is; fractions are dropped, so 128 times 128 gives 64.
  const auto times = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x * y / 255); };
  return {times(a.r, b.r), times(a.g, b.g), times(a.b, b.b), times(a.a, b.a)};
}

}  // namespace engine
