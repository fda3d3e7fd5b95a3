// The field is in world units and is seen through the camera; everything under the canvas is in screen units.
#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

inline namespace engine {

inline constexpr float kScreenUnitsPerWorldUnit = 113.6f;

// The world point at the centre of the screen while nothing shakes the camera.
inline constexpr Vec2 kCameraRest{3, -10};

class Camera final : public SealedComponent<Camera> {
 public:
  float orthographic_size = 5;  // half the height in view, in world units
  Rect viewport{0, 0, 1, 1};    // the share of the screen that shows the field
  Color background{0, 0, 0, 255};

  void on_enable() override;
  void on_disable() override;
};

// From world units to screen units.
Transform camera_transform();
inline Vec2 world_to_screen(Vec2 point) { return camera_transform().apply(point); }

// The colour of the screen where nothing is drawn.
Color camera_background();

}  // namespace engine
