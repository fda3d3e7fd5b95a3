#include "engine/art/drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <random>

#include "engine/art/catalogue.h"

inline namespace engine {
namespace {

// A number of the drawing rounded to six decimals, as fmt's "{:f}" rounds a float (both take the exact digits, rounded
// half to even), but much the quicker, as a window with many pictures writes many thousands. Trailing zeros are left
// out: the SVG loader reads the same number from "1.5" as from "1.500000", and reads it sooner.
struct Fixed {
  float value;
};

void append(std::string& text, Fixed number) {
  // Exact, since a float has 24 bits and a million needs 14 more beside a power of two.
  const double millionths = static_cast<double>(number.value) * 1e6;
  char digits[64];  // enough for the largest float
  if (!(std::abs(millionths) < 9e18)) {
    const double value = number.value;
    std::string_view written(digits, std::to_chars(digits, std::end(digits), value, std::chars_format::fixed, 6).ptr);
    written = written.substr(0, written.find_last_not_of('0') + 1);
    if (written.ends_with('.')) written.remove_suffix(1);
    text.append(written);
    return;
  }
  const auto whole = static_cast<int64_t>(std::nearbyint(millionths));
  uint64_t left = whole < 0 ? -static_cast<uint64_t>(whole) : static_cast<uint64_t>(whole);
  char* const end = std::end(digits);
  char* at = end;
  int places = 6;
  for (; places > 0 && left % 10 == 0; --places) left /= 10;
  for (int place = 0; place < places; ++place, left /= 10) *--at = static_cast<char>('0' + left % 10);
  if (places > 0) *--at = '.';
  do {
    *--at = static_cast<char>('0' + left % 10);
  } while ((left /= 10) > 0);
  if (std::signbit(number.value)) *--at = '-';
  text.append(at, end);
}

}  // namespace
}  // namespace engine

template <>
struct fmt::formatter<engine::Fixed> {
  constexpr auto parse(format_parse_context& context) { return context.begin(); }

  template <class Context>
  auto format(engine::Fixed number, Context& context) const {
    std::string digits;
    engine::append(digits, number);
    return std::copy(digits.begin(), digits.end(), context.out());
  }
};

inline namespace engine {
namespace {

constexpr std::string_view kOutlineColor = "#14101c";
constexpr float kShapeSide = 512;
constexpr float kShapeOutline = 34;
constexpr float kShapeCanvas = kShapeSide + kShapeOutline + 2;  // Room for the outline and its soft edge.
constexpr float kIconSide = 100;                                // An <icon> at scale 1.
constexpr int kMaxDepth = 16;

using Names = std::initializer_list<std::string_view>;
const Names kLayerAttributes = {"palette", "alpha", "outline", "at", "grid", "scatter", "scale", "rotate", "flip"};

void allow_only(const XmlElement& element, Names own, Names shared = {}) {
  for (const auto& [name, value] : element.attributes) {
    if (std::ranges::count(own, name) + std::ranges::count(shared, name) == 0) {
      element.fail(fmt::format("unknown attribute '{}' of <{}>", name, element.tag));
    }
  }
}

const std::string& required(const XmlElement& element, std::string_view attribute) {
  const std::string* value = element.find(attribute);
  if (!value) element.fail(fmt::format("'{}' is missing", attribute));
  return *value;
}

// Between `least` and `most` numbers, separated by spaces.
std::vector<float> parse_numbers(const XmlElement& element, std::string_view text, size_t least, size_t most) {
  std::vector<float> values;
  for (size_t at = 0; (at = text.find_first_not_of(' ', at)) != text.npos;) {
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), values.emplace_back());
    if (error != std::errc()) element.fail(fmt::format("'{}' is not a list of numbers", text));
    at = end - text.data();
  }
  if (values.size() < least || values.size() > most) element.fail(fmt::format("wrong count of numbers in '{}'", text));
  return values;
}

std::vector<float> numbers(const XmlElement& element, std::string_view attribute, size_t count) {
  return parse_numbers(element, required(element, attribute), count, count);
}

float number(const XmlElement& element, std::string_view attribute, float fallback) {
  return element.find(attribute) ? numbers(element, attribute, 1)[0] : fallback;
}

bool flipped(const XmlElement& element) {
  const std::string* flip = element.find("flip");
  if (flip && *flip != "true" && *flip != "false") element.fail("'flip' is true or false");
  return flip && *flip == "true";
}

// Where one copy of a layer goes. A negative scale mirrors it.
struct Place {
  float x = 0, y = 0, scale = 1;
};

