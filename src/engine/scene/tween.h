// Changes of a node over time. A tween ends silently with its node. For a sequence, delay the later ones:
//
//   tween_move(node, up, 0.2f);
//   tween_move(node, down, 0.6f).delayed(0.2f).then([node] { node->destroy(); });
#pragma once

#include <functional>

#include "engine/base/geometry.h"
#include "engine/scene/node_ref.h"

inline namespace engine {

enum class Ease { kLinear, kOut, kIn };

// Valid until the next tween is made.
class Tween {
 public:
  // It takes its starting value when the delay is over.
  Tween& delayed(float seconds);
  Tween& eased(Ease ease);
  Tween& then(std::function<void()> completion);

 private:
  friend struct Tweens;

  enum class Kind { kMove, kScale, kFade, kPunch, kShake };

  NodeRef node_;
  Kind kind_{};
  Ease ease_ = Ease::kOut;
  Vec2 from_, value_;
  float duration_ = 0, elapsed_ = 0;
  bool begun_ = false;
  std::function<void()> completion_;
};

Tween& tween_move(NodeRef node, Vec2 local_position, float seconds);
Tween& tween_scale(NodeRef node, Vec2 scale, float seconds);
Tween& tween_fade(NodeRef node, float alpha, float seconds);

// Both swing about the starting value, die out and end on it.
Tween& tween_punch_scale(NodeRef node, Vec2 punch, float seconds);
Tween& tween_shake(NodeRef node, Vec2 strength, float seconds);

// Whether a tween is changing this node or one above it.
bool is_tweening(NodeRef node);

void stop_scale_tweens(NodeRef node);

// For the frame.
void advance_tweens(float seconds);

}  // namespace engine
