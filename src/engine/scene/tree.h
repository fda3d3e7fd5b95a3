// The scene as a whole: finding nodes, making them from templates, loading another scene.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

inline namespace engine {

// By name or path. The first part may lie at any depth and must be active; the rest are children, active or not.
// Of equal names the first in tree order wins. Throws, naming the path, when there is none.
NodeRef find_node(std::string_view path);
NodeRef try_find_node(std::string_view path);

// An empty node; a root when there is no parent.
NodeRef create_node(std::string name, NodeRef parent = {}, bool active = true);

// A window, effect or figure described in assets/, from which copies are made.
struct Blueprint;
class Template {
 public:
  constexpr Template() = default;

  // Throws, naming it, when there is no such template or its markup has a mistake.
  static Template named(std::string_view name);
  static bool exists(std::string_view name);

  // The copy has the name, place and scale that its markup gives it.
  NodeRef instantiate(NodeRef parent) const;

  explicit operator bool() const { return blueprint_ != nullptr; }
  bool operator==(const Template&) const = default;

 private:
  const Blueprint* blueprint_ = nullptr;
};

inline NodeRef instantiate(std::string_view name, NodeRef parent) { return Template::named(name).instantiate(parent); }

// At the start of the next frame, replaces every root but the survivors by assets/scenes/<name in lower case>.xml.
void load_scene(std::string_view name);

const std::vector<Node*>& root_nodes();

// How many nodes exist.
size_t node_count();

// The first such component on an active node, in tree order.
template <class T>
T* find_component(const std::vector<Node*>& nodes = root_nodes()) {
  for (Node* node : nodes) {
    if (!node->active()) continue;
    if (T* found = node->try_get<T>()) return found;
    if (T* found = find_component<T>(node->live_children())) return found;
  }
  return nullptr;
}

}  // namespace engine
