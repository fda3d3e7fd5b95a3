// A rectangle in the field that notices others. When two begin to overlap, the components of both nodes get
// on_contact, once, at the next fixed step.
#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

inline namespace engine {

class Trigger final : public SealedComponent<Trigger> {
 public:
  Vec2 size;  // in world units, whatever the node's scale

  void on_enable() override;
  void on_disable() override;

 private:
  friend void deliver_contacts();

  std::vector<NodeRef> touching_;
};

// For the frame.
void deliver_contacts();

}  // namespace engine
