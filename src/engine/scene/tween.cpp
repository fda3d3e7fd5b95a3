/*
 * Runs timed changes of a node's position, scale or alpha. The tween_ functions append to one
 * shared list and return the entry, so that delay, easing and completion can be set on it;
 * advance_all then moves the entries along, applies their values and calls completions. A tween is
 * over once its node_ tests false, whether it finished, was stopped or lost its node, and such
 * entries stay in the list until the end of a pass.
 */
#include "engine/scene/tween.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/base/initial_values.h"
#include "engine/base/random.h"
#include "engine/scene/lifecycle.h"

inline namespace engine {

struct Tweens {
  using Kind = Tween::Kind;

  static inline std::vector<Tween> running;

  static Tween& add(NodeRef node, Kind kind, Vec2 value, float seconds, std::vector<Vec2> swings = {}) {
    Tween& tween = running.emplace_back();
    tween.node_ = node;
    tween.kind_ = kind;
    tween.value_ = value;
    tween.swings_ = std::move(swings);
    tween.duration_ = seconds;
    return tween;
  }

  static bool scales(const Tween& tween) { return tween.kind_ == Kind::kScale || tween.kind_ == Kind::kPunch; }

  // Half way through, kOut has covered 0.75 of the distance, kIn 0.25 and kLinear 0.5.
  static float eased(Ease ease, float share) {
    if (ease == Ease::kOut) return share * (2 - share);
    return ease == Ease::kIn ? share * share : share;
  }

  // The swings die out evenly: the last of n is 1/n of the first.
  static float fading(int swing, int vibrations) {
    return 1 - static_cast<float>(swing) / static_cast<float>(vibrations);
  }

  static std::vector<Vec2> punch_swings(Vec2 punch, int vibrations, float elasticity) {
    std::vector<Vec2> swings;
    for (int swing = 0; swing < vibrations; ++swing) {
      // A punch of 0.2 with 4 vibrations and elasticity 0.5 swings to 0.2, -0.075, 0.1 and -0.025.
      swings.push_back(punch * (fading(swing, vibrations) * (swing % 2 == 0 ? 1 : -elasticity)));
    }
    return swings;
  }

  static std::vector<Vec2> shake_swings(Vec2 strength, int vibrations, float randomness) {
    constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
    const float spread = randomness / 2 * kRadiansPerDegree;
    std::vector<Vec2> swings;
    float heading = rng().real(0, 2 * std::numbers::pi_v<float>);
    for (int swing = 0; swing < vibrations; ++swing) {
      if (swing > 0) heading += std::numbers::pi_v<float> + rng().real(-spread, spread);
      swings.push_back(strength * Vec2{std::cos(heading), std::sin(heading)} * fading(swing, vibrations));
    }
    return swings;
  }

  // From the start through each swing and back to the start, straight from one to the next.
  static Vec2 swung(const std::vector<Vec2>& swings, float share) {
    // Four swings make five legs, so a share of 0.5 is 2.5 legs along: half way from swings[1] to
    // swings[2]. Without swings there is a single leg from zero to zero.
    const int legs = static_cast<int>(swings.size()) + 1;
    const float along = share * static_cast<float>(legs);
    // Rounding can bring a share just under 1 to a full `legs`, which would index past the last
    // swing.
    const int leg = std::min(static_cast<int>(along), legs - 1);
    const Vec2 from = leg == 0 ? Vec2{} : swings[leg - 1];
    const Vec2 to = leg == legs - 1 ? Vec2{} : swings[leg];
    return from + (to - from) * (along - static_cast<float>(leg));
  }

  static Vec2 value_at(const Tween& tween, float share) {
    // At the end the exact value is returned instead of a computed one, so rounding cannot leave
    // the node slightly off its place.
    if (tween.kind_ == Kind::kPunch || tween.kind_ == Kind::kShake) {
      return share == 1 ? tween.from_ : tween.from_ + swung(tween.swings_, share);
    }
    return share == 1 ? tween.value_ : tween.from_ + (tween.value_ - tween.from_) * eased(tween.ease_, share);
  }

  // True when the tween has reached its end.
  static bool advance(Tween& tween, float seconds) {
    tween.elapsed_ += seconds;
    // A delay is time below zero. The frame that crosses zero carries its surplus over: from
    // -0.01, a frame of 0.03 starts the tween 0.02 in.
    if (tween.elapsed_ < 0) return false;
    Node& node = *tween.node_;
    const bool fades = tween.kind_ == Kind::kFade;
    // Read only now, so that a delayed tween goes on from wherever an earlier one left the node.
    // When one ends and the next begins in the same frame, the earlier entry is advanced first and
    // has already set its last value.
    if (!tween.begun_) tween.from_ = scales(tween) ? node.scale() : fades ? Vec2{node.alpha(), 0} : node.position();
    tween.begun_ = true;

    // A duration of zero takes the second branch, so nothing is divided by zero and the tween ends
    // in its first step. The end is recognised by a share of exactly 1.
    const float share = tween.elapsed_ < tween.duration_ ? tween.elapsed_ / tween.duration_ : 1;
    const Vec2 value = value_at(tween, share);
    if (scales(tween)) {
      node.set_scale(value);
    } else if (fades) {
      node.set_alpha(value.x);
    } else {
      node.set_position(tween.kind_ == Kind::kMoveX ? Vec2{value.x, node.position().y} : value);
    }
    return share == 1;
  }

  static void advance_all(float seconds) {
    // A completion may add tweens and so move the list.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
      if (!running[i].node_ || !advance(running[i], seconds)) continue;
      // Cleared before the completion runs, so that is_tweening no longer counts this tween when
      // asked from there. The completion is moved out too, because the entry that held it may be
      // relocated while it runs.
      const NodeRef node = std::exchange(running[i].node_, {});
      if (const auto completion = std::move(running[i].completion_)) guarded(&*node, completion);
    }
    std::erase_if(running, [](const Tween& tween) { return !tween.node_; });
  }

  static bool moves(NodeRef node) { return std::ranges::count(running, node, &Tween::node_) > 0; }

  static void stop_scaling(NodeRef node) {
    for (Tween& tween : running) {
      // Marked, not erased: a completion may call this in the middle of a pass, and erasing would
      // shift entries under its index.
      if (tween.node_ == node && scales(tween)) tween.node_ = {};
    }
  }
};

