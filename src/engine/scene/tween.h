// Changes of a node over time. A tween ends silently with its node. For a sequence, delay the later ones:
//
//   tween_move(node, up, 0.2f);
//   tween_move(node, down, 0.6f).delayed(0.2f).then([node] { node->destroy(); });
#pragma once

#include <functional>
#include <vector>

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

  enum class Kind { kMove, kMoveX, kScale, kFade, kPunch, kShake };

  NodeRef node_;
  Kind kind_{};
  Ease ease_ = Ease::kOut;
  Vec2 from_, value_;
  std::vector<Vec2> swings_;  // of a punch or shake: where each swing takes it, from the start
  float duration_ = 0, elapsed_ = 0;
  bool begun_ = false;
  std::function<void()> completion_;
};

Tween& tween_move(NodeRef node, Vec2 local_position, float seconds);
// Moves only across, so that whatever moves the node up or down meanwhile goes on doing so.
Tween& tween_move_x(NodeRef node, float local_x, float seconds);
Tween& tween_scale(NodeRef node, Vec2 scale, float seconds);
Tween& tween_fade(NodeRef node, float alpha, float seconds);

// Both swing `vibrations` times about the starting value, each swing smaller than the one before, and then come back
// to it; the swings share the time equally.
//
// A punch swings by `punch` first, then the other way by `elasticity` times as far (0: never past the start), and so
// on. A shake swings by `strength` in a direction drawn from the random source, and each later swing heads back the
// way the one before came, turned by up to half of `randomness` degrees either way.
Tween& tween_punch_scale(NodeRef node, Vec2 punch, float seconds, int vibrations, float elasticity);
Tween& tween_shake(NodeRef node, Vec2 strength, float seconds, int vibrations, float randomness);

// Whether a tween is changing this node or one above it.
bool is_tweening(NodeRef node);

void stop_scale_tweens(NodeRef node);

// For the frame.
void advance_tweens(float seconds);

}  // namespace engine
