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

// Rough costs of making a picture, in microseconds a pixel, or for the drawing of a shape or a pile of layers, so that
// the longest are begun first.
constexpr double kPlateCost = 0.005, kTextCost = 0.08, kArtworkPixelCost = 0.05;
constexpr double kShapeDrawingCost = 400, kLayeredDrawingCost = 3000;

// Large pictures are made one after another as they are drawn, artwork in bands on threads of its own: many made at
// once would hold much memory. A window has a large panel or two, which are quick to make, so they are made beside
// the rest.
constexpr float kMostPreparedPixels = 256 * 256;

// One picture that a frame draws, worked out once both for ordering it beforehand and for drawing it: what it is made
// from, its key and where it goes.
struct Piece {
  const Plate* plate = nullptr;  // one of these three
  Sprite sprite;
  const Label* label = nullptr;
  int width = 0, height = 0;  // in pixels, of a plate or a sprite
  float density = 1;
  PictureKey key{'\0'};
  Placement placement;
  double cost = 0;
  bool prepared = true;            // made beside the others, if missing, before the frame is drawn
  StoredPicture* found = nullptr;  // as the canvas keeps it, once asked for in this frame

  Image make() const {
    if (plate) return draw_plate(*plate, width, height, density);
    if (label) return draw_text(label->block(), label->align, label->ink(), density);
    return sprite.rasterise(width, height);
  }

  // The order holds its own copy of what makes the picture, for another thread.
  PictureOrder order() const {
    if (plate) {
      return {key, cost, [plate = *plate, width = width, height = height, density = density] {
                return draw_plate(plate, width, height, density);
              }};
    }
    if (label) {
      return {key, cost, [block = label->block(), align = label->align, ink = label->ink(), density = density] {
                return draw_text(block, align, ink, density);
              }};
    }
    return {key, cost, [sprite = sprite, width = width, height = height] { return sprite.rasterise(width, height); }};
  }
};

// A large plate drawn as it is, neither turned nor scaled nor cut, is made as narrow as its ends allow and stretched
// where drawn: windows and bars would otherwise hold as many pixels as the screen.
Piece plate_piece(const Plate& plate, Vec2 size, Placement placement) {
  const float density = placement.density;
  const int width = pixels(size.x, density), height = pixels(size.y, density);
  const int ends = plate_ends(plate, width, height, density), narrow = 2 * ends + 1;
  const Transform& transform = placement.transform;
  const auto is_one = [](float value) { return std::abs(value - 1) < 1e-4f; };
  const bool as_it_is = is_one(transform.x_axis.x) && is_one(transform.y_axis.y) && transform.x_axis.y == 0 &&
                        transform.y_axis.x == 0 && placement.filled == 1;
  // A square plate with an edge is left whole: it may be the first picture of a kept layer, which must be one copy.
  const bool one_copy_or_rounded = ends == 0 || plate.radius > 0;
  if (as_it_is && one_copy_or_rounded && narrow < width && width * height > kMostPreparedPixels) {
    placement.transform.x_axis = placement.transform.x_axis * (static_cast<float>(width) / narrow);
    placement.stretched_column = ends;
    return {.plate = &plate,
            .width = narrow,
            .height = height,
            .density = density,
            .key = PictureKey('p', plate, narrow, height, density),
            .placement = placement,
            .cost = narrow * height * kPlateCost};
  }
  return {.plate = &plate,
          .width = width,
          .height = height,
          .density = density,
          .key = PictureKey('p', plate, width, height),
          .placement = placement,
          .cost = width * height * kPlateCost};
}

Piece picture_piece(const Picture& picture, Placement placement) {
  const Vec2 size = picture.drawn_size();
  const int width = pixels(size.x, placement.density), height = pixels(size.y, placement.density);
  return {.sprite = picture.sprite,
          .width = width,
          .height = height,
          .density = placement.density,
          .key = PictureKey('s', picture.sprite.artwork(), width, height),
          .placement = placement,
          .cost = width * height * kArtworkPixelCost +
                  (picture.sprite.artwork()->layered ? kLayeredDrawingCost : kShapeDrawingCost),
          .prepared = size.x * size.y * placement.density * placement.density <= kMostPreparedPixels};
}

