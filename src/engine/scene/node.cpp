/*
 * Holds the tree of nodes, the handles that refer to them and an index of their names. A handle is
 * a slot number with a generation, checked at each use, so it notices when its node has been
 * deleted. Changes of activity first set the flags of a whole subtree and only then let Lifecycle
 * give the callbacks, which therefore see a consistent tree. Destroying likewise marks and
 * announces at once but leaves the deletion to the sweep.
 */
#include "engine/scene/node.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "engine/scene/frame.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/tree.h"
#include "engine/scene/tween.h"

inline namespace engine {
namespace {

// Slots are reused. If the node in slot 7 has generation 1, its deletion makes that 2; the next
// node there gets handles with 2, and old ones with 1 no longer match.
struct Slot {
  Node* node = nullptr;
  uint32_t generation = 1;  // an empty handle has 0, so it matches no slot
};

// Lets the index be searched with a string_view without building a string.
struct NameHash : std::hash<std::string_view> {
  using is_transparent = void;
};

struct Tree {
  // Starts with one slot that is never handed out, because new nodes take free or appended ones;
  // node_count() subtracts it.
  std::vector<Slot> slots{1};
  std::vector<uint32_t> free_slots;
  std::vector<Node*> roots;
  std::unordered_map<std::string, std::vector<Node*>, NameHash, std::equal_to<>> by_name;
  uint64_t raise_counter = 0;
};

// Never destroyed: handles in other static objects may be asked about their nodes while the program ends.
Tree& tree = *new Tree;

void index_name(Node& node) {
  if (!node.name().empty()) tree.by_name[node.name()].push_back(&node);
}

void unindex_name(Node& node) {
  const auto entry = tree.by_name.find(node.name());
  if (entry == tree.by_name.end()) return;
  std::erase(entry->second, &node);
  if (entry->second.empty()) tree.by_name.erase(entry);
}

// The node's place among its siblings, and theirs above it, from the root down: these compare in tree order.
std::vector<ptrdiff_t> tree_place(const Node& node) {
  const NodeRef parent = node.parent();
  std::vector<ptrdiff_t> place = parent ? tree_place(*parent) : std::vector<ptrdiff_t>();
  // The third child of the first root has the place {0, 2}, which sorts after its parent's {0} and
  // before the second root's {1}.
  const auto& siblings = parent ? parent->live_children() : tree.roots;
  place.push_back(std::ranges::find(siblings, &node) - siblings.begin());
  return place;
}

std::pair<std::string_view, std::string_view> split_first(std::string_view path) {
  const size_t slash = path.find('/');
  // "Row/Text" gives "Row" and "Text"; "Row" gives an empty rest, at which try_child() stops and
  // returns the node it has reached.
  if (slash == path.npos) return {path, {}};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

NodeRef require(NodeRef found, const Node* under, std::string_view path) {
  if (found != NodeRef()) return found;
  if (under) throw std::runtime_error(fmt::format("no node \"{}\" below \"{}\"", path, under->path()));
  throw std::runtime_error(fmt::format("no active node \"{}\"", path));
}

}  // namespace

NodeRef::NodeRef(const Node& node) : NodeRef(node.self_) {}

NodeRef::operator bool() const {
  const Slot& slot = tree.slots[slot_];
  // The generation must be compared first: a freed slot holds a null node.
  return slot.generation == generation_ && !slot.node->destroyed();
}

Node* NodeRef::operator->() const {
  const Slot& slot = tree.slots[slot_];
  // Unlike the test for truth, this accepts a destroyed node until it is swept, so destroy
  // callbacks can still use theirs.
  if (slot.generation == generation_) return slot.node;
  throw std::runtime_error(generation_ == 0 ? "use of a node that was never bound" : "use of a node that is gone");
}

Node::Node(std::string name) : name_(std::move(name)) {
  if (tree.free_slots.empty()) {
    // A new slot goes through the free list too, so that the lines below serve both cases.
    tree.free_slots.push_back(static_cast<uint32_t>(tree.slots.size()));
    tree.slots.emplace_back();
  }
  self_.slot_ = tree.free_slots.back();
  tree.free_slots.pop_back();
  tree.slots[self_.slot_].node = this;
  self_.generation_ = tree.slots[self_.slot_].generation;
  index_name(*this);
}

Node::~Node() {
  // Raising the generation cuts off the remaining handles. The name and the parent's list need no
  // care here, as they were dealt with when the node was marked.
  tree.slots[self_.slot_] = {nullptr, self_.generation_ + 1};
  tree.free_slots.push_back(self_.slot_);
}

NodeRef create_node(std::string name, NodeRef parent, bool active) {
  Node* above = parent == NodeRef() ? nullptr : &*parent;
  if (above && above->destroyed()) throw std::runtime_error(fmt::format("\"{}\" has a destroyed parent", name));
  Node* node = new Node(std::move(name));
  node->parent_ = above;
  node->siblings().push_back(node);
  node->active_self_ = active;
  // Has no callbacks to give, as the node has no components yet; attach() settles each one later.
  node->refresh_active();
  return *node;
}

void Node::set_name(std::string name) {
  // Must run under the old name, which is the key of the entry to remove.
  unindex_name(*this);
  name_ = std::move(name);
  if (!destroyed_) index_name(*this);
}

std::string Node::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

NodeRef Node::parent() const { return parent_ ? NodeRef(*parent_) : NodeRef(); }

std::vector<NodeRef> Node::children() const {
  std::vector<NodeRef> handles;
  for (const Node* child : children_) handles.emplace_back(*child);
  return handles;
}

std::vector<Node*>& Node::siblings() const { return parent_ ? parent_->children_ : tree.roots; }

void Node::set_parent(NodeRef parent, bool keep_world_position) {
  if (destroyed_ || parent->destroyed()) return destroy();
  // Taken before the move, since it depends on the old parent.
  const Vec2 place = world_position();
  // Asks for a redraw while the node still counts as active in its old place.
  touch();
  std::erase(siblings(), this);
  parent_ = &*parent;
  siblings().push_back(this);
  if (keep_world_position) set_world_position(place);
  raise();
  refresh_active();
  // Components whose state has not changed get no callback from this.
  Lifecycle::settle_tree(*this);
}

NodeRef Node::try_child(std::string_view path) const {
  if (path.empty()) return *this;
  const auto [first, rest] = split_first(path);
  for (const Node* child : children_) {
    if (child->name_ != first) continue;
    // A namesake without the rest of the path does not end the search: with two children "Row",
    // "Row/Text" finds the one that has a "Text".
    if (const NodeRef found = child->try_child(rest); found != NodeRef()) return found;
  }
  return {};
}

NodeRef Node::try_find(std::string_view path) const {
  // A match directly below wins over deeper ones; after that, each child's whole subtree is
  // searched in turn.
  if (const NodeRef direct = try_child(path); direct != NodeRef()) return direct;
  for (const Node* child : children_) {
    if (const NodeRef found = child->try_find(path); found != NodeRef()) return found;
  }
  return {};
}

NodeRef Node::child(std::string_view path) const { return require(try_child(path), this, path); }

NodeRef Node::find(std::string_view path) const { return require(try_find(path), this, path); }

NodeRef try_find_node(std::string_view path) {
  const auto [first, rest] = split_first(path);
  const auto entry = tree.by_name.find(first);
  if (entry == tree.by_name.end()) return {};
  NodeRef best;
  for (const Node* candidate : entry->second) {
    // Only the node that the path starts with has to be active; those below it are found either
    // way.
    const NodeRef found = candidate->active() ? candidate->try_child(rest) : NodeRef();
    // The index is in order of naming, so places are compared to return the first match in tree
    // order.
    if (found && (!best || tree_place(*found) < tree_place(*best))) best = found;
  }
  return best;
}

NodeRef find_node(std::string_view path) { return require(try_find_node(path), nullptr, path); }

const std::vector<Node*>& root_nodes() { return tree.roots; }

// Destroyed nodes count until they are swept.
size_t node_count() { return tree.slots.size() - 1 - tree.free_slots.size(); }

void Node::mark_destroyed(std::vector<Node*>& doomed) {
  destroyed_ = true;
  active_ = false;
  unindex_name(*this);
  doomed.push_back(this);
  for (Node* child : children_) child->mark_destroyed(doomed);
}

void Node::destroy() {
  if (destroyed_) return;
  // Comes before the marking, which clears the flag that touch() looks at.
  touch();
  std::erase(siblings(), this);
  std::vector<Node*> doomed;
  // The whole subtree is marked before the first callback, so a callback that destroys one of
  // these nodes again does nothing.
  mark_destroyed(doomed);
  for (Node* node : doomed) {
    for (size_t i = 0; i < node->components_.size(); ++i) Lifecycle::announce_destruction(*node->components_[i]);
    Lifecycle::bury(*node);
  }
}

void Node::destroy_children() {
  for (Node* child : std::vector(children_)) child->destroy();
}

void Node::refresh_active() {
  const bool now = active_self_ && !destroyed_ && (!parent_ || parent_->active_);
  // The children depend on this value alone, so if it stands, theirs do too.
  if (now == active_) return;
  active_ = now;
  request_redraw();
  for (Node* child : children_) child->refresh_active();
}

void Node::set_active(bool active) {
  if (active) raise();
  active_self_ = active;
  // A node switched on below an inactive parent stays inactive and gets no callbacks until that
  // parent is activated.
  const bool before = active_;
  refresh_active();
  if (active_ != before) Lifecycle::settle_tree(*this);
}

void Node::activate_together(const std::vector<NodeRef>& nodes) {
  for (const NodeRef node : nodes) {
    node->active_self_ = true;
    node->refresh_active();
  }
  for (const NodeRef node : nodes) Lifecycle::settle_tree(*node);
}

void Node::show(bool shown) {
  if (shown) raise();
  if (!shown) stop_scale_tweens(*this);
  set_scale(shown ? 1.f : 0.f);
}

void Node::raise() {
  // Counting starts at 1, so a node never raised, at 0, lies below those that were.
  if (traits.modal || traits.stacked) change(raised_at_, ++tree.raise_counter);
}

void Node::set_scale(Vec2 scale) {
  // Growing from scale 0 counts as being shown, so a tween that opens a window also brings it to
  // the top.
  if (!shown()) raise();
  change(scale_, scale);
}

Transform Node::world_transform() const {
  // Worked out up to the root on each call; nothing is stored that a moved parent would have to
  // refresh.
  const Transform own = Transform::of(position_, scale_, rotation_);
  return parent_ ? parent_->world_transform() * own : own;
}

Vec2 Node::world_position() const { return world_transform().origin; }

void Node::set_world_position(Vec2 position) {
  set_position(parent_ ? parent_->world_transform().unapply(position) : position);
}

Component& Node::attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  // The owner and the kinds are set before settling, as on_create may already ask for them. On an
  // active node, on_create and on_enable have run by the time this returns; on_start waits for
  // start_pending().
  attached.node_ = this;
  note_kinds();
  Lifecycle::settle(attached);
  return attached;
}

void Node::note_kinds() {
  // Built anew, since after a removal another component of the same kind may still need the bit.
  kinds_ = 0;
  for (const auto& component : components_) kinds_ |= component->kind_ ? component->kind_->bit : 0;
}

void Node::touch() const {
  if (active_) request_redraw();
}

void Node::fail_component(const std::type_info& type) const {
  // The demangled name is allocated with malloc, hence std::free; if demangling fails, the raw
  // name is shown.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  throw std::runtime_error(fmt::format("\"{}\" has no {}", path(), readable ? readable.get() : type.name()));
}

}  // namespace engine
