/*
 * Compiles markup into trees of blueprints and builds nodes from them. An expanded element is read
 * into boxes, laid out, and flattened into blueprints whose positions are relative to their
 * parent's centre. A scene is compiled root by root on each call, while a template is compiled at
 * its first use and then kept. Nodes are built under an inactive root, which is activated only
 * when its whole tree stands.
 */
#include "engine/markup/blueprint.h"

#include <fmt/format.h>

#include <cctype>
#include <map>

#include "engine/markup/box.h"
#include "engine/markup/library.h"
#include "engine/platform/paths.h"
#include "engine/scene/camera.h"
#include "engine/scene/tree.h"

inline namespace engine {
namespace {

// A template's root has no parent to fill, so one that gives no width gets that of a row in a window's list.
constexpr float kTemplateWidth = 556;

// Converts positions only, and those of all descendants, whatever their own world flag says; sizes
// and scales stay as they are.
void to_world_units(Blueprint& blueprint) {
  blueprint.position = blueprint.position / kScreenUnitsPerWorldUnit;
  for (Blueprint& child : blueprint.children) to_world_units(child);
}

// Puts the box's node into `parent`, or only its children when it is a mere container.
void emit(Box& box, Vec2 parent_centre, std::vector<Blueprint>& parent) {
  // A box with a widget but without is_node still gets a node, yet its children become siblings
  // after it, placed from the same parent centre.
  const bool makes_node = box.is_node || !box.node.components.empty();
  if (makes_node) {
    Blueprint& node = parent.emplace_back(std::move(box.node));
    node.position = box.rect.centre() - parent_centre;
    node.size = box.rect.size();
  }
  for (Box& child : box.children) {
    box.is_node ? emit(child, box.rect.centre(), parent.back().children) : emit(child, parent_centre, parent);
  }
}

Blueprint compile(const XmlElement& element, Vec2 room, bool fills_height) {
  Box box = read_box(element);
  // Forces exactly one entry in `root`, with the whole tree below it, so that front() is valid.
  box.is_node = true;
  lay_out_root(box, room, fills_height);
  std::vector<Blueprint> root;
  emit(box, {}, root);
  if (root.front().traits.world) to_world_units(root.front());
  return std::move(root.front());
}

// `active` stands in for the blueprint's own flag, so that callers can hold back a root while its
// children take theirs.
NodeRef build_inactive(const Blueprint& blueprint, NodeRef parent, bool active) {
  const NodeRef handle = create_node(blueprint.name, parent, active);
  Node& node = *handle;
  node.set_position(blueprint.position);
  node.set_scale(blueprint.scale);
  node.set_size(blueprint.size);
  node.set_rotation(blueprint.rotation);
  node.set_alpha(blueprint.alpha);
  node.traits = blueprint.traits;
  node.raise();
  for (const auto& make : blueprint.components) node.attach(make());
  for (const Blueprint& child : blueprint.children) build_inactive(child, handle, child.active);
  return handle;
}

}  // namespace

Blueprint scene_blueprint(std::string_view name) {
  std::string file(name);
  for (char& letter : file) letter = static_cast<char>(std::tolower(letter));
  const XmlElement document = expand(read_xml(assets_dir() / "scenes" / (file + ".xml"))).front();
  Blueprint scene;
  for (const XmlElement& element : document.children) {
    Blueprint& root = scene.children.emplace_back(compile(element, kScreenSize, true));
    // The layout is centred on the origin, and a world root is already in world units here, so the
    // shift comes after compiling.
    root.position = root.position + (root.traits.world ? kCameraRest : kScreenCentre);
  }
  return scene;
}

void build_roots(const Blueprint& scene) {
  std::vector<NodeRef> roots;
  for (const Blueprint& root : scene.children) roots.push_back(build_inactive(root, {}, false));
  std::vector<NodeRef> wanted;
  for (size_t i = 0; i < roots.size(); ++i) {
    if (scene.children[i].active) wanted.push_back(roots[i]);
  }
  Node::activate_together(wanted);
}

Template Template::named(std::string_view name) {
  // Map entries keep their address as others are added, so a Template can point at its blueprint.
  // If compiling throws, nothing is stored and the next call tries again.
  static std::map<std::string, Blueprint, std::less<>> compiled;
  auto entry = compiled.find(name);
  if (entry == compiled.end()) {
    const XmlElement* markup = find_template_markup(name);
    if (!markup) throw std::runtime_error(fmt::format("no template \"{}\"", name));
    entry = compiled.emplace(name, compile(expand(*markup).at(0), {kTemplateWidth, kScreenSize.y}, false)).first;
  }
  Template found;
  found.blueprint_ = &entry->second;
  return found;
}

bool Template::exists(std::string_view name) { return find_template_markup(name) != nullptr; }

NodeRef Template::instantiate(NodeRef parent) const {
  if (!blueprint_) throw std::runtime_error("use of a template that was never loaded");
  const NodeRef copy = build_inactive(*blueprint_, *parent, false);
  copy->set_active(blueprint_->active);
  return copy;
}

}  // namespace engine
