#include "ui/feedback.h"

#include <iterator>

#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/tween.h"
#include "ui/screen.h"
#include "ui/sounds.h"

namespace {

struct Motion {
  Vec2 strength;
  float seconds;
};

constexpr Motion kBounces[] = {{{0.12f, 0.12f}, 0.2f}, {{0.11f, 0.11f}, 0.125f}, {{0.14f, 0.14f}, 0.1f}};
constexpr Motion kMerchantBounce{{0.32f, 0.32f}, 0.2f};
constexpr Motion kHardShake{{0.22f, 0.18f}, 0.0436f};
constexpr Motion kGentleShake{{0.17f, 0.14f}, 0.022f};
constexpr Motion kObjectShake{{0.18f, 0.15f}, 0.15f};

// Every punch and every shake swings as often; a punch swings back as far as it went, a shake within a quarter turn.
constexpr int kVibrations = 10;
constexpr float kElasticity = 1;
constexpr float kRandomness = 90;

void bounce(NodeRef object, Motion motion) {
  punch_scale(object, motion.strength, motion.seconds).then([object] { object->set_scale(1); });
}

Tween& shake(NodeRef object, Motion motion) {
  return tween_shake(object, motion.strength, motion.seconds, kVibrations, kRandomness);
}

}  // namespace

Tween& punch_scale(NodeRef object, Vec2 punch, float seconds) {
  return tween_punch_scale(object, punch, seconds, kVibrations, kElasticity);
}

void ContinueObject::OBJBND(NodeRef object, int mode) {
  if (mode < 0 || mode >= std::ssize(kBounces)) return;
  object->set_scale(1);
  bounce(object, kBounces[mode]);
}

void ContinueObject::PASSY_OBJBND(NodeRef object) {
  bounce(object, kMerchantBounce);
  play_sound(GSD::PassyAudio);
}

void ContinueObject::CAMBND(int mode) {
  shake(GSD::CAM_GL, mode == 0 ? kHardShake : kGentleShake).then([] { GSD::CAM_GL->set_position(kCameraRest); });
}

// One that starts while another runs keeps the place where the other has pushed the object, and so ends there. The
// monster, the one thing shaken, goes back to its own place every second, so that this cannot make it wander.
void ContinueObject::OBJSHAKE(NodeRef object) {
  const Vec2 place = object->position();
  shake(object, kObjectShake).then([object, place] { object->set_position(place); });
}