std::vector<Place> listed_places(const XmlElement& layer, std::string_view text) {
  std::vector<Place> places;
  for (size_t start = 0, end; start <= text.size(); start = end + 1) {
    end = std::min(text.find(',', start), text.size());
    const std::vector<float> values = parse_numbers(layer, text.substr(start, end - start), 2, 3);
    places.push_back({values[0], values[1], values.size() == 3 ? values[2] : 1});
  }
  return places;
}

std::vector<Place> grid_places(const XmlElement& layer) {
  const std::vector<float> grid = numbers(layer, "grid", 6);
  const float x = grid[0], y = grid[1], columns = grid[2], rows = grid[3], step_x = grid[4], step_y = grid[5];
  std::vector<Place> places;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) places.push_back({x + column * step_x, y + row * step_y});
  }
  return places;
}

// Seeded by its own numbers, so a picture is the same on every run and leaves the game's random source alone.
std::vector<Place> scattered_places(const XmlElement& layer) {
  const std::vector<float> area = numbers(layer, "scatter", 5);
  const float x = area[0], y = area[1], width = area[2], height = area[3], count = area[4];
  const std::string& text = required(layer, "scatter");
  // Many pictures share a part, and seeding the source takes longer than all else here.
  thread_local std::map<std::string, std::vector<Place>, std::less<>> made;
  if (const auto found = made.find(text); found != made.end()) return found->second;
  std::seed_seq seed(text.begin(), text.end());
  std::mt19937 source(seed);
  const auto share = [&] { return static_cast<float>(source() % 1000) / 1000; };
  std::vector<Place> places;
  // One copy to each column of the area keeps them from bunching.
  for (int i = 0; i < count; ++i) {
    places.push_back({x + width * (i + share()) / count, y + height * share(), 0.5f + share() / 2});
  }
  std::ranges::stable_sort(places, {}, &Place::y);
  return made.emplace(text, std::move(places)).first->second;
}

std::vector<Place> places_of(const XmlElement& layer) {
  if (const std::string* at = layer.find("at")) return listed_places(layer, *at);
  if (layer.find("grid")) return grid_places(layer);
  if (layer.find("scatter")) return scattered_places(layer);
  return {Place{}};
}

std::string gradient_stops(const Palette& palette) {
  std::string stops;
  for (size_t i = 0; i < palette.size(); ++i) {
    const Color color = palette[i];
    stops +=
        fmt::format(R"(<stop offset="{}" stop-color="#{:02x}{:02x}{:02x}" stop-opacity="{}"/>)",
                    Fixed{i / std::max(palette.size() - 1.f, 1.f)}, color.r, color.g, color.b, Fixed{color.a / 255.f});
  }
  return stops;
}

// Ellipses and rounded rectangles are written as the very curves that the SVG loader would make of them, but left
// open: the loader closes a shape with a line back to its start, here a line of no length, which it splits as finely
// as it can, at a cost of many whole shapes. A fill closes itself, and an outline whose ends meet is joined there all
// the same, so the pixels do not change.
constexpr float kQuarterHandle = 0.5522847493f;  // of a cubic curve that follows a quarter circle, as the loader has it

// Written so that the loader reads back the very same float.
void append_exact(std::string& text, float number) {
  char digits[32];
  text.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
}

std::string open_path(std::initializer_list<std::pair<char, std::initializer_list<float>>> commands) {
  std::string d = R"(path d=")";
  for (const auto& [command, numbers] : commands) {
    d += command;
    for (const float number : numbers) {
      append_exact(d, number);
      d += ' ';
    }
  }
  d.back() = '"';
  return d;
}

std::string ellipse_path(float rx, float ry) {
  const float kx = rx * kQuarterHandle, ky = ry * kQuarterHandle;
  return open_path({{'M', {rx, 0}},
                    {'C', {rx, ky, kx, ry, 0, ry}},
                    {'C', {-kx, ry, -rx, ky, -rx, 0}},
                    {'C', {-rx, -ky, -kx, -ry, 0, -ry}},
                    {'C', {kx, -ry, rx, -ky, rx, 0}}});
}

// `box` is x, y, width and height; width, height and `radius` are positive.
std::string rounded_rect_path(const std::vector<float>& box, float radius) {
  const float x = box[0], y = box[1], w = box[2], h = box[3];
  const float rx = std::min(radius, w / 2), ry = std::min(radius, h / 2);
  const float hx = rx * (1 - kQuarterHandle), hy = ry * (1 - kQuarterHandle);
  return open_path({{'M', {x + rx, y}},
                    {'L', {x + w - rx, y}},
                    {'C', {x + w - hx, y, x + w, y + hy, x + w, y + ry}},
                    {'L', {x + w, y + h - ry}},
                    {'C', {x + w, y + h - hy, x + w - hx, y + h, x + w - rx, y + h}},
                    {'L', {x + rx, y + h}},
                    {'C', {x + hx, y + h, x, y + h - hy, x, y + h - ry}},
                    {'L', {x, y + ry}},
                    {'C', {x, y + hy, x + hx, y, x + rx, y}}});
}

