/*
 * Answers from a display list that is built once, when the Screen is made, and runs from back to
 * front. A search for the topmost node goes through it backwards, while buttons(), text_field()
 * and audit() stop short of what lies before first_reachable_. Whether a finger can meet an item
 * is settled by reach(), on which buttons(), can_reach() and bring_to_hand() rest. Scrolling does
 * not renew the list, so make a new Screen once bring_to_hand() has moved something.
 */
#include "engine/ui/inspection.h"

#include "engine/base/text.h"
#include "engine/scene/tween.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"

inline namespace engine {
namespace {

constexpr float kSmallestButton = 56;

// The name is tested first, which spares most nodes the building of a path. Matches start at a
// whole path step: "Bar/OK" finds "Menu/Bar/OK" but not "Menu/ToolBar/OK", where an "l" and no
// slash stands before the tail.
bool path_ends_in(const Node& node, std::string_view tail) {
  if (node.name().empty() || !tail.ends_with(node.name())) return false;
  const std::string path = node.path();
  return path.ends_with(tail) && (path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/');
}

const Label* written_label(const DisplayItem& item) {
  const Label* label = item.node->try_get<Label>();
  return label && !label->text().empty() && item.tint.a > 0 ? label : nullptr;
}

// Where the letters are, without the blank space above and below them.
Rect inked_area(const DisplayItem& item, const Label& label) {
  // At size 25, 6 units go from the top and the bottom, and 1 from each side, so lines that merely
  // touch do not count as overlapping.
  const Rect block = label.text_rect();
  const float blank = label.block().size * 0.24f;
  return item.transform.bounds({block.left + 1, block.bottom + blank, block.right - 1, block.top - blank});
}

// One unit of slack is allowed. Inside a scroll view, being above or below is no fault, since
// scrolling can cure it; a node in mid-tween is excused.
bool sticks_out(const Rect& area, const DisplayItem& item) {
  const Rect room = item.clip.inset(-1);
  const bool above_or_below = area.bottom < room.bottom || area.top > room.top;
  const bool outside = area.left < room.left || area.right > room.right || (above_or_below && !item.scroller);
  return outside && !is_tweening(*item.node);
}

// Gives the first problem it meets, or an empty string when there is none.
std::string text_problem(const DisplayItem& item, const Label& label) {
  for (const char32_t character : decode_utf8(label.text())) {
    if (!font_has(character)) return fmt::format("missing glyph U+{:04X}", static_cast<uint32_t>(character));
  }
  if (!label.block().fits) return "text cut";
  if (label.block().size < kSmallestReadableSize) return fmt::format("text too small ({})", label.block().size);
  if (!item.transient && sticks_out(inked_area(item, label), item)) return "text cut by the edge";
  return {};
}

std::string button_problem(const DisplayItem& item) {
  const Vec2 size = item.node->size();
  if (std::min(size.x, size.y) < kSmallestButton - 0.5f)
    return fmt::format("button too small ({} x {})", size.x, size.y);
  return sticks_out(item.bounds, item) ? "button off screen" : "";
}

}  // namespace

std::vector<NodeRef> Screen::labels() const {
  std::vector<NodeRef> found;
  for (const DisplayItem& item : list_) {
    if (written_label(item)) found.emplace_back(*item.node);
  }
  return found;
}

// The label must not be null. One that is not in the list gives a default Rect.
Rect Screen::text_area(NodeRef label) const {
  const auto item = std::ranges::find(list_, &*label, &DisplayItem::node);
  return item == list_.end() ? Rect() : item->transform.bounds(label->get<Label>().text_rect());
}

// The item must be an element of list_ and not a copy, because the hit is recognised by its
// address.
std::optional<Screen::Reach> Screen::reach(const DisplayItem& item) const {
  const float offset = item.scroller ? item.scroller->offset_showing(*item.node) : 0;
  // How far the item would move on the screen: from offset 0 to 100 at a vertical scale of 1.5, it
  // rises by 150.
  const float further = item.scroller ? (offset - item.scroller->offset()) * item.transform.y_axis.y : 0;
  // Tries the centre, then points 40% of the size away from it, so a partly covered button still
  // counts. The hit test is told of the scrolling that has not happened yet.
  for (const float across : {0.f, -0.4f, 0.4f}) {
    for (const float up : {0.f, -0.4f, 0.4f}) {
      const Vec2 point = item.bounds.centre() + item.bounds.size() * Vec2{across, up} + Vec2{0, further};
      if (item_at(list_, point, item.scroller, further) == &item) return Reach{point, offset};
    }
  }
  return std::nullopt;
}

std::vector<NodeRef> Screen::buttons() const {
  std::vector<NodeRef> found;
  for (size_t i = first_reachable_; i < list_.size(); ++i) {
    const Button* button = list_[i].solid ? list_[i].node->try_get<Button>() : nullptr;
    if (button && button->enabled && reach(list_[i])) found.emplace_back(*list_[i].node);
  }
  return found;
}

NodeRef Screen::find(std::string_view tail) const {
  // The whole list is searched, so a node beneath an open window can be found too.
  for (auto item = list_.rbegin(); item != list_.rend(); ++item) {
    if (path_ends_in(*item->node, tail)) return *item->node;
  }
  return {};
}

bool Screen::can_reach(NodeRef button) const {
  const auto item = std::ranges::find(list_, &*button, &DisplayItem::node);
  const Button* widget = button->try_get<Button>();
  return item != list_.end() && widget && widget->enabled && reach(*item);
}

// Does not ask whether the button is enabled. When no point is free, nothing is scrolled.
std::optional<Vec2> Screen::bring_to_hand(NodeRef button) const {
  const auto item = std::ranges::find(list_, &*button, &DisplayItem::node);
  const std::optional<Reach> found = item == list_.end() ? std::nullopt : reach(*item);
  if (!found) return std::nullopt;
  // The point already allows for this scrolling, so it is right only once the offset is set.
  if (item->scroller) item->scroller->set_offset(found->scroll_offset);
  return found->point;
}

NodeRef Screen::close_button() const {
  const std::vector<NodeRef> reachable = buttons();
  // buttons() runs from back to front, so the last closing button is the one on top.
  const auto last =
      std::find_if(reachable.rbegin(), reachable.rend(), [](NodeRef node) { return node->get<Button>().closes; });
  return last == reachable.rend() ? NodeRef() : *last;
}

TextField* Screen::text_field() const {
  // Compares before it counts down, so the unsigned index cannot wrap: with 5 items and
  // first_reachable_ at 3, it visits 4 and 3.
  for (size_t i = list_.size(); i-- > first_reachable_;) {
    if (auto* field = list_[i].node->try_get<TextField>()) return field;
  }
  return nullptr;
}

// By a cover or button that is drawn later, with a plate of its own.
bool Screen::is_covered(size_t index, const Rect& area) const {
  // Only the centre of the area is tested. An item from another scroll view must also have that
  // point inside its clip, or it could cover text while scrolled out of sight.
  return std::any_of(list_.begin() + static_cast<ptrdiff_t>(index) + 1, list_.end(), [&](const DisplayItem& later) {
    return later.solid && later.node->try_get<Panel>() && later.bounds.contains(area.centre()) &&
           (later.scroller == list_[index].scroller || later.clip.contains(area.centre()));
  });
}

std::vector<Screen::Problem> Screen::audit() const {
  std::vector<Problem> problems;
  std::vector<std::pair<const DisplayItem*, Rect>> inked;
  for (size_t i = first_reachable_; i < list_.size(); ++i) {
    const DisplayItem& item = list_[i];
    const Label* label = written_label(item);
    // A node with both written text and a button is checked as text only.
    const std::string problem = label                          ? text_problem(item, *label)
                                : item.node->try_get<Button>() ? button_problem(item)
                                                               : "";
    if (!problem.empty()) problems.push_back({item.node->path(), problem});
    if (!label || item.transient) continue;

    const Rect area = inked_area(item, *label);
    if (is_covered(i, area)) continue;
    // Each label meets only those before it, so a pair is reported once, under the later one.
    // Labels that scroll together are compared whole, even out of view; others only by the parts
    // their clips let through.
    for (const auto& [other, other_area] : inked) {
      const bool together = other->scroller == item.scroller;
      if (together ? area.overlaps(other_area)
                   : area.intersection(item.clip).overlaps(other_area.intersection(other->clip))) {
        problems.push_back({item.node->path(), "text overlaps " + other->node->path()});
      }
    }
    inked.emplace_back(&item, area);
  }
  return problems;
}

}  // namespace engine
