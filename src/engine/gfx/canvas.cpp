#include "engine/gfx/canvas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

#include "engine/gfx/canvas_backend.h"
#include "engine/gfx/covers.h"
#include "engine/gfx/damage.h"
#include "engine/gfx/frame_commands.h"
#include "engine/gfx/picture_store.h"

inline namespace engine {
namespace {

using redraw::Box;
using redraw::Damage;

// Beyond these, pictures that were not in the last frames are dropped, the longest unused first. What the last frames
// drew is kept whatever its size; beyond that, the pixels of one screen are kept, since a window opened again makes its
// pictures anew in well under a frame.
constexpr size_t kPixelsKeptPerScreenPixel = 1;

int nearest(float value) { return static_cast<int>(std::lround(std::clamp(value, -1e6f, 1e6f))); }

}  // namespace

float fitted_zoom(int width, int height) {
  return std::max(0.05f, std::min(width / kScreenSize.x, height / kScreenSize.y));
}

// The frame as it is shown is kept, and the next one redraws only where the two differ: the commands of both are
// matched, and only the areas around those that came, went or changed are drawn again, from the first command that
// shows there.
struct Canvas::State {
  // Destroyed last, since the pictures are its own.
  std::unique_ptr<Backend> backend;
  PictureStore pictures{[this](Packed&& packed) { return backend->upload(std::move(packed)); }};
  uint64_t frame = 0;
  float zoom = 1;
  Vec2 corner;  // of the screen's top left, in pixels
  Rect clip;
  Box clip_pixels;
  std::map<std::tuple<int, int, int, int>, Layer> layers;

  Box output;         // as the kept frame was drawn
  bool whole = true;  // the kept frame is lost, or was never drawn
  Color background, kept_background, shown_background;
  // This frame's, the kept frame's and that on the window, back to front.
  FrameCommands drawn, kept_frame;
  std::vector<Command> shown;
  bool drawn_directly = false;  // the last frame went straight onto the window
  // A run of `drawn` that is kept as one picture.
  struct Run {
    size_t first = 0, end = 0;
    Box area;
    Layer* layer = nullptr;
    bool as_picture = false;  // else its commands are drawn
  };
  std::vector<Run> runs;
  std::vector<Cover> covers;
  std::optional<size_t> recording_from;  // where the open layer's commands begin
  bool pending = false;                  // begun and not finished
  double redrawn_share = 0;              // of the surface, by the last frame

  explicit State(std::unique_ptr<Backend> backend) : backend(std::move(backend)) {}
  ~State() { forget_all(); }

  // The most pixels that are kept, unless what the last frames drew takes more.
  size_t budget() const {
    return static_cast<size_t>(kScreenSize.x * kScreenSize.y * zoom * zoom) * kPixelsKeptPerScreenPixel;
  }

  float fitted_zoom() const {
    const Box size = backend->size();
    return engine::fitted_zoom(size.w, size.h);
  }

  Vec2 to_pixels(Vec2 point) const { return corner + Vec2{point.x, kScreenSize.y - point.y} * zoom; }

  Box to_box(const Rect& area) const {
    const Vec2 from = to_pixels(Vec2{area.left, area.top}), to = to_pixels(Vec2{area.right, area.bottom});
    return {nearest(from.x), nearest(from.y), nearest(to.x) - nearest(from.x), nearest(to.y) - nearest(from.y)};
  }

  void issue(const Command& command) { drawn.commands.push_back(command); }

  void forget_all() {
    pictures.clear();
    layers.clear();
    kept_frame.clear();
    shown.clear();
    forget_kept();
  }

  void forget_kept() {
    backend->forget_kept();
    whole = true;
  }

  void begin(Color background_color) {
    finish();
    Backend::Output now = backend->begin_frame();
    const float fitted = engine::fitted_zoom(now.box.w, now.box.h);
    if (fitted != zoom) {
      // Every picture is made again at the new size, and the kept frame too.
      forget_all();
      now = backend->begin_frame();
      now.lost = true;
    }
    const Box size = now.box;
    zoom = fitted;
    corner = {std::floor((size.w - kScreenSize.x * zoom) / 2), std::floor((size.h - kScreenSize.y * zoom) / 2)};
    if (now.lost || size != output) whole = true;
    output = size;
    ++frame;
    pictures.evict(frame, budget());
    std::erase_if(layers, [&](const auto& entry) { return entry.second.used_in + 2 < frame; });
    drawn.clear();
    runs.clear();
    recording_from.reset();
    background = {background_color.r, background_color.g, background_color.b, 255};
    pending = true;
  }

  // Its ends as they are, at either side of `to`, and its column between them stretched over the rest.
  void draw_stretched(const StoredPicture& picture, const Box& to, const Placement& placement) {
    const int left = std::clamp(placement.stretched_column, 0, picture.width - 1), right = picture.width - left - 1;
    const int height = picture.height;
    const std::pair<Box, Box> pieces[] = {{{0, 0, left, height}, {to.x, to.y, left, to.h}},
                                          {{left, 0, 1, height}, {to.x + left, to.y, to.w - left - right, to.h}},
                                          {{left + 1, 0, right, height}, {to.right() - right, to.y, right, to.h}}};
    const bool solid = picture.opaque && placement.tint.a == 255;
    for (const auto& [from, onto] : pieces) {
      if (from.empty() || onto.empty()) continue;
      // A column stretched sideways is the same whichever way it is sampled.
      issue_copy(
          {.from = from, .to = onto, .part = from, .smooth = onto.h != from.h || (onto.w != from.w && from.w > 1)},
          picture, placement, solid);
    }
  }

  void draw(const StoredPicture& picture, const Placement& placement) {
    const Transform& transform = placement.transform;
    const bool mirrored = transform.determinant() < 0;
    const float stretch = zoom / placement.density;
    const Vec2 size{picture.width * transform.x_axis.length() * stretch,
                    picture.height * transform.y_axis.length() * stretch};
    const Vec2 top_left = to_pixels(transform.origin) - size / 2;
    const double degrees = std::atan2(transform.y_axis.x, transform.y_axis.y) * 180 / std::numbers::pi;
    Box from{0, 0, nearest(picture.width * placement.filled), picture.height};
    Box to{nearest(top_left.x), nearest(top_left.y), nearest(size.x * placement.filled), nearest(size.y)};
    if (!picture.handle || from.w <= 0 || to.w <= 0 || to.h <= 0) return;
    if (placement.stretched_column >= 0) return draw_stretched(picture, to, placement);
    const bool smooth = !(from.w == to.w && from.h == to.h && degrees == 0);
    // Copied pixel for pixel, a wholly transparent border changes nothing, yet costs as much as the rest.
    if (!smooth) {
      const Box visible = from.intersection(picture.visible);
      if (visible.empty()) return;
      to = {mirrored ? to.x + from.right() - visible.right() : to.x + visible.x - from.x, to.y + visible.y - from.y,
            visible.w, visible.h};
      from = visible;
    }
    // A smoothly scaled or turned copy blends each pixel from its neighbours, so one transparent pixel more is kept.
    Box part = from;
    if (smooth && backend->trims_smooth_copies) {
      const Box& visible = picture.visible;
      part = from.intersection({visible.x - 1, visible.y - 1, visible.w + 2, visible.h + 2});
      if (part.empty()) return;
    }
    issue_copy({.from = from, .to = to, .part = part, .degrees = degrees, .mirrored = mirrored, .smooth = smooth},
               picture, placement, picture.opaque && placement.tint.a == 255 && degrees == 0);
  }

  // The copy placed, of the picture as the placement has it, over what lies beneath unless `solid`; and its glow.
  void issue_copy(Command copy, const StoredPicture& picture, const Placement& placement, bool solid) {
    copy.picture = picture.handle.get();
    copy.serial = picture.serial;
    copy.clip = clip_pixels;
    copy.blend = solid ? Blend::kReplace : Blend::kBlend;
    copy.tint = placement.tint;
    copy.shown = picture.visible.intersection(copy.from);
    copy.find_solid(&picture);
    const Color glow = Color::from_floats(1, 1, 1, placement.glow * placement.tint.a / 255);
    copy.glows = placement.glow > 0 && copy.tint.r == glow.r && copy.tint.g == glow.g && copy.tint.b == glow.b;
    issue(copy);
    if (placement.glow <= 0) return;
    copy.blend = Blend::kAdd;
    copy.solid = {};
    copy.glows = false;
    copy.tint = glow;
    issue(copy);
  }

  // A run that changes every frame is drawn command by command, and kept as a picture only once it has been drawn the
  // same twice.
  void finish_layer(size_t first) {
    const std::span<const Command> commands(drawn.commands.begin() + static_cast<std::ptrdiff_t>(first),
                                            drawn.commands.end());
    const std::optional<Box> area = layer_area(commands);
    if (!area) return;
    Layer& layer = layers[{area->x, area->y, area->w, area->h}];
    layer.used_in = frame;
    const bool same = std::ranges::equal(commands, layer.commands);
    if (!same) {
      layer.commands.assign(commands.begin(), commands.end());
      layer.flattened = false;
    }
    runs.push_back({first, drawn.commands.size(), *area, &layer, same});
  }

  // Goes through drawing `area` back to front, as drawing the whole frame would, clipped to the area: `clear` when
  // nothing drawn covers all of it, `picture` for a run kept as a picture (false to have its commands instead), `copy`
  // for each command.
  template <class Clear, class Picture, class Copy>
  void walk(const Box& area, Clear clear, Picture picture, Copy copy) {
    const std::vector<Command>& commands = drawn.commands;
    const Shown shows = first_shown(commands, covers, area);
    if (shows.background) clear();
    auto run = std::ranges::find_if(runs, [&](const Run& each) { return each.first >= shows.first; });
    for (size_t index = shows.first; index < commands.size(); ++index) {
      if (run != runs.end() && run->first == index) {
        if (run->as_picture && !run->area.intersection(area).empty() && picture(*run)) {
          index = run->end - 1;
          ++run;
          continue;
        }
        ++run;
      }
      const Command& command = commands[index];
      const Box clip = command.clip.intersection(area);
      if (drawn.damages[index].intersection(area).empty() || clip.empty()) continue;
      Command within = command;
      within.clip = clip;
      copy(within);
    }
  }

  // The same drawing as drawing the whole frame gives, within `area` alone.
  void redraw(const Box& area) {
    const auto picture = [&](const Run& run) {
      if (!run.layer->flattened && !backend->flatten(*run.layer, run.area)) return false;
      const Box whole_layer{0, 0, run.area.w, run.area.h};
      backend->perform({.picture = run.layer->picture.get(),
                        .from = whole_layer,
                        .to = run.area,
                        .clip = run.area.intersection(area),
                        .part = whole_layer,
                        .tint = {255, 255, 255, 255}},
                       0, 0);
      return true;
    };
    walk(
        area, [&] { backend->clear(area, background); }, picture,
        [&](const Command& command) { backend->perform(command, 0, 0); });
  }

  // A guess at what drawing the areas costs, in pixels, where a blended or a smooth copy costs more than a plain one.
  double cost_of(const std::vector<Box>& areas) {
    double cost = 0;
    const auto add = [&](const Box& box, int weight) {
      if (!box.empty()) cost += static_cast<double>(box.w) * box.h * weight;
    };
    for (const Box& area : areas) {
      walk(
          area, [&] { add(area, area == output ? 0 : 1); },
          [&](const Run& run) {
            add(run.area.intersection(area), 1);
            return true;
          },
          [&](const Command& command) {
            add(command.reach(), 1 + (command.blend != Blend::kReplace) + command.smooth);
          });
    }
    return cost;
  }

  // Where this frame differs from the kept one, or everything.
  Damage damage() {
    std::optional<Damage> changed;
    if (!whole && background == kept_background)
      changed = changed_areas(kept_frame, drawn, covers, output, backend->cuts_change_smooth_copies);
    if (changed) return *changed;
    Damage all;
    all.add(output);
    return all;
  }

  bool finish() {
    if (!pending) return false;
    pending = false;
    if (recording_from) finish_layer(*std::exchange(recording_from, std::nullopt));
    drawn.find_hashes_and_damages();
    covers = find_covers(drawn.commands);
    const bool same_as_shown = !whole && background == shown_background && drawn.commands == shown;
    Damage areas;
    if (!same_as_shown) areas = damage();
    // Back to what the kept frame shows, after frames that went straight onto the window.
    if (!same_as_shown && areas.areas().empty() && drawn_directly) {
      drawn_directly = false;
      redrawn_share = 0;
      backend->show({});
      shown.swap(drawn.commands);  // each keeps memory for the next frame
      shown_background = background;
      drawn.clear();
      runs.clear();
      return true;
    }
    const bool changed = !areas.areas().empty();
    redrawn_share = std::min(1.0, static_cast<double>(areas.size()) / (static_cast<double>(output.w) * output.h));
    // Where most of a busy frame changes, copying the kept frame to the window costs more than drawing the rest of
    // it again. Then the frame goes straight onto the window, whole, and the kept one stays as it was, to be mended
    // from where it stands once less moves.
    drawn_directly = changed && backend->keeps_in_picture() && areas.areas() != std::vector{output} &&
                     cost_of({output}) < cost_of(areas.areas()) + static_cast<double>(output.w) * output.h;
    if (drawn_directly) {
      backend->aim_at_frame(true);
      redraw(output);
      redrawn_share = 1;
    } else if (changed) {
      if (!backend->aim_at_frame(false)) {
        // The kept picture is lost: this frame is drawn whole, straight onto the window, and the next frame makes
        // another.
        whole = true;
        areas = {};
        areas.add(output);
      }
      for (const Box& area : areas.areas()) redraw(area);
      whole = !backend->keeps_frame();
      kept_frame = drawn;
      kept_background = background;
      backend->show(areas.areas());
    }
    if (changed) {
      shown.swap(drawn.commands);  // each keeps memory for the next frame
      shown_background = background;
    }
    drawn.clear();
    runs.clear();
    return changed;
  }
};

Canvas::Canvas(SDL_Renderer* renderer) : state_(std::make_unique<State>(renderer_backend(renderer))) {}

Canvas::Canvas(int width, int height) : state_(std::make_unique<State>(memory_backend(width, height))) {}

Canvas::Canvas(SDL_Window* window) : state_(std::make_unique<State>(window_surface_backend(window))) {}

Canvas::~Canvas() = default;

void Canvas::present() { state_->backend->present(); }

// What the kept frame was drawn with is gone, and so may the kept frame be.
void Canvas::forget_pictures() { state_->forget_all(); }

void Canvas::redraw_all() { state_->whole = true; }

void Canvas::begin(Color background) {
  state_->begin(background);
  state_->clip = {};
  set_clip(kScreenRect);
}

bool Canvas::finish() { return state_->finish(); }

double Canvas::redrawn_share() const { return state_->redrawn_share; }

void Canvas::begin_layer() {
  if (!state_->recording_from) state_->recording_from = state_->drawn.commands.size();
}

void Canvas::end_layer() {
  if (!state_->recording_from) return;
  state_->finish_layer(*std::exchange(state_->recording_from, std::nullopt));
}

float Canvas::zoom() const { return state_->zoom; }

int Canvas::width() const { return state_->backend->size().w; }

Vec2 Canvas::pixel_to_screen(Vec2 pixel) const {
  const Vec2 point = (pixel - state_->corner) / state_->zoom;
  return {point.x, kScreenSize.y - point.y};
}

void Canvas::set_clip(const Rect& clip) {
  if (clip == state_->clip) return;
  state_->clip = clip;
  state_->clip_pixels = state_->to_box(clip);
}

void Canvas::fill(const Rect& area, Color color) {
  Command fill{.to = state_->to_box(area),
               .clip = state_->clip_pixels,
               .blend = color.a == 255 ? Blend::kReplace : Blend::kBlend,
               .tint = color};
  fill.find_solid(nullptr);
  state_->issue(fill);
}

void Canvas::draw(const PictureKey& key, const std::function<Image()>& make, const Placement& placement,
                  StoredPicture* found) {
  StoredPicture* stored = found ? found : state_->pictures.find(key.bytes());
  StoredPicture& picture = stored ? *stored : state_->pictures.keep(key.bytes(), pack(make()));
  picture.used_in = state_->frame;
  state_->draw(picture, placement);
}

std::shared_ptr<MadePictures> make_pictures(const std::vector<PictureOrder>& orders, float zoom) {
  auto made = std::make_shared<MadePictures>(MadePictures{.zoom = zoom});
  make_missing(orders,
               [&](std::string_view key, Packed&& packed) { made->pictures.emplace_back(key, std::move(packed)); });
  return made;
}

void Canvas::prepare(const std::vector<PictureOrder>& orders) {
  state_->pictures.drop_unasked(state_->frame, state_->budget());
  make_missing(
      orders, [&](std::string_view key, Packed&& packed) { state_->pictures.keep(key, std::move(packed)); },
      &state_->pictures, 2);
}

StoredPicture* Canvas::find(const PictureKey& key) const {
  StoredPicture* picture = state_->pictures.find(key.bytes());
  if (picture) picture->asked_in = state_->frame;
  return picture;
}

void Canvas::keep(MadePictures& made) {
  if (made.zoom != state_->fitted_zoom()) return;
  if (made.zoom != state_->zoom) forget_pictures();
  state_->zoom = made.zoom;
  for (auto& [key, packed] : made.pictures) {
    if (!state_->pictures.contains(key)) state_->pictures.keep(key, std::move(packed));
    packed.image = {};
  }
}

Image Canvas::read_pixels() const {
  state_->finish();
  return state_->backend->read_pixels(state_->drawn_directly);
}

}  // namespace engine