// What a layer hands down to the layers inside it.
struct Style {
  Palette palette = {Color{}};
  float alpha = 1;
  std::optional<float> outline;
  int depth = 0;
};

class Painter {
 public:
  explicit Painter(const Catalogue& catalogue) : catalogue_(catalogue) {}

  std::string single_shape(const XmlElement& entry) {
    allow_only(entry, {"id", "shape", "palette", "flip"});
    if (!entry.children.empty()) entry.fail("an entry is a shape or has layers, not both");
    required(entry, "palette");
    const std::string body =
        fmt::format(R"svg(<g transform="translate({0} {0}) scale({1} 1) translate({2} {2})">{3}</g>)svg",
                    kShapeCanvas / 2, flipped(entry) ? -1 : 1, -kShapeSide / 2, shape(entry, styled(entry, {})));
    return gradients_ + body;
  }

  std::string layered(const XmlElement& entry) {
    allow_only(entry, {"id", "size"});
    const std::string body = layers(entry, {});
    return gradients_ + body;
  }

 private:
  Style styled(const XmlElement& layer, Style style) const {
    if (const std::string* text = layer.find("palette")) {
      const std::optional<Palette> palette = catalogue_.palette(*text);
      if (!palette) layer.fail(fmt::format("unknown palette '{}'", *text));
      style.palette = *palette;
    }
    if (layer.find("outline")) style.outline = number(layer, "outline", 0);
    style.alpha *= number(layer, "alpha", 1);
    if (++style.depth > kMaxDepth) layer.fail("a part uses itself");
    return style;
  }

