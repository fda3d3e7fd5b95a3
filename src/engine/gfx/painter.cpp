#include "engine/gfx/painter.h"

#include "engine/art/artwork.h"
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
float density_of(const DisplayItem& item, float zoom) {
  return zoom * std::clamp(std::ceil(item.transform.y_axis.length() - 0.4f), 1.f, 3.f);
}

Placement placement_of(const Canvas& canvas, const DisplayItem& item, Color tint) {
  return {item.transform, density_of(item, canvas.zoom()), multiply(item.tint, tint), item.glow, item.filled};
}

// Rough costs of making a picture, in microseconds a pixel, or for the drawing of a shape or a pile of layers, so that
// the longest are begun first.
constexpr double kPlateCost = 0.005, kTextCost = 0.08, kArtworkPixelCost = 0.05;
constexpr double kShapeDrawingCost = 400, kLayeredDrawingCost = 3000;

// Large pictures are made one after another as they are drawn, artwork in bands on threads of its own: many made at
// once would hold much memory. A window has a large panel or two, which are quick to make, so they are made beside
// the rest.
constexpr float kMostPreparedPixels = 256 * 256;

// A large plate drawn as it is, neither turned nor scaled nor cut, is made as narrow as its ends allow and stretched
// where drawn: windows and bars would otherwise hold as many pixels as the screen.
struct PlatePicture {
  PictureOrder order;
  int stretched_column = -1;
  float stretch = 1;
};

PlatePicture plate_picture(const Plate& plate, Vec2 size, float density, const Transform& transform, float filled) {
  const int width = pixels(size.x, density), height = pixels(size.y, density);
  const int ends = plate_ends(plate, width, height, density), narrow = 2 * ends + 1;
  const auto is_one = [](float value) { return std::abs(value - 1) < 1e-4f; };
  const bool as_it_is = is_one(transform.x_axis.x) && is_one(transform.y_axis.y) && transform.x_axis.y == 0 &&
                        transform.y_axis.x == 0 && filled == 1;
  // A square plate with an edge is left whole: it may be the first picture of a kept layer, which must be one copy.
  const bool one_copy_or_rounded = ends == 0 || plate.radius > 0;
  if (as_it_is && one_copy_or_rounded && narrow < width && width * height > kMostPreparedPixels) {
    return {{PictureKey('p', plate, narrow, height, density), narrow * height * kPlateCost,
             [=] { return draw_plate(plate, narrow, height, density); }},
            ends,
            static_cast<float>(width) / narrow};
  }
  return {{PictureKey('p', plate, width, height), width * height * kPlateCost,
           [=] { return draw_plate(plate, width, height, density); }}};
}

PictureKey picture_key(const Picture& picture, float density) {
  const Vec2 size = picture.drawn_size();
  return PictureKey('s', picture.sprite.artwork(), pixels(size.x, density), pixels(size.y, density));
}

PictureOrder picture_order(const Picture& picture, float density) {
  const Vec2 size = picture.drawn_size();
  const int width = pixels(size.x, density), height = pixels(size.y, density);
  return {picture_key(picture, density),
          width * height * kArtworkPixelCost +
              (picture.sprite.artwork()->layered ? kLayeredDrawingCost : kShapeDrawingCost),
          [sprite = picture.sprite, width, height] { return sprite.rasterise(width, height); }};
}

PictureKey label_key(const Label& label, float density) {
  const TextBlock& block = label.block();
  return PictureKey('t', block.size, block.extent, label.align, label.ink(), density, label.text());
}

// The order holds its own copy of the text, for another thread.
PictureOrder label_order(const Label& label, float density) {
  const Vec2 pixels = label.block().extent * density;
  return {label_key(label, density), pixels.x * pixels.y * kTextCost,
          [block = label.block(), align = label.align, ink = label.ink(), density] {
            return draw_text(block, align, ink, density);
          }};
}

void paint_order(Canvas& canvas, const PictureOrder& order, const Placement& placement) {
  canvas.draw(order.key, order.make, placement);
}

void paint_plate(Canvas& canvas, const Plate& plate, Vec2 size, Placement placement) {
  const PlatePicture picture = plate_picture(plate, size, placement.density, placement.transform, placement.filled);
  placement.transform.x_axis = placement.transform.x_axis * picture.stretch;
  placement.stretched_column = picture.stretched_column;
  paint_order(canvas, picture.order, placement);
}

