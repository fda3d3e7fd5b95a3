// Points, rectangles and 2D transforms. The y axis points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

// Small float values that come back as new objects, so no method here changes its own operands.
// Rectangle tests build on one another: overlaps() asks intersection() for the common part and
// empty() whether anything is left of it. A Transform keeps the images of the two unit axes and an
// origin; apply() maps through them, unapply() reverses that by way of determinant(), and bounds()
// carries whole rectangles across.
inline namespace engine {

struct Vec2 {
  float x = 0, y = 0;

  Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  // Multiplies part by part, and is not a dot product.
  Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  bool operator==(const Vec2&) const = default;

  float length() const { return std::hypot(x, y); }
};

struct Rect {
  float left = 0, bottom = 0, right = 0, top = 0;

  static Rect around(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
  }

  float width() const { return right - left; }
  float height() const { return top - bottom; }
  Vec2 size() const { return {width(), height()}; }
  Vec2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
  bool empty() const { return right <= left || top <= bottom; }
  // The left and bottom edges belong to the rectangle, the right and top ones do not, so of two
  // rectangles that share an edge only one contains a point on it.
  bool contains(Vec2 point) const { return point.x >= left && point.x < right && point.y >= bottom && point.y < top; }
  bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
  bool contains(const Rect& other) const {
    // An empty rectangle lies within every other, wherever its edges are.
    return other.empty() || (other.left >= left && other.right <= right && other.bottom >= bottom && other.top <= top);
  }
  Rect inset(float by) const { return {left + by, bottom + by, right - by, top - by}; }
  // Rectangles that do not meet give crossed edges: spans 0 to 10 and 20 to 30 give left 20 and
  // right 10, a width of -10, which empty() reports.
  Rect intersection(const Rect& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
  }
  bool operator==(const Rect&) const = default;
};

// Maps a point p to origin + x_axis * p.x + y_axis * p.y.
struct Transform {
  Vec2 x_axis{1, 0}, y_axis{0, 1}, origin;

  // Scales, then turns anticlockwise, then moves.
  static Transform of(Vec2 position, Vec2 scale, float degrees = 0) {
    // Without a turn the axes stay exact, with no rounding from the sine and cosine.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 turned{std::cos(angle), std::sin(angle)};
    // The y axis is the x axis turned a further quarter. A scale of {2, 3} at 90 degrees gives,
    // but for rounding, the axes (0, 2) and (-3, 0).
    return {turned * scale.x, Vec2{-turned.y, turned.x} * scale.y, position};
  }

  Vec2 apply(Vec2 point) const { return origin + x_axis * point.x + y_axis * point.y; }
  // Negative when the transform mirrors: a scale of {-1, 1} gives -1.
  float determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }

  // The point that apply() maps to `point`; the origin when the transform is flat.
  Vec2 unapply(Vec2 point) const {
    const float area = determinant();
    if (area == 0) return {};
    const Vec2 offset = point - origin;
    // Cramer's rule. With axes (2, 0) and (0, 4) and an offset of (4, 8), the area is 8 and the
    // result (16, 16) / 8 = (2, 2).
    return Vec2{offset.x * y_axis.y - offset.y * y_axis.x, offset.y * x_axis.x - offset.x * x_axis.y} / area;
  }

  // The upright rectangle around the image of `rect`.
  Rect bounds(const Rect& rect) const {
    // Absolute values let both axes add to the extent whichever way they point. Turned by 90
    // degrees, a 4 by 2 rectangle gets bounds of 2 by 4.
    return Rect::around(apply(rect.centre()), {std::abs(x_axis.x) * rect.width() + std::abs(y_axis.x) * rect.height(),
                                               std::abs(x_axis.y) * rect.width() + std::abs(y_axis.y) * rect.height()});
  }

  // The right-hand transform acts first: (a * b).apply(p) is a.apply(b.apply(p)), but for
  // rounding.
  Transform operator*(const Transform& inner) const {
    return {x_axis * inner.x_axis.x + y_axis * inner.x_axis.y, x_axis * inner.y_axis.x + y_axis * inner.y_axis.y,
            apply(inner.origin)};
  }
};

// The screen is always this large, whatever the window's size.
inline constexpr Vec2 kScreenSize{640, 1136};
// Written out by hand, so it must change together with kScreenSize and kScreenRect.
inline constexpr Vec2 kScreenCentre{320, 568};
inline constexpr Rect kScreenRect{0, 0, 640, 1136};

}  // namespace engine
