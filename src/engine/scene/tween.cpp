#include "engine/scene/tween.h"

#include <utility>
#include <vector>

#include "engine/base/initial_values.h"
#include "engine/scene/lifecycle.h"

inline namespace engine {

struct Tweens {
  using Kind = Tween::Kind;

  static constexpr float kSwingsPerSecond = 10;

  static inline std::vector<Tween> running;

  static Tween& add(NodeRef node, Kind kind, Vec2 value, float seconds) {
    Tween& tween = running.emplace_back();
    tween.node_ = node;
    tween.kind_ = kind;
    tween.value_ = value;
    tween.duration_ = seconds;
    return tween;
  }

  static bool scales(const Tween& tween) { return tween.kind_ == Kind::kScale || tween.kind_ == Kind::kPunch; }

  static float eased(Ease ease, float share) {
    if (ease == Ease::kOut) return share * (2 - share);
    return ease == Ease::kIn ? share * share : share;
  }

  static Vec2 value_at(const Tween& tween, float share) {
    const float turn = std::numbers::pi_v<float> * std::max(2.f, tween.duration_ * kSwingsPerSecond) * share;
    const float left = 1 - share;
    if (tween.kind_ == Kind::kPunch) return tween.from_ + tween.value_ * (std::sin(turn) * left);
    // A fixed jitter, so that what is only for show takes nothing from the game's random source.
    if (tween.kind_ == Kind::kShake)
      return tween.from_ + tween.value_ * Vec2{std::cos(turn * 2.3f), std::sin(turn * 3.1f)} * left;
    return share == 1 ? tween.value_ : tween.from_ + (tween.value_ - tween.from_) * eased(tween.ease_, share);
  }

  // True when the tween has reached its end.
  static bool advance(Tween& tween, float seconds) {
    tween.elapsed_ += seconds;
    if (tween.elapsed_ < 0) return false;
    Node& node = *tween.node_;
    const bool fades = tween.kind_ == Kind::kFade;
    if (!tween.begun_) tween.from_ = scales(tween) ? node.scale() : fades ? Vec2{node.alpha(), 0} : node.position();
    tween.begun_ = true;

    const float share = tween.elapsed_ < tween.duration_ ? tween.elapsed_ / tween.duration_ : 1;
    const Vec2 value = value_at(tween, share);
    scales(tween) ? node.set_scale(value) : fades ? node.set_alpha(value.x) : node.set_position(value);
    return share == 1;
  }

  static void advance_all(float seconds) {
    // A completion may add tweens and so move the list.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
      if (!running[i].node_ || !advance(running[i], seconds)) continue;
      const NodeRef node = std::exchange(running[i].node_, {});
      if (const auto completion = std::move(running[i].completion_)) guarded(&*node, completion);
    }
    std::erase_if(running, [](const Tween& tween) { return !tween.node_; });
  }

  static bool moves(NodeRef node) { return std::ranges::count(running, node, &Tween::node_) > 0; }

  static void stop_scaling(NodeRef node) {
    for (Tween& tween : running) {
      if (tween.node_ == node && scales(tween)) tween.node_ = {};
    }
  }
};

namespace {
const bool kTweensKept = keep_initial_values(Tweens::running);
}  // namespace

Tween& Tween::delayed(float seconds) {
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

Tween& tween_scale(NodeRef node, Vec2 scale, float seconds) {
  return Tweens::add(node, Tweens::Kind::kScale, scale, seconds);
}

Tween& tween_fade(NodeRef node, float alpha, float seconds) {
  return Tweens::add(node, Tweens::Kind::kFade, {alpha, 0}, seconds);
}

Tween& tween_punch_scale(NodeRef node, Vec2 punch, float seconds) {
  return Tweens::add(node, Tweens::Kind::kPunch, punch, seconds);
}

Tween& tween_shake(NodeRef node, Vec2 strength, float seconds) {
  return Tweens::add(node, Tweens::Kind::kShake, strength, seconds);
}

bool is_tweening(NodeRef node) { return node && (Tweens::moves(node) || is_tweening(node->parent())); }

void stop_scale_tweens(NodeRef node) { Tweens::stop_scaling(node); }

void advance_tweens(float seconds) { Tweens::advance_all(seconds); }

}  // namespace engine
