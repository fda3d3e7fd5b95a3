/*
 * Fits a camera to the screen's proportions, either by shrinking its viewport or by setting its
 * orthographic size. Both components do so in on_create from kScreenSize, so a later change of
 * proportions is not followed.
 */
#include "ui/camera_fitting.h"

#include "engine/scene.h"

namespace {

float to_hundredths(float value) { return std::nearbyint(value * 100) / 100; }

const auto kViewportFitter = component<CameraAspectComponents>("CameraAspectComponents")
                                 .field("_sizeH", &CameraAspectComponents::_sizeH)
                                 .field("_sizeW", &CameraAspectComponents::_sizeW);

const auto kSizeFitter = component<CameraAspectComponents2>("CameraAspectComponents2")
                             .field("MaxDesignHeight", &CameraAspectComponents2::MaxDesignHeight)
                             .field("MaxDesignWidth", &CameraAspectComponents2::MaxDesignWidth)
                             .field("DesignRatioW", &CameraAspectComponents2::DesignRatioW)
                             .field("DesignRatioH", &CameraAspectComponents2::DesignRatioH)
                             .field("DefaultOrthographicSize", &CameraAspectComponents2::DefaultOrthographicSize);

}  // namespace

void CameraAspectComponents::fit(Camera& camera, Vec2 screen) const {
  const float design = _sizeH / _sizeW, actual = screen.y / screen.x;
  if (design == actual) return;
  // The share of the screen that the design fills, at most 1. A 1080 by 2400 screen has a ratio of
  // 2.22 against the design's 1.775, so the share is 0.80 and the viewport runs from 0.10 to 0.90
  // of the height.
  const float share = design > actual ? actual / design : design / actual;
  const float from = to_hundredths((1 - share) * 0.5f), to = from + to_hundredths(share);
  camera.viewport = design > actual ? Rect{from, 0, to, 1} : Rect{0, from, 1, to};
}

void CameraAspectComponents::on_create() {
  fit(node().get<Camera>(), kScreenSize);
  // The fit is done once, so the component takes itself off the node.
  remove();
}

void CameraAspectComponents2::fit(Camera& camera, Vec2 screen) const {
  camera.orthographic_size = DefaultOrthographicSize;
  if (screen.x / screen.y >= DesignRatioW / DesignRatioH) return;
  camera.background = Color::from_floats(0, 0, 0, 0.1f);
  // This is half the visible height. On a 1:2 screen it comes to 640, so the view is 1280 high and
  // 640 wide, the design's width.
  camera.orthographic_size = screen.y / screen.x * static_cast<float>(MaxDesignWidth) * 0.5f;
}

void CameraAspectComponents2::on_create() { fit(node().get<Camera>(), kScreenSize); }
