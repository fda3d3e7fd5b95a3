// Inside the engine: who gets which callback when, and the one place where a callback's exception is caught.
#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

inline namespace engine {

void report_error(const Node* node, std::string_view message);

template <class Action>
void guarded(const Node* node, Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    report_error(node, error.what());
  }
}

class Lifecycle {
 public:
  // Gives the component the creation, enable or disable callback that its node's state calls for.
  static void settle(Component& component);
  static void settle_tree(Node& node);
  static void announce_destruction(Component& component);

  static void start_pending();
  static void fixed_update(float seconds);
  static void update(float seconds);
  static void late_update(float seconds);

  // Calls `action` for every component of `node`, or of the whole scene, that is getting callbacks.
  static void notify(Node& node, const std::function<void(Component&)>& action);
  static void notify_all(const std::function<void(Component&)>& action);

  static void bury(Node& node);
  static void bury(Component& component);
  // Frees what was destroyed in this frame.
  static void sweep();
  // Frees every node at once, without a callback.
  static void discard_all();

 private:
  static void run_phase(Component::Phase phase, void (Component::*callback)(float), float seconds);
};

}  // namespace engine
