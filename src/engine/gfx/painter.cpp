#include "engine/gfx/painter.h"

#include "engine/scene/camera.h"
#include "engine/scene/frame.h"
#include "engine/scene/lifecycle.h"
#include "engine/ui/display_list.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"

inline namespace engine {
namespace {

constexpr Color kDimming{8, 6, 16, 165};
constexpr Plate kScrollBar{.top = {138, 148, 204, 200}, .bottom = {138, 148, 204, 200}, .radius = 3};

int pixels(float units, float density) { return std::max(1, static_cast<int>(std::lround(units * density))); }

// What is shown much enlarged is rasterised larger; what only bounces is not.
Placement placement_of(const Canvas& canvas, const DisplayItem& item, Color tint) {
  const float enlarged = std::clamp(std::ceil(item.transform.y_axis.length() - 0.4f), 1.f, 3.f);
  return {item.transform, canvas.zoom() * enlarged, multiply(item.tint, tint), item.glow, item.filled};
}

void paint_plate(Canvas& canvas, const Plate& plate, Vec2 size, const Placement& placement) {
  const int width = pixels(size.x, placement.density), height = pixels(size.y, placement.density);
  canvas.draw(
      PictureKey('p', plate, width, height), [&] { return draw_plate(plate, width, height, placement.density); },
      placement);
}

void paint(Canvas& canvas, const DisplayItem& item, const Panel& panel) {
  if (panel.plate().visible())
    paint_plate(canvas, panel.plate(), item.node->size(), placement_of(canvas, item, panel.tint));
}

void paint(Canvas& canvas, const DisplayItem& item, const Picture& picture) {
  if (!picture.sprite) return;
  const Placement placement = placement_of(canvas, item, picture.tint);
  const Vec2 size = picture.drawn_size();
  const int width = pixels(size.x, placement.density), height = pixels(size.y, placement.density);
  canvas.draw(
      PictureKey('s', picture.sprite.artwork(), width, height), [&] { return picture.sprite.rasterise(width, height); },
      placement);
}

void paint(Canvas& canvas, const DisplayItem& item, const Label& label) {
  if (label.text().empty()) return;
  Placement placement = placement_of(canvas, item, {});
  placement.transform.origin = item.transform.apply(label.text_rect().centre());
  placement.glow = 0;
  if (label.shimmers()) {
    placement.glow = static_cast<float>(0.35 + 0.35 * std::sin(game_time() * 5));
    request_redraw();
  }
  const TextBlock& block = label.block();
  const TextInk ink = label.ink();
  canvas.draw(
      PictureKey('t', block.size, block.extent, label.align, ink, placement.density, label.text()),
      [&] { return draw_text(block, label.align, ink, placement.density); }, placement);
}

void paint(Canvas& canvas, const DisplayItem& item, const ScrollView& scroll) {
  const Rect bar = scroll.bar_rect();
  if (bar.empty()) return;
  Placement placement = placement_of(canvas, item, {});
  placement.transform.origin = item.transform.apply(bar.centre());
  paint_plate(canvas, kScrollBar, bar.size(), placement);
}

template <class... Widgets>
void paint_widgets(Canvas& canvas, const DisplayItem& item) {
  const auto paint_if_present = [&](const auto* widget) {
    if (widget) paint(canvas, item, *widget);
  };
  (paint_if_present(item.node->try_get<Widgets>()), ...);
}

}  // namespace

void paint_scene(Canvas& canvas) {
  const DisplayList list = build_display_list();
  take_redraw_request();
  canvas.begin(camera_background());
  for (const DisplayItem& item : list) {
    if (item.node->traits.dims) {
      canvas.set_clip(kScreenRect);
      canvas.fill(kScreenRect, kDimming);
    }
    if (item.moving) request_redraw();
    if (item.tint.a == 0 || item.node->components().empty() || !item.bounds.overlaps(item.clip)) continue;
    canvas.set_clip(item.clip);
    guarded(item.node, [&] { paint_widgets<Panel, Picture, Label, ScrollView>(canvas, item); });
  }
}

}  // namespace engine
