// One named thing in the scene's tree: a place, a size, children and components.
// There are two ways to hide one. Inactive: no callbacks, not drawn, not found by name. Scale 0 (show(false)): not
// drawn and not tappable, but found, and its routines run.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/art/sprite.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

inline namespace engine {

// How a node takes part in drawing and touch. Markup sets these.
struct NodeTraits {
  int order = 0;           // among siblings, a higher order is drawn later
  bool world = false;      // a root whose tree is in world units and seen through the camera
  bool blocks = false;     // swallows the touches within its rectangle
  bool modal = false;      // swallows every touch meant for what lies behind it; the last one shown is on top
  bool dims = false;       // darkens the screen behind it
  bool transient = false;  // an effect that passes over other things, so the audit lets it overlap them
  bool stacked = false;    // drawn among the modal nodes: above those shown before it, below those shown after
  bool meter = false;      // the fill of a bar: the size of its x scale is the share that is filled
  bool survives = false;   // a root that is kept when another scene is loaded
};

class Node {
 public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  const std::string& name() const { return name_; }
  void set_name(std::string name);
  std::string path() const;

  NodeRef parent() const;
  // A copy, so the caller may destroy or move them as it goes.
  std::vector<NodeRef> children() const;
  const std::vector<Node*>& live_children() const { return children_; }
  void set_parent(NodeRef parent, bool keep_world_position = false);

  // By a path of children, active or not: "Row/Text". Throws, naming the path, when there is none.
  NodeRef child(std::string_view path) const;
  NodeRef try_child(std::string_view path) const;
  // The same, but the path's first part may lie at any depth below this node.
  NodeRef find(std::string_view path) const;
  NodeRef try_find(std::string_view path) const;

  // At once unfindable and without callbacks; the memory goes at the end of the frame.
  void destroy();
  void destroy_children();
  bool destroyed() const { return destroyed_; }

  void set_active(bool active);
  // All are active before the first of them gets a callback.
  static void activate_together(const std::vector<NodeRef>& nodes);
  bool active_self() const { return active_self_; }
  // This node and all above it.
  bool active() const { return active_; }

  // Scale 1 or 0. Hiding also ends the node's scale tweens, which would bring it back.
  void show(bool shown = true);
  void hide() { show(false); }
  bool shown() const { return scale_.x != 0 && scale_.y != 0; }

  // Puts a modal or stacked node on top of its modal siblings, as showing or activating it does.
  void raise();
  uint64_t raised_at() const { return raised_at_; }

  // Of the node's centre, from its parent's centre.
  Vec2 position() const { return position_; }
  void set_position(Vec2 position) { change(position_, position); }
  // Screen units under the canvas, world units in the field.
  Vec2 world_position() const;
  void set_world_position(Vec2 position);
  Transform world_transform() const;

  // A negative x scale mirrors.
  Vec2 scale() const { return scale_; }
  void set_scale(Vec2 scale);
  void set_scale(float scale) { set_scale({scale, scale}); }
  float rotation() const { return rotation_; }
  void set_rotation(float degrees) { change(rotation_, degrees); }
  // Always in screen units.
  Vec2 size() const { return size_; }
  void set_size(Vec2 size) { change(size_, size); }
  // Of this node and all below it.
  float alpha() const { return alpha_; }
  void set_alpha(float alpha) { change(alpha_, alpha); }

  NodeTraits traits;

  template <class T>
  T* try_get() const {
    if constexpr (std::is_base_of_v<SealedComponent<T>, T>) {
      // Every frame asks every node drawn for its widgets, most of which it lacks: this answers without a look at
      // the components, which are seldom in the cache by then.
      constexpr const auto* kind = &SealedComponent<T>::kKind;
      if ((kinds_ & kind->bit) == 0) return nullptr;
      for (const auto& component : components_) {
        if (component->kind_ == kind) return static_cast<T*>(component.get());
      }
    } else {
      for (const auto& component : components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
      }
    }
    return nullptr;
  }

  // Whether the node may have a sealed component of any of these kinds, known from its marks alone: false means
  // that it has none, which is all that a look at every node of a frame needs to know of most of them.
  template <class... Kinds>
  bool may_have() const {
    return (kinds_ & (SealedComponent<Kinds>::kKind.bit | ...)) != 0;
  }

  template <class T>
  T& get() const {
    T* found = try_get<T>();
    if (!found) fail_component(typeid(T));
    return *found;
  }

  // On this node or the nearest above it that has one: how a button reaches its window's component.
  template <class T>
  T& get_above() const {
    for (const Node* node = this; node; node = node->parent_) {
      if (T* found = node->try_get<T>()) return *found;
    }
    fail_component(typeid(T));
  }

  template <class T>
  T& add() {
    return static_cast<T&>(attach(std::make_unique<T>()));
  }
  Component& attach(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Shortcuts to the node's widget; each throws when there is none. On a button or a text field, the text is that of
  // its child "Text".
  const std::string& text() const;
  void set_text(std::string_view text);
  // The colour of a label's text, or the tint of a picture or panel.
  void set_color(Color color);
  Sprite sprite() const;
  void set_sprite(Sprite sprite);
  // A disabled button is drawn faint and swallows its taps.
  void set_enabled(bool enabled);
  // Switches a panel or button to its `selected` style and back.
  void set_selected(bool selected);
  // Starts the animation of this name on this node and on all below it that have one.
  void play(std::string_view animation);

  // Tells the renderer that something of this node has changed.
  void touch() const;

 private:
  friend class Lifecycle;
  friend class NodeRef;
  friend NodeRef create_node(std::string name, NodeRef parent, bool active);

  explicit Node(std::string name);

  template <class T>
  void change(T& field, T value) {
    if (field == value) return;
    field = value;
    touch();
  }

  std::vector<Node*>& siblings() const;
  void refresh_active();
  void mark_destroyed(std::vector<Node*>& doomed);
  [[noreturn]] void fail_component(const std::type_info& type) const;

  void note_kinds();

  // What drawing a frame reads of every node comes first, so that it takes as few cache lines as can be: these flags
  // fill the room left after the traits.
  bool active_self_ = false, active_ = false, destroyed_ = false;
  NodeRef self_;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  uint64_t kinds_ = 0;  // the bits of the kinds of its sealed components
  Vec2 position_, scale_{1, 1}, size_;
  float rotation_ = 0, alpha_ = 1;
  uint64_t raised_at_ = 0;
  std::string name_;
};

}  // namespace engine
