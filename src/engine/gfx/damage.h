// What changed between two frames: the drawing that the two share, in order, and a few rectangles that cover the
// rest, so that only those are drawn again.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

inline namespace engine {
namespace redraw {

// A rectangle of pixels.
struct Box {
  int x = 0, y = 0, w = 0, h = 0;

  bool operator==(const Box&) const = default;
  bool empty() const { return w <= 0 || h <= 0; }
  int right() const { return x + w; }
  int bottom() const { return y + h; }
  bool contains(const Box& other) const {
    return other.empty() || (other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom());
  }
  Box intersection(const Box& other) const {
    const int left = std::max(x, other.x), top = std::max(y, other.y);
    return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
  }
  Box moved(int dx, int dy) const { return {x + dx, y + dy, w, h}; }
};

// A few rectangles that cover the boxes, none over another, so that no pixel is drawn twice: each box joins the
// rectangle that grows least for it, as long as that adds fewer pixels that the boxes do not cover than another
// rectangle costs, and else adds its parts that lie outside them; beyond a handful, the two that make the smallest
// whole are joined.
class Damage {
 public:
  void add(const Box& box) {
    if (box.empty()) return;
    for (size_t index = 0; index < areas_.size(); ++index) {
      if (!cheap_to_join(areas_[index], box)) continue;
      grow(areas_[index], box);
      return settle(index);
    }
    add_outside(box, 0);
    while (areas_.size() > kMostAreas) {
      size_t best_i = 0, best_j = 1;
      int64_t best = INT64_MAX;
      for (size_t i = 0; i < areas_.size(); ++i) {
        for (size_t j = i + 1; j < areas_.size(); ++j) {
          const int64_t cost = size_of(joined(areas_[i], areas_[j])) - size_of(areas_[i]) - size_of(areas_[j]);
          if (cost < best) best = cost, best_i = i, best_j = j;
        }
      }
      grow(areas_[best_i], areas_[best_j]);
      areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(best_j));
      settle(best_i, true);
    }
  }

  // Adds the parts of `box` that none of `hiding` covers.
  void add_unhidden(const Box& box, const std::vector<Box>& hiding, size_t from = 0) {
    if (box.empty()) return;
    for (size_t index = from; index < hiding.size(); ++index) {
      const Box common = box.intersection(hiding[index]);
      if (common.empty()) continue;
      // What lies above, below, left and right of it.
      add_unhidden({box.x, box.y, box.w, common.y - box.y}, hiding, index + 1);
      add_unhidden({box.x, common.bottom(), box.w, box.bottom() - common.bottom()}, hiding, index + 1);
      add_unhidden({box.x, common.y, common.x - box.x, common.h}, hiding, index + 1);
      add_unhidden({common.right(), common.y, box.right() - common.right(), common.h}, hiding, index + 1);
      return;
    }
    add(box);
  }

  // Makes each area take in the whole of every box in `boxes` that it touches; until nothing more changes.
  void take_in(const std::vector<Box>& boxes) {
    for (bool grown = true; grown;) {
      grown = false;
      for (Box& area : areas_) {
        for (const Box& box : boxes) {
          if (area.intersection(box).empty() || area.contains(box)) continue;
          area = joined(area, box);
          grown = true;
        }
      }
    }
  }

  // Makes each of `boxes` that meets more than one area lie within one: those that it meets are joined with it, and
  // so are the areas that the whole then meets, so that still none lies over another.
  void keep_whole(const std::vector<Box>& boxes) {
    for (const Box& box : boxes) {
      if (std::ranges::count_if(areas_, [&](const Box& area) { return !area.intersection(box).empty(); }) < 2) continue;
      Box whole = box;
      for (auto met = areas_.begin(); met != areas_.end();) {
        if (met->intersection(whole).empty()) {
          ++met;
          continue;
        }
        whole = joined(whole, *met);
        areas_.erase(met);
        met = areas_.begin();  // the grown whole may meet one passed over
      }
      areas_.push_back(whole);
    }
  }

  int64_t size() const {
    int64_t total = 0;
    for (const Box& area : areas_) total += size_of(area);
    return total;
  }

  const std::vector<Box>& areas() const { return areas_; }

  static Box joined(const Box& a, const Box& b) {
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
  }

 private:
  static constexpr size_t kMostAreas = 12;
  // About what another rectangle costs: each draws again every command that meets it. Things apart on the screen, such
  // as two fighters and the numbers above them, stay apart, as the field between them would cost more.
  static constexpr int64_t kFreePixels = 64 * 64;

  static int64_t size_of(const Box& box) { return box.empty() ? 0 : int64_t{box.w} * box.h; }

  static bool cheap_to_join(const Box& a, const Box& b) {
    const int64_t added = size_of(joined(a, b)) - size_of(a) - size_of(b) + size_of(a.intersection(b));
    return added <= kFreePixels;
  }

  static void grow(Box& area, const Box& box) { area = joined(area, box); }

  // Adds the parts of `box` that lie outside the areas from `from` on.
  void add_outside(const Box& box, size_t from) {
    if (box.empty()) return;
    for (size_t index = from; index < areas_.size(); ++index) {
      const Box common = box.intersection(areas_[index]);
      if (common.empty()) continue;
      add_outside({box.x, box.y, box.w, common.y - box.y}, index + 1);
      add_outside({box.x, common.bottom(), box.w, box.bottom() - common.bottom()}, index + 1);
      add_outside({box.x, common.y, common.x - box.x, common.h}, index + 1);
      add_outside({common.right(), common.y, box.right() - common.right(), common.h}, index + 1);
      return;
    }
    areas_.push_back(box);
  }

  // After the area at `index` grew: each area that it now overlaps joins it if that is cheap, or `always`, and else
  // keeps only its parts outside it.
  void settle(size_t index, bool always = false) {
    for (bool changed = true; changed;) {
      changed = false;
      for (size_t other = 0; other < areas_.size(); ++other) {
        if (other == index || areas_[other].intersection(areas_[index]).empty()) continue;
        const Box overlapped = areas_[other];
        areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(other));
        if (other < index) --index;
        if (always || areas_[index].contains(overlapped) || cheap_to_join(areas_[index], overlapped)) {
          grow(areas_[index], overlapped);
        } else {
          // Its parts outside the grown area, which overlap no other.
          const std::vector<Box> others = std::exchange(areas_, {areas_[index]});
          add_outside(overlapped, 0);
          std::vector<Box> pieces(areas_.begin() + 1, areas_.end());
          areas_ = others;
          areas_.insert(areas_.end(), pieces.begin(), pieces.end());
        }
        changed = true;
        break;
      }
    }
  }

  std::vector<Box> areas_;
};

