/*
 * Keeps track of the camera enabled last and builds from it the transform between world and
 * screen.
 */
#include "engine/scene/camera.h"

#include "engine/base/initial_values.h"
#include "engine/scene/node.h"

inline namespace engine {
namespace {

const Camera* current = nullptr;

const bool kCameraKept = keep_initial_values(current);

}  // namespace

void Camera::on_enable() { current = this; }

void Camera::on_disable() {
  // If another camera has taken over since, it stays current.
  if (current == this) current = nullptr;
}

Transform camera_transform() {
  static const Camera kAtRest;
  const Camera& camera = current ? *current : kAtRest;
  const Vec2 looking_at = current ? current->node().world_position() : kCameraRest;
  // With a full viewport and a size of 5, ten world units fill the screen's height.
  const float zoom = kScreenSize.y * camera.viewport.height() / (2 * camera.orthographic_size);
  return Transform::of(camera.viewport.centre() * kScreenSize - looking_at * zoom, {zoom, zoom});
}

Color camera_background() { return current ? current->background : Color{0, 0, 0, 255}; }

}  // namespace engine