Piece label_piece(const Label& label, Placement placement) {
  const TextBlock& block = label.block();
  const Vec2 pixels = block.extent * placement.density;
  return {.label = &label,
          .density = placement.density,
          .key = PictureKey('t', block.size, block.extent, label.align, label.ink(), placement.density, label.text()),
          .placement = placement,
          .cost = pixels.x * pixels.y * kTextCost};
}

// The pieces of the item's widgets, in the order that they are drawn.
void add_pieces(const DisplayItem& item, float zoom, std::vector<Piece>& pieces) {
  const Node& node = *item.node;
  const float density = density_of(item, zoom);
  const auto placed = [&](Color tint) {
    return Placement{item.transform, density, multiply(item.tint, tint), item.glow, item.filled};
  };
  if (const auto* panel = node.try_get<Panel>(); panel && panel->plate().visible())
    pieces.push_back(plate_piece(panel->plate(), node.size(), placed(panel->tint)));
  if (const auto* picture = node.try_get<Picture>(); picture && picture->sprite)
    pieces.push_back(picture_piece(*picture, placed(picture->tint)));
  if (const auto* label = node.try_get<Label>(); label && !label->text().empty()) {
    Placement placement = placed({});
    placement.transform.origin = item.transform.apply(label->text_rect().centre());
    placement.glow = 0;
    pieces.push_back(label_piece(*label, placement));
  }
  if (const auto* scroll = node.try_get<ScrollView>()) {
    if (const Rect bar = scroll->bar_rect(); !bar.empty()) {
      Placement placement = placed({});
      placement.transform.origin = item.transform.apply(bar.centre());
      pieces.push_back(plate_piece(kScrollBar, bar.size(), placement));
    }
  }
}

bool drawn(const DisplayItem& item) {
  return item.tint.a != 0 && !item.node->components().empty() && item.bounds.overlaps(item.clip);
}

// The pieces that the list draws; where an item's widgets are wrong, those that come before the fault.
struct Pieces {
  std::vector<Piece> all;
  std::vector<size_t> first;  // of each item, and the end
};

void find_pieces(const DisplayList& list, float zoom, Pieces& pieces) {
  pieces.all.clear();
  pieces.first.clear();
  for (const DisplayItem& item : list) {
    pieces.first.push_back(pieces.all.size());
    if (drawn(item)) guarded(item.node, [&] { add_pieces(item, zoom, pieces.all); });
  }
  pieces.first.push_back(pieces.all.size());
}

// Of the pieces, those to be made before the frame is drawn, which a newly opened window may have many of; with
// `everything`, large pictures too; with `canvas`, only those that it does not keep yet, noting those that it does.
std::vector<PictureOrder> orders_of(std::vector<Piece>& pieces, bool everything, const Canvas* canvas) {
  std::vector<PictureOrder> orders;
  for (Piece& piece : pieces) {
    if (!everything && !piece.prepared) continue;
    if (canvas) piece.found = canvas->find(piece.key);
    if (!piece.found) orders.push_back(piece.order());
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
  // Kept from frame to frame, as getting so much fresh memory for every frame costs more than filling it.
  static DisplayList list;
  static Pieces pieces;
  build_display_list(list);
  take_redraw_request();
  canvas.begin(camera_background());
  find_pieces(list, canvas.zoom(), pieces);
  canvas.prepare(orders_of(pieces.all, false, &canvas));
  bool in_layer = false;
  Rect layer;
  for (size_t index = 0; index < list.size(); ++index) {
    const DisplayItem& item = list[index];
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
    guarded(item.node, [&] {
      for (size_t at = pieces.first[index]; at < pieces.first[index + 1]; ++at) {
        const Piece& piece = pieces.all[at];
        Placement placement = piece.placement;
        if (piece.label && piece.label->shimmers()) {
          placement.glow = static_cast<float>(0.35 + 0.35 * std::sin(game_time() * 5));
          request_redraw();
        }
        canvas.draw(
            piece.key, [&piece] { return piece.make(); }, placement, piece.found);
      }
    });
  }
  canvas.end_layer();
  return canvas.finish();
}

std::vector<PictureOrder> pictures_of_scene(float zoom) {
  Pieces pieces;
  find_pieces(build_display_list(), zoom, pieces);
  return orders_of(pieces.all, true, nullptr);
}

}  // namespace engine
