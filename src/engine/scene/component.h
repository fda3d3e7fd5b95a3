// Behaviour attached to a node. A component gets callbacks only while its node is active.
// An exception that leaves a callback is logged with the node's path, and the game goes on.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/scene/node_ref.h"

inline namespace engine {

class Routine;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;

  Node& node() const { return *node_; }

  // Runs `routine` up to its first wait. It is dropped when the node is deactivated or destroyed.
  void start(Routine routine);

  // Calls `action` after this many seconds of game time, on the same terms.
  void after(float delay, std::function<void()> action);

  // Takes the component off its node at the end of the frame; it gets no more callbacks.
  void remove();

  // As soon as the node exists and is active: before its creator has placed it.
  virtual void on_create() {}
  // Before the first update or contact.
  virtual void on_start() {}
  virtual void on_enable() {}
  virtual void on_disable() {}
  // Also when the game quits.
  virtual void on_destroy() {}

  // The defaults take the component off the frame's lists, so only those that override them cost anything.
  virtual void on_update(float /*seconds*/) { wants_[kUpdate] = false; }
  virtual void on_fixed_update(float /*seconds*/) { wants_[kFixedUpdate] = false; }
  virtual void on_late_update(float /*seconds*/) { wants_[kLateUpdate] = false; }

  // Another node's trigger has begun to overlap this node's.
  virtual void on_contact(Node& /*other*/) {}

  virtual void on_pause(bool /*paused*/) {}
  virtual void on_focus(bool /*focused*/) {}
  virtual void on_quit() {}

 protected:
  // Widgets are copied from a template's prototypes, which belong to no node.
  Component(const Component&) = default;
  Component& operator=(const Component&) = default;

  // What a sealed component class marks its components with; see SealedComponent.
  struct Kind {
    // One of 64, made from the class's name and so shared by chance with a few others: a node that has none of its
    // kinds' bits has none of those kinds.
    uint64_t bit;
  };
  explicit Component(const Kind* kind) : kind_(kind) {}

 private:
  friend class Node;
  friend class Lifecycle;

  enum Phase { kUpdate, kFixedUpdate, kLateUpdate, kPhaseCount };

  const Kind* kind_ = nullptr;
  Node* node_ = nullptr;
  bool wants_[kPhaseCount] = {true, true, true};
  bool created_ = false;
  bool enabled_ = false;
  bool started_ = false;
  bool removed_ = false;
};

// One of 64 bits for the class, from a hash of its name.
template <class T>
constexpr uint64_t kind_bit() {
  const std::string_view name = __PRETTY_FUNCTION__;  // names T
  uint64_t hash = 14695981039346656037u;
  for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 1099511628211u;
  return uint64_t{1} << (hash >> 58);
}

// The base of a component class that nothing derives from, such as a widget that every frame looks for on every node
// drawn: a node finds one by its mark, without a cast.
//
//   class Label final : public SealedComponent<Label> { ... };
template <class Self>
class SealedComponent : public Component {
 public:
  static constexpr Kind kKind{kind_bit<Self>()};

 protected:
  SealedComponent() : Component(&kKind) { static_assert(std::is_final_v<Self>, "a sealed component is final"); }
};

}  // namespace engine
