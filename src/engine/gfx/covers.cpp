/*
 * Finds how much of a frame's drawing is hidden under later opaque pixels. covered carries a
 * picture's solid part through a copy's scaling and mirroring, rounding inward. find_covers merges
 * the commands' solid boxes into larger ones, and first_shown uses them to pick where drawing can
 * start. Covers hold indices, so first_shown needs the same command list they were found in.
 */
#include "engine/gfx/covers.h"

#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>

#include "engine/gfx/frame_commands.h"

inline namespace engine {

using redraw::Box;
using redraw::Damage;

Box covered(const Box& solid, const Box& from, const Box& to, Vec2 size, bool mirrored, bool smooth) {
  const Box part = solid.intersection(from);
  // Also keeps an empty `from` away from the division by its size below.
  if (part.empty() || to.empty()) return {};
  const auto span = [&](int begin, int end, int from_begin, int from_end, int solid_begin, int solid_end, int whole,
                        int to_begin, int to_size) -> std::pair<int, int> {
    const int margin = smooth ? 2 : (to_size == from_end - from_begin ? 0 : 1);
    const double scale = static_cast<double>(to_size) / (from_end - from_begin);
    // Solid 2 to 8 of a 10-wide source drawn 20 wide at 0 gives 5 to 15, or 6 to 14 when smooth.
    std::pair<int, int> placed{to_begin + static_cast<int>(std::ceil((begin - from_begin) * scale)) + margin,
                               to_begin + static_cast<int>(std::floor((end - from_begin) * scale)) - margin};
    if (begin == from_begin && (from_begin == 0 || solid_begin < from_begin)) placed.first = to_begin;
    if (end == from_end && (from_end == whole || solid_end > from_end)) placed.second = to_begin + to_size;
    return placed;
  };
  auto [left, right] =
      span(part.x, part.right(), from.x, from.right(), solid.x, solid.right(), static_cast<int>(size.x), to.x, to.w);
  const auto [top, bottom] =
      span(part.y, part.bottom(), from.y, from.bottom(), solid.y, solid.bottom(), static_cast<int>(size.y), to.y, to.h);
  if (mirrored) {
    // Reflects within `to`: with x 10 and width 20, 12 to 18 becomes 22 to 28.
    const int flipped = to.x + to.right();
    std::tie(left, right) = std::pair{flipped - right, flipped - left};
  }
  return {left, top, right - left, bottom - top};
}

std::vector<Cover> find_covers(const std::vector<Command>& commands) {
  constexpr int64_t kLeastCover = 64 * 64;
  std::vector<Cover> covers;
  const auto drop_if_small = [&] {
    // Tested only once a run has ended, so small pieces can add up to a cover worth keeping.
    if (!covers.empty() && int64_t{covers.back().box.w} * covers.back().box.h < kLeastCover) covers.pop_back();
  };
  for (size_t index = 0; index < commands.size(); ++index) {
    const Box& solid = commands[index].solid;
    if (solid.empty()) continue;
    if (!covers.empty()) {
      Cover& last = covers.back();
      const Box& box = last.box;
      // Equal rows and touching sides make the joined box exactly the two pieces, with no gap
      // counted as solid.
      if (box.y == solid.y && box.h == solid.h && (box.right() == solid.x || solid.right() == box.x)) {
        last.box = Damage::joined(box, solid);
        last.last = index;
        continue;
      }
    }
    drop_if_small();
    covers.push_back({solid, index, index});
  }
  drop_if_small();
  return covers;
}

Shown first_shown(const std::vector<Command>& commands, const std::vector<Cover>& covers, const Box& area) {
  size_t start = commands.size();
  while (start > 0 && !commands[start - 1].replaces(area)) --start;
  for (const Cover& cover : covers) {
    // Covers come in command order, so the latest match wins; drawing resumes at its run's first
    // piece, as all pieces may be needed.
    if (cover.first >= start && cover.box.contains(area)) start = cover.first + 1;
  }
  if (start == 0) return {0, true};
  return {start - 1, false};
}

}  // namespace engine