// Marks the items that the two frames share, in the same order, as the shortest edit from one to the other finds
// them. False when that takes more than `most` items added or removed.
template <class Item>
bool match(const std::vector<Item>& was, const std::vector<uint64_t>& was_hashes, const std::vector<Item>& is,
           const std::vector<uint64_t>& is_hashes, int most, std::vector<bool>& was_kept, std::vector<bool>& is_kept) {
  const int n = static_cast<int>(was.size()), m = static_cast<int>(is.size());
  const auto same = [&](int x, int y) { return was_hashes[x] == is_hashes[y] && was[x] == is[y]; };
  most = std::min(most, n + m);
  if (std::abs(n - m) > most) return false;  // that many are added or removed at the least
  const int offset = most + 1;
  std::vector<int> reached(2 * most + 3, 0);
  // Of each step, the part of `reached` that the next can read, from diagonal -d - 1 to d + 1, one after another.
  std::vector<int> trace;
  std::vector<size_t> step_starts;
  int edits = -1;
  for (int d = 0; d <= most && edits < 0; ++d) {
    step_starts.push_back(trace.size());
    trace.insert(trace.end(), reached.begin() + (offset - d - 1), reached.begin() + (offset + d + 2));
    for (int k = -d; k <= d; k += 2) {
      int x = k == -d || (k != d && reached[offset + k - 1] < reached[offset + k + 1]) ? reached[offset + k + 1]
                                                                                       : reached[offset + k - 1] + 1;
      int y = x - k;
      while (x < n && y < m && same(x, y)) ++x, ++y;
      reached[offset + k] = x;
      if (x >= n && y >= m) {
        edits = d;
        break;
      }
    }
  }
  if (edits < 0) return false;
  was_kept.assign(n, false);
  is_kept.assign(m, false);
  for (int d = edits, x = n, y = m; d >= 0; --d) {
    // Diagonal k as step d left it.
    const auto before = [&](int k) { return trace[step_starts[d] + static_cast<size_t>(k + d + 1)]; };
    const int k = x - y;
    const int previous = k == -d || (k != d && before(k - 1) < before(k + 1)) ? k + 1 : k - 1;
    const int from_x = before(previous), from_y = from_x - previous;
    for (; x > from_x && y > from_y; --x, --y) was_kept[x - 1] = is_kept[y - 1] = true;
    x = from_x;
    y = from_y;
  }
  return true;
}

}  // namespace redraw
}  // namespace engine
