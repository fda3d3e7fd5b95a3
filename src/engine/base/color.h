// A colour with four 8-bit channels, and its text form.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

inline namespace engine {

struct Color {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  // From channels between 0 and 1.
  static Color from_floats(float r, float g, float b, float a = 1);

  // Reads "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> parse(std::string_view text);

  bool operator==(const Color&) const = default;
};

// `from` at share 0, `to` at share 1. Inline, since a text's outline mixes a pair for many of its pixels.
inline Color mix(Color from, Color to, float share) {
  const auto blend = [share](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a + (b - a) * share + 0.5f); };
  return {blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b), blend(from.a, to.a)};
}

// Channel by channel, as a tint darkens a picture.
Color multiply(Color a, Color b);

}  // namespace engine
