/*
 * Keeps a list's offset between 0 and its overflow, and moves the content node to match. Code and
 * flings both go through set_offset(), which calls arrange() to measure the rows, clamp the offset
 * and place the content, in that order. offset_showing() and bar_rect() rely on the length
 * measured last, so arrange() has to come before them.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/scene/frame.h"
#include "engine/ui/widgets.h"

inline namespace engine {

void ScrollView::set_offset(float offset) {
  offset_ = offset;
  velocity_ = 0;
  arrange();
}

void ScrollView::on_update(float) {
  constexpr float kStandstill = 15;
  if (std::abs(velocity_) < kStandstill) return;
  const float seconds = unscaled_frame_seconds();
  const float wanted = offset_ + velocity_ * seconds;
  const float slower = velocity_ * std::pow(deceleration, seconds);
  set_offset(wanted);
  // set_offset() has zeroed the speed. It is given back only if the offset was not clamped, so a
  // fling ends where the list does.
  if (offset_ == wanted) velocity_ = slower;
}

// The content's origin is the middle of its top edge.
void ScrollView::arrange() {
  Node& rows = *content();
  if (placed) return measure_placed_rows();
  // With 2 columns, a gap of 6 and a width of 294, the pitch is 150 and the centres lie at -75 and
  // 75.
  const float pitch = (rows.size().x + gap) / columns;
  float top = 0, tallest = 0;
  int column = 0;
  for (Node* row : rows.live_children()) {
    if (!row->active_self() || !row->shown()) continue;
    const Label* label = row->try_get<Label>();
    if (label && label->grows) row->set_size({row->size().x, label->block().extent.y});
    // A new line starts only when another row needs it, so no gap trails after the last.
    if (column == columns) {
      top += std::exchange(tallest, 0) + gap;
      column = 0;
    }
    row->set_position({pitch * (column++ - (columns - 1) / 2.f), -top - row->size().y / 2});
    tallest = std::max(tallest, row->size().y);
  }
  length_ = top + tallest;
  offset_ = std::clamp(offset_, 0.f, overflow());
  rows.set_position({-kBarRoom / 2, node().size().y / 2 + offset_});
}

void ScrollView::measure_placed_rows() {
  Node& rows = *content();
  float top = -std::numeric_limits<float>::infinity(), bottom = std::numeric_limits<float>::infinity();
  for (Node* row : rows.live_children()) {
    if (!row->active_self() || !row->shown()) continue;
    top = std::max(top, row->position().y + row->size().y / 2);
    bottom = std::min(bottom, row->position().y - row->size().y / 2);
  }
  // With no shown rows the infinities remain, bottom stays above top, and the length is 0.
  top_ = bottom <= top ? top : 0;
  length_ = bottom <= top ? top - bottom : 0;
  offset_ = std::clamp(offset_, 0.f, overflow());
  rows.set_position({-kBarRoom / 2, node().size().y / 2 + offset_ - top_});
}

float ScrollView::offset_showing(const Node& row) const {
  float centre = top_;
  const NodeRef rows = content();
  for (NodeRef step = row; step && step != rows; step = step->parent()) centre -= step->position().y;
  const float reach = row.size().y / 2;
  // A view of 300 at offset 0 moves to 230 for a row 60 high centred 500 down. A row taller than
  // the view shows its top.
  const float wanted = std::min(std::max(offset_, centre + reach - node().size().y), centre - reach);
  return std::clamp(wanted, 0.f, overflow());
}

Rect ScrollView::bar_rect() const {
  constexpr float kWidth = 6, kShortest = 40;
  // Also keeps the division by overflow() below from meeting zero.
  if (overflow() < 1) return {};
  const Vec2 view = node().size();
  const float height = std::max(kShortest, view.y * view.y / length_);
  return Rect::around({(view.x - kWidth) / 2, (view.y - height) * (0.5f - offset_ / overflow())}, {kWidth, height});
}

}  // namespace engine
