/*
 * Flattens the active, shown nodes into a list from back to front and answers touch queries from
 * it. add_nodes puts siblings in drawing order; add_node places one node, appends it and passes
 * its item down, so that transform, tint, clip and scroller build up from parent to child. Queries
 * read the list from its end, where the topmost items are.
 */
#include "engine/ui/display_list.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/scene/animator.h"
#include "engine/scene/camera.h"
#include "engine/scene/tree.h"
#include "engine/ui/input.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"

inline namespace engine {
namespace {

constexpr float kPressedScale = 0.96f;
constexpr float kHoverGlow = 0.16f;
constexpr Color kPressedTint{205, 205, 215, 255};
constexpr Color kDisabledTint{190, 190, 200, 120};

void add_nodes(const std::vector<Node*>& nodes, const DisplayItem& above, bool in_world, DisplayList& list);

// A disabled button is still solid, so it stops a touch instead of letting it through to what lies
// behind. Tint, glow and scale go into what the children inherit, so a label on the button changes
// with it.
void show_button_state(const Button& button, DisplayItem& item, Pose& pose) {
  item.solid = true;
  if (!button.enabled) {
    item.tint = multiply(item.tint, kDisabledTint);
  } else if (pressed_button() == *item.node) {
    item.tint = multiply(item.tint, kPressedTint);
    pose.scale = pose.scale * kPressedScale;
  } else if (hovered_button() == *item.node) {
    item.glow = kHoverGlow;
  }
}

// A node with nothing below it that neither draws nor takes a touch nor moves, such as one of the many that only hold a
// sound: every frame would otherwise place it only for drawing, touch and the audit to pass it by.
bool plays_no_part(const Node& node) {
  const NodeTraits& traits = node.traits;
  return node.live_children().empty() && !traits.blocks && !traits.modal && !traits.dims &&
         !node.may_have<Animator, Panel, Picture, Label, Button, ScrollView, TextField>();
}

void add_node(Node& node, const DisplayItem& above, bool in_world, DisplayList& list) {
  if (plays_no_part(node)) return;
  DisplayItem item = above;
  item.node = &node;
  // Assigned, because children do not inherit solidity; `transient` below is added to what came
  // from above.
  item.solid = node.traits.blocks || node.traits.modal;
  item.transient |= node.traits.transient;

  const auto* animator = node.try_get<Animator>();
  Pose pose = animator ? animator->pose() : Pose();
  if (const auto* button = node.try_get<Button>()) show_button_state(*button, item, pose);
  item.moving = pose.moving;
  item.glow = std::max(item.glow, pose.flash);
  // The tint already holds the opacity of the nodes above, so opacities multiply: from 255, a
  // parent at one half gives 127 and a child at one half of that 63.
  item.tint.a = static_cast<uint8_t>(item.tint.a * std::clamp(node.alpha() * pose.alpha, 0.f, 1.f));

  Vec2 scale = node.scale();
  // A meter's horizontal scale says how full it is and must not squeeze the node as well, so it is
  // swapped for 1: a scale of 0.3 gives full width with `filled` at 0.3.
  item.filled = node.traits.meter ? std::min(std::abs(std::exchange(scale.x, 1)), 1.f) : 1;
  if (node.traits.world && !node.parent()) {
    in_world = true;
    // Sizes are in screen units, and this scale brings them down to world units. Positions in the
    // world are in world units already, so they are multiplied by the same factor below, which
    // cancels it.
    item.transform = camera_transform() * Transform::of({}, Vec2{1, 1} / kScreenUnitsPerWorldUnit);
  }
  const Vec2 position = node.position() * (in_world ? kScreenUnitsPerWorldUnit : 1) + pose.offset;
  item.transform = item.transform * Transform::of(position, scale * pose.scale, node.rotation() + pose.rotation);
  item.bounds = item.transform.bounds(Rect::around({}, node.size()));

  auto* scroll = node.try_get<ScrollView>();
  item.solid |= scroll != nullptr;
  // Appended before clip and scroller change: the scroll view itself keeps those from above, and
  // only its descendants are cut to its bounds and marked as scrolling with it.
  list.push_back(item);
  if (scroll) {
    scroll->arrange();
    item.clip = item.clip.intersection(item.bounds);
    item.scroller = scroll;
  }
  add_nodes(node.live_children(), item, in_world, list);
}

void add_nodes(const std::vector<Node*>& nodes, const DisplayItem& above, bool in_world, DisplayList& list) {
  const auto depth = [](const Node* node) { return std::pair(node->traits.order, node->raised_at()); };
  const auto is_drawn = [](const Node* node) { return node->active() && node->shown(); };
  // Children are nearly always in drawing order already; then they are walked as they stand, without a list of their
  // own, which every frame would otherwise make for every node with children.
  bool in_order = true;
  const Node* last = nullptr;
  for (const Node* node : nodes) {
    if (!is_drawn(node)) continue;
    // Equal depths count as in order, and the sort below is stable, so by either way such siblings
    // stay in tree order.
    if (last && depth(node) < depth(last)) {
      in_order = false;
      break;
    }
    last = node;
  }
  if (in_order) {
    for (Node* node : nodes) {
      if (is_drawn(node)) add_node(*node, above, in_world, list);
    }
    return;
  }
  std::vector<Node*> drawn;
  std::ranges::copy_if(nodes, std::back_inserter(drawn), is_drawn);
  std::ranges::stable_sort(drawn, {}, depth);
  for (Node* node : drawn) add_node(*node, above, in_world, list);
}

}  // namespace

DisplayList build_display_list() {
  DisplayList list;
  build_display_list(list);
  return list;
}

void build_display_list(DisplayList& list) {
  list.clear();
  list.reserve(256);
  add_nodes(root_nodes(), {}, false, list);
}

const DisplayItem* item_at(const DisplayList& list, Vec2 point, const ScrollView* scrolled, float further) {
  for (auto item = list.rbegin(); item != list.rend(); ++item) {
    if (!item->solid) continue;
    // The point is shifted instead of the items: with `further` at 100, a touch at y 50 meets the
    // item now at y -50. The clip is tested with the true point, because the list's window stays
    // put while its content scrolls.
    const Vec2 on_item = scrolled && item->scroller == scrolled ? point - Vec2{0, further} : point;
    if (item->node->traits.modal || (item->clip.contains(point) && item->bounds.contains(on_item))) return &*item;
  }
  return nullptr;
}

size_t first_reachable(const DisplayList& list) {
  for (size_t i = list.size(); i-- > 0;) {
    if (list[i].node->traits.modal) return i;
  }
  return 0;
}

}  // namespace engine
