// Keyframe animations from markup. An animation is only for show: it moves, scales, turns and fades the picture of
// a node on top of what code has set, and is worked out only when the node is drawn.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

inline namespace engine {

struct Animation {
  enum Channel { kX, kY, kScaleX, kScaleY, kRotation, kAlpha, kFlash, kChannelCount };
  struct Key {
    float time, value;
  };

  std::string name;
  bool loops = false;
  bool autoplays = false;
  std::array<std::vector<Key>, kChannelCount> keys;

  float length() const;
};

struct Pose {
  Vec2 offset, scale{1, 1};
  float rotation = 0, alpha = 1;
  float flash = 0;  // how much brighter, from 0 to 1
  bool moving = false;
};

class Animator final : public SealedComponent<Animator> {
 public:
  std::vector<std::shared_ptr<const Animation>> animations;
  float speed = 1;

  // Starts it from its beginning, if this animator has it. At its end the autoplaying loop takes over again;
  // without one the last pose stays.
  void play(std::string_view name);

  // While off, the node is drawn at rest.
  void set_running(bool running);

  Pose pose() const;

  void on_enable() override;

 private:
  const Animation* playing_ = nullptr;
  const Animation* idle_ = nullptr;
  double began_ = 0;
  bool running_ = true;
};

}  // namespace engine
