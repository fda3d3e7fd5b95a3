/*
 * Queues input events and, when process_input runs, turns them into button presses, scrolling,
 * text editing and the escape action. press records in the shared `pointer` what was under the
 * touch, move makes that a drag or a hover, and release decides between a fling and a press. The
 * display list reads the pressed and hovered buttons back to show their state, so a change of
 * either requests a redraw.
 */
#include "engine/ui/input.h"

#include <utility>

#include "engine/base/initial_values.h"
#include "engine/scene/frame.h"
#include "engine/scene/lifecycle.h"
#include "engine/ui/inspection.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"

inline namespace engine {
namespace {

constexpr float kDragThreshold = 12;
constexpr float kUnitsPerNotch = 80;
constexpr double kRestBeforeRelease = 0.12;  // a drag that paused this long does not fling

struct Pointer {
  Vec2 point, down_at;
  NodeRef pressed, hovered, list;
  bool dragging = false;
  float drag_this_frame = 0, speed = 0;
  double moved_at = 0;
} pointer;

std::vector<InputEvent> queued;
std::function<void()> escape_fallback;

struct Target {
  NodeRef button, list;
};

// The list is built afresh for each query, because an earlier event of the same batch may have
// changed the scene. Over a disabled button the result has no button but may still have a list, so
// a drag can begin there.
Target target_at(Vec2 point) {
  const DisplayList list = build_display_list();
  const DisplayItem* item = item_at(list, point);
  if (!item) return {};
  const auto* button = item->node->try_get<Button>();
  const ScrollView* scroll = item->scroller ? item->scroller : item->node->try_get<ScrollView>();
  return {button && button->enabled ? NodeRef(*item->node) : NodeRef(), scroll ? NodeRef(scroll->node()) : NodeRef()};
}

void set_state(NodeRef& state, NodeRef button) {
  if (std::exchange(state, button) != button) request_redraw();
}

void scroll_by(NodeRef list, float units) {
  if (list) list->get<ScrollView>().set_offset(list->get<ScrollView>().offset() + units);
}

void press(Vec2 point) {
  const Target target = target_at(point);
  pointer.point = pointer.down_at = point;
  pointer.list = target.list;
  pointer.dragging = false;
  set_state(pointer.pressed, target.button);
  scroll_by(target.list, 0);
}

void move(Vec2 point) {
  const float rise = point.y - std::exchange(pointer.point, point).y;
  if (!pointer.list) return set_state(pointer.hovered, target_at(point).button);
  // Once past the threshold the drag stays on, even if the finger returns. An offset of 9 by 8 is
  // about 12.04 long and starts one. Movement before that is not scrolled, since pointer.point has
  // already followed it.
  pointer.dragging |= (point - pointer.down_at).length() > kDragThreshold;
  if (!pointer.dragging) return;
  // Withdrawn, so that letting go after a drag does not also press the button it began on.
  set_state(pointer.pressed, {});
  set_state(pointer.hovered, {});
  scroll_by(pointer.list, rise);
  pointer.drag_this_frame += rise;
  // A drag of 30 units in a frame of 0.02 seconds gives 1500 units a second; the lower bound keeps
  // a very short frame from producing a huge speed.
  pointer.speed = pointer.drag_this_frame / std::max(unscaled_frame_seconds(), 0.01f);
  pointer.moved_at = real_time();
}

void let_go() {
  set_state(pointer.pressed, {});
  set_state(pointer.hovered, {});
  pointer.list = {};
  pointer.dragging = false;
}

void release(Vec2 point) {
  pointer.point = point;
  if (pointer.dragging && pointer.list && real_time() - pointer.moved_at < kRestBeforeRelease) {
    pointer.list->get<ScrollView>().fling(pointer.speed);
  }
  // Copied because let_go clears it. Clearing first also means that the query below meets the
  // button at full size, not shrunk by its pressed look, and that its handler runs with no button
  // held.
  const NodeRef pressed = pointer.pressed;
  let_go();
  if (pressed && target_at(point).button == pressed) pressed->get<Button>().press();
}

void escape() {
  const Screen screen;
  if (const NodeRef close = screen.close_button()) return close->get<Button>().press();
  // A window without a close button swallows the key; the fallback runs only when no window is
  // open.
  if (!screen.has_window() && escape_fallback) guarded(nullptr, escape_fallback);
}

void edit(const InputEvent& event) {
  const Screen screen;
  TextField* field = screen.text_field();
  if (!field) return;
  if (event.kind == InputEvent::Kind::kText) return field->set_text(field->text() + event.text);
  if (event.kind == InputEvent::Kind::kBackspace) return field->erase_last();
  // Only Enter gets this far, and it presses the first button named OKBTN.
  for (const NodeRef button : screen.buttons()) {
    if (button->name() == "OKBTN") return button->get<Button>().press();
  }
}

const bool kInputKept = keep_initial_values(pointer, queued, escape_fallback);

}  // namespace

void queue_input(InputEvent event) { queued.push_back(std::move(event)); }

Vec2 pointer_position() { return pointer.point; }

void set_escape_fallback(std::function<void()> action) { escape_fallback = std::move(action); }

NodeRef pressed_button() { return pointer.pressed; }

NodeRef hovered_button() { return pointer.hovered; }

void process_input() {
  if (queued.empty()) return;
  pointer.drag_this_frame = 0;
  // Taken out of the queue first, so events queued by a handler wait for the next call instead of
  // changing the list being walked.
  const std::vector<InputEvent> events = std::exchange(queued, {});
  for (size_t i = 0; i < events.size(); ++i) {
    using enum InputEvent::Kind;
    const InputEvent& event = events[i];
    // Of a run of moves only the last is handled, which saves building a display list for each. No
    // distance is lost, because move measures from the last handled point.
    if (event.kind == kMove && i + 1 < events.size() && events[i + 1].kind == kMove) continue;
    switch (event.kind) {
      case kDown: press(event.point); break;
      case kMove: move(event.point); break;
      case kUp: release(event.point); break;
      case kCancel: let_go(); break;
      case kWheel: scroll_by(target_at(pointer.point).list, -event.notches * kUnitsPerNotch); break;
      case kEscape: escape(); break;
      case kEnter:
      case kText:
      case kBackspace: edit(event); break;
    }
  }
}

}  // namespace engine
