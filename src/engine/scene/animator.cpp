/*
 * Works out a node's pose from the clock each time it is asked for, so nothing advances between
 * frames. Playing an animation only records which one and when it began; pose() turns the time
 * since then into a value for each channel.
 */
#include "engine/scene/animator.h"

#include "engine/scene/frame.h"
#include "engine/scene/node.h"

inline namespace engine {
namespace {

float sample(const std::vector<Animation::Key>& keys, float time, float at_rest) {
  if (keys.empty()) return at_rest;
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (time >= keys[i].time) continue;
    // The checks above leave time before this key and not before the last, so the divisor is above
    // zero. A quarter of the way from 0 to 10 gives 2.5 with two keys, but about 1.56 with more.
    const float share = (time - keys[i - 1].time) / (keys[i].time - keys[i - 1].time);
    // Two keys make a steady motion, such as a spin; more make a gesture, which eases between its poses.
    return std::lerp(keys[i - 1].value, keys[i].value, keys.size() == 2 ? share : share * share * (3 - 2 * share));
  }
  return keys.back().value;
}

}  // namespace

float Animation::length() const {
  float last = 0;
  for (const auto& channel : keys) {
    if (!channel.empty()) last = std::max(last, channel.back().time);
  }
  return last;
}

void Animator::on_enable() {
  playing_ = nullptr;
  began_ = game_time();
  for (const auto& animation : animations) {
    if (animation->autoplays) (animation->loops ? idle_ : playing_) = animation.get();
  }
}

void Animator::play(std::string_view name) {
  for (const auto& animation : animations) {
    if (animation->name != name) continue;
    playing_ = animation.get();
    began_ = game_time();
    node().touch();
  }
}

void Animator::set_running(bool running) {
  running_ = running;
  node().touch();
}

Pose Animator::pose() const {
  double time = (game_time() - began_) * speed;
  const Animation* shown = playing_;
  // A finished gesture gives way to the idle loop, which ignores speed and counts from the same
  // start: after a gesture of 0.5 seconds the loop comes in at its own 0.5.
  if (idle_ && (!shown || (!shown->loops && time >= shown->length()))) {
    shown = idle_;
    time = game_time() - began_;
  }
  if (!shown || !running_) return {};
  // A loop of no length is left alone, as fmod by zero gives no number.
  if (shown->loops && shown->length() > 0) time = std::fmod(time, shown->length());

  const auto at = [&](Animation::Channel channel, float at_rest) {
    return sample(shown->keys[channel], static_cast<float>(time), at_rest);
  };
  return {.offset = {at(Animation::kX, 0), at(Animation::kY, 0)},
          .scale = {at(Animation::kScaleX, 1), at(Animation::kScaleY, 1)},
          .rotation = at(Animation::kRotation, 0),
          .alpha = at(Animation::kAlpha, 1),
          .flash = at(Animation::kFlash, 0),
          .moving = time < shown->length()};
}

void Node::play(std::string_view animation) {
  if (auto* animator = try_get<Animator>()) animator->play(animation);
  for (Node* child : children_) child->play(animation);
}

}  // namespace engine
