// Markup that has been checked and laid out once, from which nodes are then made quickly.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

inline namespace engine {

struct Blueprint {
  std::string name;
  Vec2 position, scale{1, 1}, size;
  float rotation = 0, alpha = 1;
  bool active = true;
  NodeTraits traits;
  std::vector<std::function<std::unique_ptr<Component>()>> components;
  std::vector<Blueprint> children;
};

// Its children are the scene's roots. Throws, with file and line, on a mistake in the markup.
Blueprint scene_blueprint(std::string_view name);

// All the nodes exist before the first creation callback runs.
void build_roots(const Blueprint& scene);

}  // namespace engine
