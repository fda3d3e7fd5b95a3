#include "engine/art/drawing_rows.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <tuple>

inline namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// x' = a x + c y + e, y' = b x + d y + f, as SVG writes a transform.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  Affine then(const Affine& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,     a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
  }
  float x_of(float x, float y) const { return a * x + c * y + e; }
  float y_of(float x, float y) const { return b * x + d * y + f; }
};

struct Bounds {
  float left = kInfinity, top = kInfinity, right = -kInfinity, bottom = -kInfinity;

  void add(float x, float y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  bool empty() const { return left > right; }
};

// Numbers and letters of a path or a transform, as SVG separates them.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  void skip() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == ',' || text_[at_] == '\n' || text_[at_] == '\t' || text_[at_] == '\r'))
      ++at_;
  }
  bool done() {
    skip();
    return at_ >= text_.size();
  }
  bool letter_next() {
    skip();
    if (at_ >= text_.size()) return false;
    const char next = text_[at_];
    return std::isalpha(static_cast<unsigned char>(next)) && next != 'e' && next != 'E';
  }
  char letter() { return text_[at_++]; }

  std::optional<float> number() {
    skip();
    const char* first = text_.data() + at_;
    const char* last = text_.data() + text_.size();
    if (first != last && *first == '+') ++first;
    float value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    at_ = static_cast<size_t>(end - text_.data());
    return value;
  }
  // An arc's flag. SVG lets one stand right against what follows ("a5 5 0 01 10 0"), which the loader reads as one
  // number; such a path is left to be drawn in every band.
  std::optional<float> flag() {
    skip();
    if (at_ >= text_.size() || (text_[at_] != '0' && text_[at_] != '1')) return std::nullopt;
    const float value = static_cast<float>(text_[at_++] - '0');
    if (at_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[at_])) || text_[at_] == '.'))
      return std::nullopt;
    return value;
  }
  // A word up to an opening bracket, as in "translate(".
  std::string_view word() {
    skip();
    const size_t start = at_;
    while (at_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[at_]))) ++at_;
    return text_.substr(start, at_ - start);
  }
  bool take(char wanted) {
    skip();
    if (at_ >= text_.size() || text_[at_] != wanted) return false;
    ++at_;
    return true;
  }

 private:
  std::string_view text_;
  size_t at_ = 0;
};

// Every point that the path may reach lies within these: a curve within its control points, an arc within twice its
// larger radius (as SVG enlarges radii too small for their ends) of its ends. Nothing for what cannot be read.
std::optional<Bounds> path_bounds(std::string_view data) {
  Reader read(data);
  Bounds bounds;
  float x = 0, y = 0, start_x = 0, start_y = 0;
  float control_x = 0, control_y = 0;  // the last curve's last control point, for S and T
  char command = 0, last = 0;
  while (!read.done()) {
    if (read.letter_next()) {
      command = read.letter();
    } else if (command == 0 || command == 'Z' || command == 'z') {
      return std::nullopt;  // numbers with no command, or after a close, which takes none
    }
    const bool relative = std::islower(static_cast<unsigned char>(command));
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
    const float base_x = relative ? x : 0, base_y = relative ? y : 0;
    std::array<float, 7> values{};
    const auto take = [&](size_t count) {
      for (size_t i = 0; i < count; ++i) {
        const std::optional<float> value = (upper == 'A' && (i == 3 || i == 4)) ? read.flag() : read.number();
        if (!value) return false;
        values[i] = *value;
      }
      return true;
    };
    const auto reflected = [&](bool cubic) {
      const bool follows = cubic ? (last == 'C' || last == 'S') : (last == 'Q' || last == 'T');
      return follows ? std::pair{2 * x - control_x, 2 * y - control_y} : std::pair{x, y};
    };
    if (upper != 'M') bounds.add(x, y);
    switch (upper) {
      case 'Z': x = start_x, y = start_y; break;
      case 'M':
      case 'L':
      case 'T':
        if (!take(2)) return std::nullopt;
        if (upper == 'T') {
          std::tie(control_x, control_y) = reflected(false);
          bounds.add(control_x, control_y);
        }
        x = base_x + values[0], y = base_y + values[1];
        if (upper == 'M') start_x = x, start_y = y;
        break;
      case 'H':
        if (!take(1)) return std::nullopt;
        x = base_x + values[0];
        break;
      case 'V':
        if (!take(1)) return std::nullopt;
        y = base_y + values[0];
        break;
      case 'C':
      case 'S':
      case 'Q': {
        const size_t count = upper == 'C' ? 6 : 4;
        if (!take(count)) return std::nullopt;
        if (upper == 'S') {
          const auto [first_x, first_y] = reflected(true);
          bounds.add(first_x, first_y);
        }
        for (size_t i = 0; i + 2 < count; i += 2) bounds.add(base_x + values[i], base_y + values[i + 1]);
        control_x = base_x + values[count - 4], control_y = base_y + values[count - 3];
        x = base_x + values[count - 2], y = base_y + values[count - 1];
        break;
      }
      case 'A': {
        if (!take(7)) return std::nullopt;
        const float end_x = base_x + values[5], end_y = base_y + values[6];
        float rx = std::abs(values[0]), ry = std::abs(values[1]);
        const float turn = values[2] * std::numbers::pi_v<float> / 180;
        const float half_x = (x - end_x) / 2, half_y = (y - end_y) / 2;
        const float along = std::cos(turn) * half_x + std::sin(turn) * half_y;
        const float across = -std::sin(turn) * half_x + std::cos(turn) * half_y;
        float reach = 0;
        if (rx > 0 && ry > 0) {
          const float excess = along * along / (rx * rx) + across * across / (ry * ry);
          if (excess > 1) rx *= std::sqrt(excess), ry *= std::sqrt(excess);
          reach = 2 * std::max(rx, ry) * 1.01f;
        }
        for (const auto& [point_x, point_y] : {std::pair{x, y}, std::pair{end_x, end_y}}) {
          bounds.add(point_x - reach, point_y - reach);
          bounds.add(point_x + reach, point_y + reach);
        }
        x = end_x, y = end_y;
        break;
      }
      default: return std::nullopt;
    }
    bounds.add(x, y);
    last = upper;
    // After a move, more pairs are lines.
    if (upper == 'M') command = relative ? 'l' : 'L';
  }
  return bounds;
}

