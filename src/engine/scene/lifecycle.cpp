/*
 * Decides when components get their callbacks and when destroyed things are freed. Settling
 * compares a component with its node and creates, enables or disables it; one newly enabled waits
 * in `unstarted` until start_pending() puts it on the phase lists that run_phase() walks.
 * Destruction has two halves: the callbacks run at once, while the memory waits for sweep(). The
 * raw pointers in these lists rely on that delay.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/base/initial_values.h"
#include "engine/base/log.h"
#include "engine/scene/frame.h"
#include "engine/scene/routine.h"
#include "engine/scene/tree.h"

inline namespace engine {
namespace {

constexpr size_t kMostErrorsKept = 32;

std::vector<Component*> unstarted;
// One list for each phase. A component joins all three when it starts and later leaves those it
// does not want.
std::array<std::vector<Component*>, 3> phase_lists;
std::vector<Node*> dead_nodes;
std::vector<Component*> dead_components;
std::vector<std::string> errors;

const bool kLifecycleKept = keep_initial_values(unstarted, phase_lists, dead_nodes, dead_components, errors);

// Parents come before their children. An inactive node ends the descent, as nothing below it can
// be active.
void collect_active(const std::vector<Node*>& nodes, std::vector<Node*>& found) {
  for (Node* node : nodes) {
    if (!node->active()) continue;
    found.push_back(node);
    collect_active(node->live_children(), found);
  }
}

}  // namespace

void report_error(const Node* node, std::string_view message) {
  std::string line = node ? fmt::format("{}: {}", node->path(), message) : std::string(message);
  log_error("{}", line);
  // Past the limit, errors are still logged but no longer kept for take_errors().
  if (errors.size() < kMostErrorsKept) errors.push_back(std::move(line));
}

std::vector<std::string> take_errors() { return std::exchange(errors, {}); }

void Component::remove() {
  // A second burial would make sweep() look at a component it had already freed.
  if (removed_) return;
  Lifecycle::announce_destruction(*this);
  Lifecycle::bury(*this);
}

void Lifecycle::settle(Component& component) {
  Node& node = component.node();
  if (component.removed_) return;
  if (node.active() && !component.created_) {
    component.created_ = true;
    guarded(&node, [&] { component.on_create(); });
  }
  // Asked afresh, because on_create may have removed the component or switched its node.
  if (component.removed_ || component.enabled_ == node.active()) return;
  // Set before the callback, so that a nested settle finds nothing left to do.
  component.enabled_ = node.active();
  if (component.enabled_ && !component.started_) unstarted.push_back(&component);
  if (!component.enabled_) drop_routines(component);
  guarded(&node, [&] { component.enabled_ ? component.on_enable() : component.on_disable(); });
}

void Lifecycle::settle_tree(Node& node) {
  // A callback may add components and add, move or destroy children: hence the index and the copy.
  for (size_t i = 0; i < node.components_.size(); ++i) settle(*node.components_[i]);
  if (node.children_.empty()) return;
  for (Node* child : std::vector(node.children_)) settle_tree(*child);
}

void Lifecycle::announce_destruction(Component& component) {
  // The mark is set before the callbacks, so one that destroys the node again does not announce it
  // twice.
  if (std::exchange(component.removed_, true)) return;
  drop_routines(component);
  if (std::exchange(component.enabled_, false)) guarded(component.node_, [&] { component.on_disable(); });
  if (component.created_) guarded(component.node_, [&] { component.on_destroy(); });
}

void Lifecycle::start_pending() {
  // The size is read on each turn: what on_start enables is appended and starts in this same pass.
  for (size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i];
    // Enabled, disabled and enabled again before its start, a component is listed twice;
    // `started_` skips the second entry.
    if (!component->enabled_ || component->started_) continue;
    component->started_ = true;
    for (auto& list : phase_lists) list.push_back(component);
    guarded(component->node_, [&] { component->on_start(); });
  }
  unstarted.clear();
}

void Lifecycle::run_phase(Component::Phase phase, void (Component::*callback)(float), float seconds) {
  start_pending();
  std::vector<Component*>& list = phase_lists[phase];
  bool any_left = false;
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i];
    // A disabled component keeps its place for when it is enabled again. Unwanted ones are erased
    // after the walk, as erasing here would shift the indexes.
    if (!component->enabled_ || !component->wants_[phase]) {
      // Most components of a hidden window have never been asked; they leave the list when it is first shown.
      any_left |= !component->wants_[phase];
      continue;
    }
    guarded(component->node_, [&] { (component->*callback)(seconds); });
  }
  if (any_left) std::erase_if(list, [phase](const Component* component) { return !component->wants_[phase]; });
}

void Lifecycle::fixed_update(float seconds) {
  run_phase(Component::kFixedUpdate, &Component::on_fixed_update, seconds);
}

void Lifecycle::update(float seconds) { run_phase(Component::kUpdate, &Component::on_update, seconds); }

void Lifecycle::late_update(float seconds) { run_phase(Component::kLateUpdate, &Component::on_late_update, seconds); }

void Lifecycle::notify(Node& node, const std::function<void(Component&)>& action) {
  for (size_t i = 0; i < node.components_.size(); ++i) {
    Component& component = *node.components_[i];
    if (component.enabled_) guarded(&node, [&] { action(component); });
  }
}

void Lifecycle::notify_all(const std::function<void(Component&)>& action) {
  // The nodes are gathered first, so callbacks may change the tree. One destroyed meanwhile is
  // still in memory, with its components disabled and thus passed over.
  std::vector<Node*> nodes;
  collect_active(root_nodes(), nodes);
  for (Node* node : nodes) notify(*node, action);
}

void Lifecycle::bury(Node& node) { dead_nodes.push_back(&node); }

void Lifecycle::bury(Component& component) { dead_components.push_back(&component); }

void Lifecycle::sweep() {
  if (dead_nodes.empty() && dead_components.empty()) return;
  const auto removed = [](const Component* component) { return component->removed_; };
  // The lists must let go of removed components before their memory goes.
  std::erase_if(unstarted, removed);
  for (auto& list : phase_lists) std::erase_if(list, removed);
  // Components go before nodes, since each is reached through its node, which may be dying in the
  // same sweep.
  for (Component* component : std::exchange(dead_components, {})) {
    Node& node = *component->node_;
    std::erase_if(node.components_, [&](const auto& owned) { return owned.get() == component; });
    node.note_kinds();
  }
  for (Node* node : std::exchange(dead_nodes, {})) delete node;
}

void Lifecycle::discard_all() {
  sweep();
  std::vector<Node*> doomed;
  for (Node* root : std::vector(root_nodes())) {
    std::erase(root->siblings(), root);
    root->mark_destroyed(doomed);
  }
  // Marked by hand rather than through announce_destruction(), which would call on_disable and
  // on_destroy.
  for (Node* node : doomed) {
    for (const auto& component : node->components_) {
      component->removed_ = true;
      component->enabled_ = false;
      drop_routines(*component);
    }
  }
  resume_routines();  // frees the routines just dropped, while their nodes are still there
  unstarted.clear();
  for (auto& list : phase_lists) list.clear();
  for (Node* node : doomed) delete node;
}

}  // namespace engine
