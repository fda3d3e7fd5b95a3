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

void bounce(NodeRef object, Motion motion) {
  tween_punch_scale(object, motion.strength, motion.seconds).then([object] { object->set_scale(1); });
}

}  // namespace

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
  const Motion shake = mode == 0 ? kHardShake : kGentleShake;
  tween_shake(GSD::CAM_GL, shake.strength, shake.seconds).then([] { GSD::CAM_GL->set_position(kCameraRest); });
}

void ContinueObject::OBJSHAKE(NodeRef object) {
  // A shake that began in mid-shake would end where the other had pushed the object, which would so wander off.
  if (!is_tweening(object)) tween_shake(object, kObjectShake.strength, kObjectShake.seconds);
}