// Only what the catalogue writes: translate, scale and rotate about the origin.
std::optional<Affine> transform_of(std::string_view text) {
  Reader read(text);
  Affine result;
  while (!read.done()) {
    const std::string_view name = read.word();
    if (!read.take('(')) return std::nullopt;
    std::vector<float> values;
    while (!read.take(')')) {
      const std::optional<float> value = read.number();
      if (!value) return std::nullopt;
      values.push_back(*value);
    }
    Affine step;
    if (name == "translate" && (values.size() == 1 || values.size() == 2)) {
      step.e = values[0];
      step.f = values.size() == 2 ? values[1] : 0;
    } else if (name == "scale" && (values.size() == 1 || values.size() == 2)) {
      step.a = values[0];
      step.d = values.size() == 2 ? values[1] : values[0];
    } else if (name == "rotate" && values.size() == 1) {
      const float turn = values[0] * std::numbers::pi_v<float> / 180;
      step = {std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn), 0, 0};
    } else {
      return std::nullopt;
    }
    result = result.then(step);
  }
  return result;
}

// The value of an attribute in a tag's markup, if it has it.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    const size_t quote = at + name.size() + 1;
    if (tag[at - 1] != ' ' || quote >= tag.size() || tag[quote - 1] != '=' || tag[quote] != '"') continue;
    const size_t end = tag.find('"', quote + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return tag.substr(quote + 1, end - quote - 1);
  }
  return std::nullopt;
}

std::optional<float> number_attribute(std::string_view tag, std::string_view name, float fallback) {
  const std::optional<std::string_view> text = attribute(tag, name);
  if (!text) return fallback;
  return Reader(*text).number();
}

// What the shape may touch in its own units, its stroke included: twice the stroke's width covers a mitred corner.
std::optional<Bounds> shape_bounds(std::string_view tag, std::string_view name) {
  std::optional<Bounds> bounds;
  if (name == "path") {
    const std::optional<std::string_view> data = attribute(tag, "d");
    if (data) bounds = path_bounds(*data);
  } else if (name == "rect" || name == "ellipse") {
    const bool rect = name == "rect";
    const auto x = number_attribute(tag, rect ? "x" : "cx", 0), y = number_attribute(tag, rect ? "y" : "cy", 0);
    const auto w = number_attribute(tag, rect ? "width" : "rx", 0),
               h = number_attribute(tag, rect ? "height" : "ry", 0);
    if (x && y && w && h) {
      bounds.emplace();
      bounds->add(rect ? *x : *x - *w, rect ? *y : *y - *h);
      bounds->add(*x + *w, *y + *h);
    }
  }
  if (!bounds) return std::nullopt;
  const std::optional<std::string_view> stroke = attribute(tag, "stroke");
  if (stroke && *stroke != "none") {
    const std::optional<float> width = number_attribute(tag, "stroke-width", 1);
    if (!width) return std::nullopt;
    const float margin = 2 * std::abs(*width);
    bounds->add(bounds->left - margin, bounds->top - margin);
    bounds->add(bounds->right + margin, bounds->bottom + margin);
  }
  return bounds;
}

}  // namespace