void paint(Canvas& canvas, const DisplayItem& item, const Panel& panel) {
  if (panel.plate().visible())
    paint_plate(canvas, panel.plate(), item.node->size(), placement_of(canvas, item, panel.tint));
}

void paint(Canvas& canvas, const DisplayItem& item, const Picture& picture) {
  if (!picture.sprite) return;
  const Placement placement = placement_of(canvas, item, picture.tint);
  paint_order(canvas, picture_order(picture, placement.density), placement);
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
  canvas.draw(
      label_key(label, placement.density),
      [&] { return draw_text(label.block(), label.align, label.ink(), placement.density); }, placement);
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

bool drawn(const DisplayItem& item) {
  return item.tint.a != 0 && !item.node->components().empty() && item.bounds.overlaps(item.clip);
}

// The panels, pictures and texts that this frame draws, which a newly opened window may have many of; without
// `everything`, only the small pictures; with `canvas`, only those that it does not keep yet.
std::vector<PictureOrder> orders_of(const DisplayList& list, float zoom, bool everything = false,
                                    const Canvas* canvas = nullptr) {
  const auto kept = [&](const PictureKey& key) { return canvas && canvas->keeps(key); };
  std::vector<PictureOrder> orders;
  for (const DisplayItem& item : list) {
    if (!drawn(item)) continue;
    const float density = density_of(item, zoom);
    const auto small = [&](Vec2 size) {
      return everything || size.x * size.y * density * density <= kMostPreparedPixels;
    };
    if (const auto* panel = item.node->try_get<Panel>(); panel && panel->plate().visible()) {
      PictureOrder order = plate_picture(panel->plate(), item.node->size(), density, item.transform, item.filled).order;
      if (!kept(order.key)) orders.push_back(std::move(order));
    }
    if (const auto* picture = item.node->try_get<Picture>();
        picture && picture->sprite && small(picture->drawn_size()) && !kept(picture_key(*picture, density)))
      orders.push_back(picture_order(*picture, density));
    if (const auto* label = item.node->try_get<Label>();
        label && !label->text().empty() && !kept(label_key(*label, density)))
      orders.push_back(label_order(*label, density));
  }
  return orders;
}

// A large, square-cornered, opaque panel that stands still, such as a bar along an edge of the screen: what is drawn
// on it may be kept as one layer. The canvas makes sure that keeping it changes nothing on the screen.
bool starts_layer(const DisplayItem& item) {
  constexpr float kLeastShare = 0.05f;
  const auto* panel = item.node->try_get<Panel>();
  if (!panel || item.moving || item.tint.a != 255 || !drawn(item)) return false;
  const Plate& plate = panel->plate();
  return plate.top.a == 255 && plate.bottom.a == 255 && plate.radius == 0 && panel->tint.a == 255 &&
         item.bounds.width() * item.bounds.height() >= kLeastShare * kScreenSize.x * kScreenSize.y;
}

// Whether the item can be part of a layer on `area`: it draws nothing, or only within the area.
bool stays_within(const DisplayItem& item, const Rect& area) {
  if (item.node->traits.dims) return false;
  return !drawn(item) || area.contains(item.bounds.intersection(item.clip));
}

}  // namespace

bool paint_scene(Canvas& canvas) {
  const DisplayList list = build_display_list();
  take_redraw_request();
  canvas.begin(camera_background());
  canvas.prepare(orders_of(list, canvas.zoom(), false, &canvas));
  bool in_layer = false;
  Rect layer;
  for (const DisplayItem& item : list) {
    if (in_layer && !stays_within(item, layer)) {
      canvas.end_layer();
      in_layer = false;
    }
    if (!in_layer && starts_layer(item)) {
      canvas.begin_layer();
      in_layer = true;
      layer = item.bounds;
    }
    if (item.node->traits.dims) {
      canvas.set_clip(kScreenRect);
      canvas.fill(kScreenRect, kDimming);
    }
    if (item.moving) request_redraw();
    if (!drawn(item)) continue;
    canvas.set_clip(item.clip);
    guarded(item.node, [&] { paint_widgets<Panel, Picture, Label, ScrollView>(canvas, item); });
  }
  canvas.end_layer();
  return canvas.finish();
}

std::vector<PictureOrder> pictures_of_scene(float zoom) { return orders_of(build_display_list(), zoom, true); }

}  // namespace engine
