// Widths go down the tree and heights come back up; then everything is placed.
#include <fmt/format.h>

#include <numeric>

#include "engine/markup/box.h"
#include "engine/ui/scroll_view.h"

inline namespace engine {
namespace {

using Kind = Length::Kind;
using Layout = Box::Layout;

// Used by natural_width for a picture without a fixed height: an aspect of 1.5 gives a width of
// 96, which natural_height turns back into 64.
constexpr float kPictureSize = 64;

bool is_label(const Box& box) { return box.text_size > 0; }
bool is_picture(const Box& box) { return box.aspect > 0; }

bool fills_width(const Box& box) {
  return box.width.kind == Kind::kFill || (box.width.kind == Kind::kDefault && !is_picture(box));
}

// A container stretches to its parent's height unless that parent stacks its children.
bool fills_height(const Box& box, Layout parent) {
  const bool stretches = !is_label(box) && !is_picture(box) && parent != Layout::kColumn && parent != Layout::kList;
  return box.height.kind == Kind::kFill || (box.height.kind == Kind::kDefault && stretches);
}

// Floating children stay out of all measuring. The pointers lead into box.children and hold only
// until that vector changes.
template <class AnyBox>
std::vector<AnyBox*> in_flow(AnyBox& box) {
  std::vector<AnyBox*> flow;
  for (AnyBox& child : box.children) {
    if (!child.floats) flow.push_back(&child);
  }
  return flow;
}

// The check keeps an unsigned count of 0 from wrapping round. Three children have two gaps.
float gaps(const Box& box, size_t count) { return count > 1 ? box.gap * static_cast<float>(count - 1) : 0; }

// Ignores whether children want to fill. A row with padding 5, gap 10 and fixed children of 100
// and 50 needs 150 + 10 + 10 = 170; other layouts take the widest child, here 110 with padding.
float natural_width(const Box& box) {
  if (box.width.kind == Kind::kFixed) return box.width.value;
  // natural_height wraps the text again at the final width, so rounding up and two spare units
  // keep the last word from slipping to a new line.
  if (is_label(box)) return std::ceil(wrap_text(box.text, box.text_size, kScreenSize.x).extent.x) + 2;
  if (is_picture(box)) return box.aspect * (box.height.kind == Kind::kFixed ? box.height.value : kPictureSize);
  const auto flow = in_flow(box);
  float width = box.layout == Layout::kRow ? gaps(box, flow.size()) : 0;
  for (const Box* child : flow) {
    width = box.layout == Layout::kRow ? width + natural_width(*child) : std::max(width, natural_width(*child));
  }
  return width + 2 * box.padding.x;
}

float width_in(const Box& box, float room) { return fills_width(box) ? room : natural_width(box); }

// With 3 columns, a gap of 10 and 320 units inside, a cell is (320 - 20) / 3 = 100 wide. A list
// first gives up the room for its scroll bar.
float cell_width(const Box& box, float inner) {
  if (box.layout == Layout::kList) inner -= ScrollView::kBarRoom;
  return (inner - gaps(box, box.columns)) / box.columns;
}

// Gives those with a weight their shares of what the others leave. Returns what is left over.
float share_out(std::vector<float>& lengths, const std::vector<float>& weights, float room) {
  const float total = std::accumulate(weights.begin(), weights.end(), 0.f);
  // With room 500, weights 0, 1 and 3 and a first length of 100, the other two get 100 and 300.
  for (size_t i = 0; i < lengths.size(); ++i) room -= weights[i] > 0 ? 0 : lengths[i];
  for (size_t i = 0; i < lengths.size(); ++i) {
    if (weights[i] > 0) lengths[i] = std::max(0.f, room) * weights[i] / total;
  }
  // Weighted children use up spare room, so with them only an overflow is reported, as a negative
  // number.
  return total > 0 ? std::min(0.f, room) : room;
}

// The result runs parallel to in_flow(box), so callers use one index for both. In a row, a
// weighted child starts with the full inner width, which share_out then overwrites.
std::vector<float> child_widths(const Box& box, float inner, float* left_over = nullptr) {
  std::vector<float> widths, weights;
  const bool has_cells = box.layout == Layout::kGrid || box.layout == Layout::kList;
  for (const Box* child : in_flow(box)) {
    widths.push_back(width_in(*child, has_cells ? cell_width(box, inner) : inner));
    weights.push_back(fills_width(*child) ? child->width.value : 0);
  }
  const float rest = box.layout == Layout::kRow ? share_out(widths, weights, inner - gaps(box, widths.size())) : 0;
  if (left_over) *left_over = rest;
  return widths;
}

// Rounds up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
size_t grid_rows(const Box& box, size_t count) { return (count + box.columns - 1) / box.columns; }

float natural_height(const Box& box, float width) {
  if (box.height.kind == Kind::kFixed) return box.height.value;
  if (is_picture(box)) return width / box.aspect;
  if (is_label(box)) {
    const size_t lines = box.lines > 0 ? box.lines : wrap_text(box.text, box.text_size, width).lines.size();
    return std::ceil(static_cast<float>(lines) * box.text_size * kLineHeight);
  }
  // A list scrolls, so its rows say nothing about its height, which has to come from a fixed
  // height or from its parent.
  if (box.layout == Layout::kList) return 0;
  const auto flow = in_flow(box);
  const std::vector<float> widths = child_widths(box, width - 2 * box.padding.x);
  float sum = gaps(box, flow.size()), tallest = 0;
  for (size_t i = 0; i < flow.size(); ++i) {
    const float height = natural_height(*flow[i], widths[i]);
    sum += height;
    tallest = std::max(tallest, height);
  }
  // Grid rows are all as high as the tallest child: 3 rows of 40 with a gap of 10 need 140 plus
  // padding.
  const size_t rows = box.layout == Layout::kGrid ? grid_rows(box, flow.size()) : 1;
  return (box.layout == Layout::kColumn ? sum : tallest * rows + gaps(box, rows)) + 2 * box.padding.y;
}

void place(Box& box, const Rect& rect);

void place_within(Box& box, const Rect& room, Vec2 anchor, float width, Layout parent) {
  // An anchor of -1, 0 or 1 means low edge, centre or high edge: with 200 units of room and a size
  // of 100, an anchor of 1 moves the centre by 50.
  const Vec2 size{width, fills_height(box, parent) ? room.height() : natural_height(box, width)};
  place(box, Rect::around(room.centre() + (room.size() - size) * anchor / 2 + box.offset, size));
}

// Enumerator values 0, 1 and 2 become anchors -1, 0 and 1, so the order of Align matters.
float side(Align align) { return static_cast<float>(static_cast<int>(align) - 1); }

float lead(const Box& box, float left_over, std::string_view what) {
  // An overflow of up to one unit passes, which tolerates rounding.
  if (left_over < -1)
    box.source->fail(
        fmt::format("the children are {:.0f} units too {} for this <{}>", -left_over, what, box.source->tag));
  // With 40 units left over, the three alignments start the children at 0, 20 or 40.
  return left_over * (side(box.justify) + 1) / 2;
}

void place_row(Box& box, const Rect& inner) {
  float left_over = 0;
  const std::vector<float> widths = child_widths(box, inner.width(), &left_over);
  float left = inner.left + lead(box, left_over, "wide");
  const auto flow = in_flow(box);
  for (size_t i = 0; i < flow.size(); left += widths[i++] + box.gap) {
    // Negated because y grows upwards: the first alignment has to give the top anchor, 1.
    place_within(*flow[i], {left, inner.bottom, left + widths[i], inner.top}, {0, -side(box.cross)}, widths[i],
                 box.layout);
  }
}

void place_column(Box& box, const Rect& inner) {
  const auto flow = in_flow(box);
  const std::vector<float> widths = child_widths(box, inner.width());
  std::vector<float> heights, weights;
  for (size_t i = 0; i < flow.size(); ++i) {
    heights.push_back(natural_height(*flow[i], widths[i]));
    weights.push_back(fills_height(*flow[i], box.layout) ? flow[i]->height.value : 0);
  }
  float top = inner.top - lead(box, share_out(heights, weights, inner.height() - gaps(box, flow.size())), "tall");
  for (size_t i = 0; i < flow.size(); top -= heights[i++] + box.gap) {
    // This room is exactly as high as the share worked out above, which is how a filling child
    // receives it in place_within.
    place_within(*flow[i], {inner.left, top - heights[i], inner.right, top}, {side(box.cross), 0}, widths[i],
                 box.layout);
  }
}

void place_grid(Box& box, const Rect& inner) {
  const auto flow = in_flow(box);
  const size_t rows = grid_rows(box, flow.size());
  const Vec2 cell{cell_width(box, inner.width()), (inner.height() - gaps(box, rows)) / static_cast<float>(rows)};
  for (size_t i = 0; i < flow.size(); ++i) {
    const float left = inner.left + static_cast<float>(i % box.columns) * (cell.x + box.gap);
    const float top = inner.top - static_cast<float>(i / box.columns) * (cell.y + box.gap);
    place_within(*flow[i], {left, top - cell.y, left + cell.x, top}, {}, width_in(*flow[i], cell.x), box.layout);
  }
}

// The rows get their sizes here; the scroll view stacks them while the game runs.
void place_list(Box& box) {
  // Takes the full rect, because cell_width removes the bar's room itself and padding plays no
  // part in placing a list.
  const float width = cell_width(box, box.rect.width());
  for (Box& row : box.children) {
    row.is_node = true;
    place_within(row, box.rect, {}, width_in(row, width), Layout::kList);
  }
  // The rows end up under Viewport and Content. A second pass would take the Viewport for a row
  // and wrap it again, so lay out a tree only once.
  Box content{.node = {.name = "Content"}, .is_node = true, .children = std::move(box.children)};
  content.rect = Rect::around(box.rect.centre(), {box.rect.width() - ScrollView::kBarRoom, 0});
  Box viewport{.node = {.name = "Viewport"}, .is_node = true, .rect = box.rect};
  viewport.children.push_back(std::move(content));
  box.children.clear();
  box.children.push_back(std::move(viewport));
}

void place(Box& box, const Rect& rect) {
  box.rect = rect;
  const Rect inner = Rect::around(rect.centre(), rect.size() - box.padding * 2);
  // Leaves before the loop below, so floating children of a list count as rows too.
  if (box.layout == Layout::kList) return place_list(box);
  if (box.layout == Layout::kRow) place_row(box, inner);
  if (box.layout == Layout::kColumn) place_column(box, inner);
  if (box.layout == Layout::kGrid) place_grid(box, inner);
  for (Box& child : box.children) {
    // Floating children measure against the whole rect, padding included; in a free layout all
    // children stay inside the padding.
    const Rect& room = box.layout == Layout::kFree ? inner : rect;
    if (child.floats || box.layout == Layout::kFree)
      place_within(child, room, child.anchor, width_in(child, room.width()), Layout::kFree);
  }
}

}  // namespace

void lay_out_root(Box& root, Vec2 room, bool fills_height) {
  // Naming a column as the parent gives a container root its natural height, though an explicit
  // fill still takes all the room.
  place_within(root, Rect::around({}, room), {}, width_in(root, room.x),
               fills_height ? Layout::kFree : Layout::kColumn);
}

}  // namespace engine
