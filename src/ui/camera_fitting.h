// Two ways to fit the portrait design to a screen of other proportions. The scene uses the first.
#pragma once

#include "engine/scene/camera.h"

// Leaves bars at the sides, or above and below.
struct CameraAspectComponents : Component {
  float _sizeH = 1136;  // the design's height
  float _sizeW = 640;   // and its width

  void fit(Camera& camera, Vec2 screen) const;
  void on_create() override;
};

// Zooms out on a narrow screen, so that the design's whole width stays in view.
struct CameraAspectComponents2 : Component {
  int MaxDesignHeight = 1136;
  int MaxDesignWidth = 640;
  float DesignRatioW = 9;
  float DesignRatioH = 16;
  float DefaultOrthographicSize = 5;

  void fit(Camera& camera, Vec2 screen) const;
  void on_create() override;
};