  std::string layers(const XmlElement& parent, const Style& style) {
    std::string svg;
    for (const XmlElement& layer : parent.children) {
      const std::string figure = content(layer, styled(layer, style));
      const float scale = number(layer, "scale", 1), angle = number(layer, "rotate", 0);
      const float mirror = flipped(layer) ? -1 : 1;
      for (const Place& place : places_of(layer)) {
        // Written out by hand, as this is where most of a large drawing is written.
        svg += R"svg(<g transform="translate()svg";
        append(svg, Fixed{place.x});
        svg += ' ';
        append(svg, Fixed{place.y});
        svg += ") scale(";
        append(svg, Fixed{place.scale * scale * mirror});
        svg += ' ';
        append(svg, Fixed{std::abs(place.scale) * scale});
        svg += ") rotate(";
        append(svg, Fixed{angle});
        svg += R"svg()">)svg";
        svg += figure;
        svg += "</g>";
      }
    }
    return svg;
  }

  std::string content(const XmlElement& layer, const Style& style) {
    if (layer.tag == "group") {
      allow_only(layer, {}, kLayerAttributes);
      return layers(layer, style);
    }
    if (!layer.children.empty()) layer.fail(fmt::format("<{}> cannot hold layers", layer.tag));
    if (layer.tag == "use") return use(layer, style);
    if (layer.tag == "icon") return icon(layer, style);
    if (layer.tag == "rect") return rect(layer, style);
    if (layer.tag == "ellipse") return ellipse(layer, style);
    if (layer.tag == "glow") return glow(layer, style);
    if (layer.tag == "path") return path(layer, style);
    layer.fail(fmt::format("unknown tag <{}>", layer.tag));
  }

  std::string use(const XmlElement& layer, const Style& style) {
    allow_only(layer, {"part"}, kLayerAttributes);
    const std::string& id = required(layer, "part");
    const XmlElement* part = catalogue_.part(id);
    if (!part) layer.fail(fmt::format("unknown part '{}'", id));
    allow_only(*part, {"id"});
    return layers(*part, style);
  }

  // Stands on its place, as a prop does.
  std::string icon(const XmlElement& layer, const Style& style) {
    allow_only(layer, {"shape"}, kLayerAttributes);
    return fmt::format(R"svg(<g transform="scale({}) translate({} {})">{}</g>)svg", Fixed{kIconSide / kShapeSide},
                       -kShapeSide / 2, -kShapeSide, shape(layer, style, kShapeSide / kIconSide));
  }

  std::string shape(const XmlElement& layer, Style style, float outline_scale = 1) {
    const std::string& name = required(layer, "shape");
    const std::string data = shape_path(name);
    if (data.empty()) layer.fail(fmt::format("unknown shape '{}'", name));
    style.outline = style.outline ? *style.outline * outline_scale : kShapeOutline;
    return filled(fmt::format(R"(path d="{}")", data), style);
  }

  std::string rect(const XmlElement& layer, const Style& style) {
    allow_only(layer, {"box", "radius"}, kLayerAttributes);
    const std::vector<float> box = numbers(layer, "box", 4);
    const float radius = number(layer, "radius", 0);
    if (radius > 0 && box[2] > 0 && box[3] > 0) return filled(rounded_rect_path(box, radius), style);
    return filled(
        fmt::format(R"(rect x="{}" y="{}" width="{}" height="{}" rx="{}")", box[0], box[1], box[2], box[3], radius),
        style);
  }

  std::string ellipse(const XmlElement& layer, const Style& style) {
    allow_only(layer, {"radii"}, kLayerAttributes);
    const std::vector<float> radii = numbers(layer, "radii", 2);
    if (radii[0] > 0 && radii[1] > 0) return filled(ellipse_path(radii[0], radii[1]), style);
    return filled(fmt::format(R"(ellipse rx="{}" ry="{}")", radii[0], radii[1]), style);
  }

  // The palette runs from the centre outwards and then fades away.
  std::string glow(const XmlElement& layer, Style style) {
    allow_only(layer, {"radii"}, kLayerAttributes);
    const std::vector<float> radii = numbers(layer, "radii", 2);
    Color rim = style.palette.back();
    rim.a /= 3;
    style.palette.push_back(rim);
    rim.a = 0;
    style.palette.push_back(rim);
    const std::string paint =
        gradient("radialGradient", R"(gradientUnits="userSpaceOnUse" cx="0" cy="0" r="100")", style.palette);
    return fmt::format(R"svg(<{} transform="scale({} {})" fill="{}" opacity="{}"/>)svg", ellipse_path(100, 100),
                       Fixed{radii[0] / 100}, Fixed{radii[1] / 100}, paint, Fixed{style.alpha});
  }

  std::string path(const XmlElement& layer, const Style& style) {
    allow_only(layer, {"d", "line"}, kLayerAttributes);
    const std::string figure = fmt::format(R"(path d="{}")", required(layer, "d"));
    if (!layer.find("line")) return filled(figure, style);
    const float width = number(layer, "line", 0), outline = style.outline.value_or(0);
    const Color color = style.palette.front();
    return (outline > 0 ? stroked(figure, kOutlineColor, width + outline, style.alpha) : "") +
           stroked(figure, hex(color), width, style.alpha * color.a / 255);
  }

  static std::string hex(Color color) { return fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b); }

  static std::string stroked(std::string_view figure, std::string_view color, float width, float alpha) {
    return fmt::format(
        R"(<{} fill="none" stroke="{}" stroke-width="{}" stroke-linejoin="round" stroke-linecap="round" opacity="{}"/>)",
        figure, color, Fixed{width}, Fixed{alpha});
  }

  // The outline goes underneath, so that only its outer half shows.
  std::string filled(std::string_view figure, const Style& style) {
    const float outline = style.outline.value_or(0);
    const bool flat = style.palette.size() == 1;
    const std::string paint = flat ? hex(style.palette[0])
                                   : gradient("linearGradient", R"(x1="0%" y1="0%" x2="0%" y2="100%")", style.palette);
    return (outline > 0 ? stroked(figure, kOutlineColor, outline, style.alpha) : "") +
           fmt::format(R"(<{} fill="{}" opacity="{}"/>)", figure, paint,
                       Fixed{style.alpha * (flat ? style.palette[0].a / 255.f : 1)});
  }

  std::string gradient(std::string_view tag, std::string_view geometry, const Palette& palette) {
    gradients_ +=
        fmt::format(R"(<{0} id="g{1}" {2}>{3}</{0}>)", tag, ++gradient_count_, geometry, gradient_stops(palette));
    return fmt::format("url(#g{})", gradient_count_);
  }

  const Catalogue& catalogue_;
  std::string gradients_;  // The SVG loader must meet a gradient before the figure that uses it.
  int gradient_count_ = 0;
};

}  // namespace

std::pair<float, float> entry_size(const XmlElement& entry) {
  if (!entry.find("size")) return {kShapeCanvas, kShapeCanvas};
  const std::vector<float> size = numbers(entry, "size", 2);
  if (size[0] <= 0 || size[1] <= 0) entry.fail("'size' must be positive");
  return {size[0], size[1]};
}

std::string draw_entry(const XmlElement& entry, const Catalogue& catalogue) {
  Painter painter(catalogue);
  return entry.find("size") ? painter.layered(entry) : painter.single_shape(entry);
}

}  // namespace engine