namespace {
const bool kTweensKept = keep_initial_values(Tweens::running);
}  // namespace

Tween& Tween::delayed(float seconds) {
  // Sets the clock instead of adding to it, so a second call replaces the first delay.
  elapsed_ = -seconds;
  return *this;
}

Tween& Tween::eased(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::then(std::function<void()> completion) {
  completion_ = std::move(completion);
  return *this;
}

Tween& tween_move(NodeRef node, Vec2 local_position, float seconds) {
  return Tweens::add(node, Tweens::Kind::kMove, local_position, seconds);
}

Tween& tween_move_x(NodeRef node, float local_x, float seconds) {
  return Tweens::add(node, Tweens::Kind::kMoveX, {local_x, 0}, seconds);
}

Tween& tween_scale(NodeRef node, Vec2 scale, float seconds) {
  return Tweens::add(node, Tweens::Kind::kScale, scale, seconds);
}

Tween& tween_fade(NodeRef node, float alpha, float seconds) {
  return Tweens::add(node, Tweens::Kind::kFade, {alpha, 0}, seconds);
}

Tween& tween_punch_scale(NodeRef node, Vec2 punch, float seconds, int vibrations, float elasticity) {
  return Tweens::add(node, Tweens::Kind::kPunch, punch, seconds, Tweens::punch_swings(punch, vibrations, elasticity));
}

Tween& tween_shake(NodeRef node, Vec2 strength, float seconds, int vibrations, float randomness) {
  return Tweens::add(node, Tweens::Kind::kShake, strength, seconds,
                     Tweens::shake_swings(strength, vibrations, randomness));
}

// A tween still waiting out its delay counts as well. The climb stops at the first empty or
// destroyed node.
bool is_tweening(NodeRef node) { return node && (Tweens::moves(node) || is_tweening(node->parent())); }

void stop_scale_tweens(NodeRef node) { Tweens::stop_scaling(node); }

void advance_tweens(float seconds) { Tweens::advance_all(seconds); }

}  // namespace engine