DrawingRows::DrawingRows(std::string_view drawing) {
  std::vector<Affine> transforms{Affine{}};
  std::vector<size_t> groups;  // those open, as their pieces
  // A group reaches wherever what it holds does.
  const auto add = [&](Piece piece) {
    for (const size_t group : groups) {
      pieces_[group].top = std::min(pieces_[group].top, piece.top);
      pieces_[group].bottom = std::max(pieces_[group].bottom, piece.bottom);
    }
    pieces_.push_back(piece);
  };
  for (size_t at = 0; at < drawing.size();) {
    const size_t open = drawing.find('<', at);
    const size_t close = open == std::string_view::npos ? open : drawing.find('>', open);
    if (open != at || close == std::string_view::npos) {
      // Text between tags, or a tag without its end: kept as it is.
      const size_t end = close == std::string_view::npos ? drawing.size() : open;
      add({drawing.substr(at, end - at), -kInfinity, kInfinity});
      at = end;
      continue;
    }
    const std::string_view tag = drawing.substr(open, close + 1 - open);
    at = close + 1;
    const bool closing = tag.starts_with("</"), alone = tag.ends_with("/>");
    size_t name_end = 1 + closing;
    while (name_end < tag.size() && std::isalpha(static_cast<unsigned char>(tag[name_end]))) ++name_end;
    const std::string_view name = tag.substr(1 + closing, name_end - 1 - closing);
    std::optional<Affine> own = Affine{};
    if (const std::optional<std::string_view> text = attribute(tag, "transform"); text && !closing) {
      own = transform_of(*text);
    }
    if (name == "g" && !closing && !alone) {
      // Reaching nothing until something inside it does. A transform that cannot be read leaves everything inside
      // it in every band.
      groups.push_back(pieces_.size());
      pieces_.push_back({tag, kInfinity, -kInfinity});
      transforms.push_back(own ? transforms.back().then(*own) : Affine{0, 0, 0, 0, 0, kInfinity});
      continue;
    }
    if (name == "g" && closing && !groups.empty()) {
      pieces_[groups.back()].end = pieces_.size() + 1;
      groups.pop_back();
      transforms.pop_back();
      pieces_.push_back({tag, -kInfinity, kInfinity});
      continue;
    }
    Piece piece{tag, -kInfinity, kInfinity};
    piece.shape = alone && (name == "path" || name == "rect" || name == "ellipse");
    if (piece.shape && own && std::isfinite(transforms.back().f)) {
      if (const std::optional<Bounds> bounds = shape_bounds(tag, name); bounds && !bounds->empty()) {
        const Affine place = transforms.back().then(*own);
        Bounds placed;
        for (const float x : {bounds->left, bounds->right}) {
          for (const float y : {bounds->top, bounds->bottom}) placed.add(place.x_of(x, y), place.y_of(x, y));
        }
        piece = {tag, placed.top, placed.bottom, placed.left, placed.right, 0, true};
      }
    }
    add(piece);
  }
}

std::string DrawingRows::within(float top, float bottom) const {
  std::string markup;
  for (size_t index = 0; index < pieces_.size();) {
    const Piece& piece = pieces_[index];
    const bool reaches = piece.bottom >= top && piece.top <= bottom;
    // A group that reaches nothing here goes whole, with its end.
    if (!reaches && piece.end) {
      index = piece.end;
      continue;
    }
    if (reaches || !piece.shape) markup += piece.markup;
    ++index;
  }
  return markup;
}

std::vector<int> DrawingRows::even_cuts(int count, int pixel_width, int pixel_height, float x_scale,
                                        float y_scale) const {
  // What each row costs: the whole width for going over it at all, and the width of each shape across it, as a
  // difference from the row before.
  std::vector<double> change(static_cast<size_t>(pixel_height) + 1, 0);
  change[0] = pixel_width;
  for (const Piece& piece : pieces_) {
    if (!piece.shape) continue;
    const bool placed = std::isfinite(piece.top) && std::isfinite(piece.bottom);
    const auto row = [&](float y) { return std::clamp(static_cast<int>(std::floor(y * y_scale)), 0, pixel_height); };
    const auto column = [&](float x) { return std::clamp(x * x_scale, 0.f, static_cast<float>(pixel_width)); };
    const int first = placed ? row(piece.top) : 0,
              last = placed ? std::min(row(piece.bottom) + 1, pixel_height) : pixel_height;
    const double width = placed ? column(piece.right) - column(piece.left) + 1 : pixel_width;
    change[first] += width;
    change[last] -= width;
  }
  std::vector<double> before(static_cast<size_t>(pixel_height) + 1, 0);  // the cost of the rows above each
  double rate = 0;
  for (int y = 0; y < pixel_height; ++y) {
    rate += change[y];
    before[y + 1] = before[y] + rate;
  }
  std::vector<int> cuts{0};
  for (int band = 1; band < count; ++band) {
    const double wanted = before.back() * band / count;
    const int at = static_cast<int>(std::lower_bound(before.begin(), before.end(), wanted) - before.begin());
    cuts.push_back(std::clamp(at, cuts.back() + 1, pixel_height - (count - band)));
  }
  cuts.push_back(pixel_height);
  return cuts;
}

}  // namespace engine
