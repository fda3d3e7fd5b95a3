#include "engine/gfx/canvas.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/gfx/damage.h"

inline namespace engine {
namespace {

using redraw::Box;
using redraw::Damage;
using redraw::match;

SDL_Rect sdl(const Box& box) { return {box.x, box.y, box.w, box.h}; }

// Beyond these, pictures that were not in the last frames are dropped, the longest unused first. What the last frames
// drew is kept whatever its size; beyond that, the pixels of one screen are kept, since a window opened again makes its
// pictures anew in well under a frame.
constexpr size_t kPixelsKeptPerScreenPixel = 1;
constexpr size_t kMostPictures = 900;

constexpr unsigned kMostHelpers = 8;

struct Texture {
  SDL_Texture* handle = nullptr;
  int width = 0, height = 0;
  bool opaque = false;
  Box visible;  // the pixels that are not wholly transparent
  Box solid;    // pixels that are all wholly opaque
  uint64_t used_in = 0;
  uint64_t serial = 0;  // never the same for two uploads

  size_t pixels() const { return static_cast<size_t>(width) * height; }
};

// A picture made, with its pixels already in the renderer's order.
struct Packed {
  Image image;
  bool opaque = false;  // nothing behind it shows through
  Box visible;
  Box solid;
};

// The widest box about the middle of a packed picture in which every pixel is wholly opaque, grown a row at a time
// towards the side that keeps it wider, as the inside of a panel with rounded corners is.
Box solid_part(const Image& image) {
  const int width = image.width, height = image.height, middle = width / 2;
  if (width == 0 || height == 0) return {};
  // The opaque run of a row that takes in its middle pixel.
  const auto run = [&](int y) -> std::pair<int, int> {
    if (y < 0 || y >= height) return {middle, middle};
    const Color* row = &image.pixels[static_cast<size_t>(y) * width];
    if (row[middle].a != 255) return {middle, middle};
    int left = middle, right = middle + 1;
    while (left > 0 && row[left - 1].a == 255) --left;
    while (right < width && row[right].a == 255) ++right;
    return {left, right};
  };
  int top = height / 2, bottom = top + 1;
  auto [left, right] = run(top);
  Box best{left, top, right - left, 1};
  if (best.empty()) return {};
  std::pair<int, int> above = run(top - 1), below = run(bottom);
  for (;;) {
    const int up = std::min(right, above.second) - std::max(left, above.first);
    const int down = std::min(right, below.second) - std::max(left, below.first);
    if (up <= 0 && down <= 0) break;
    if (up >= down) {
      left = std::max(left, above.first), right = std::min(right, above.second);
      above = run(--top - 1);
    } else {
      left = std::max(left, below.first), right = std::min(right, below.second);
      below = run(++bottom);
    }
    if (int64_t{right - left} * (bottom - top) > int64_t{best.w} * best.h)
      best = {left, top, right - left, bottom - top};
  }
  return best;
}

Packed pack(Image image) {
  uint8_t least_alpha = 255;
  int left = image.width, right = 0, top = image.height, bottom = 0;
  for (int y = 0; y < image.height; ++y) {
    Color* row = &image.pixels[static_cast<size_t>(y) * image.width];
    uint8_t most_alpha = 0;
    for (int x = 0; x < image.width; ++x) {
      Color& pixel = row[x];
      least_alpha &= pixel.a;
      most_alpha |= pixel.a;
      const uint32_t word = uint32_t{pixel.a} << 24 | pixel.r << 16 | pixel.g << 8 | pixel.b;
      std::memcpy(static_cast<void*>(&pixel), &word, sizeof word);
    }
    if (most_alpha == 0) continue;
    top = std::min(top, y);
    bottom = y + 1;
    // Packing leaves alpha where it was.
    int first = 0, last = image.width - 1;
    while (first < left && row[first].a == 0) ++first;
    while (last >= right && row[last].a == 0) --last;
    left = std::min(left, first);
    right = std::max(right, last + 1);
  }
  const Box solid = least_alpha == 255 ? Box{0, 0, image.width, image.height} : solid_part(image);
  return {std::move(image), least_alpha == 255, {left, top, right - left, bottom - top}, solid};
}

Texture upload(SDL_Renderer* renderer, const Packed& packed) {
  const Image& image = packed.image;
  Texture texture{
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height),
      image.width,
      image.height,
      packed.opaque,
      packed.visible,
      packed.solid};
  if (!texture.handle) return {};
  static uint64_t uploads = 0;
  texture.serial = ++uploads;
  SDL_UpdateTexture(texture.handle, nullptr, image.pixels.data(), image.width * 4);
  return texture;
}

int nearest(float value) { return static_cast<int>(std::lround(std::clamp(value, -1e6f, 1e6f))); }

// The pixels of `to` that a copy of `from`, out of a picture `size` wide and high, sets to wholly opaque ones whatever
// was beneath: where the picture's `solid` pixels land, less a margin where a scaled copy may take in pixels around
// them. An edge of the copy needs none where the picture ends there or stays solid beyond it.
Box covered(const Box& solid, const Box& from, const Box& to, Vec2 size, bool mirrored, bool smooth) {
  const Box part = solid.intersection(from);
  if (part.empty() || to.empty()) return {};
  const auto span = [&](int begin, int end, int from_begin, int from_end, int solid_begin, int solid_end, int whole,
                        int to_begin, int to_size) -> std::pair<int, int> {
    const int margin = smooth ? 2 : (to_size == from_end - from_begin ? 0 : 1);
    const double scale = static_cast<double>(to_size) / (from_end - from_begin);
    std::pair<int, int> placed{to_begin + static_cast<int>(std::ceil((begin - from_begin) * scale)) + margin,
                               to_begin + static_cast<int>(std::floor((end - from_begin) * scale)) - margin};
    if (begin == from_begin && (from_begin == 0 || solid_begin < from_begin)) placed.first = to_begin;
    if (end == from_end && (from_end == whole || solid_end > from_end)) placed.second = to_begin + to_size;
    return placed;
  };
  auto [left, right] =
      span(part.x, part.right(), from.x, from.right(), solid.x, solid.right(), static_cast<int>(size.x), to.x, to.w);
  const auto [top, bottom] =
      span(part.y, part.bottom(), from.y, from.bottom(), solid.y, solid.bottom(), static_cast<int>(size.y), to.y, to.h);
  if (mirrored) {
    const int flipped = to.x + to.right();
    std::tie(left, right) = std::pair{flipped - right, flipped - left};
  }
  return {left, top, right - left, bottom - top};
}

// One copy of a picture, or with no texture one filled rectangle, as the renderer is asked for it.
struct Command {
  SDL_Texture* texture = nullptr;
  uint64_t serial = 0;
  Box from, to, clip;
  // A smooth copy may leave out a wholly transparent border: of `from`, only `part` is copied, to where it falls in
  // `to`.
  Box part;
  double degrees = 0;
  bool mirrored = false;
  bool smooth = false;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  Color tint;  // or the fill's colour
  Box solid;   // where it sets wholly opaque pixels whatever was beneath

  bool operator==(const Command&) const = default;

  // Where it can change pixels, allowing for a turn.
  Box reach() const {
    Box box = to;
    if (degrees != 0) {
      const int half = static_cast<int>(std::ceil(std::hypot(to.w, to.h) / 2)) + 1;
      box = {to.x + to.w / 2 - half, to.y + to.h / 2 - half, 2 * half, 2 * half};
    }
    return box.intersection(clip);
  }

  // Whether it sets every pixel of the area whatever was there.
  bool replaces(const Box& area) const { return !solid.empty() && solid.contains(area); }

  // Where it may change pixels, with a pixel more around a part of a smooth copy, which lands between pixels.
  Box damage() const {
    const Box box = reach();
    if (!smooth || part == from || box.empty()) return box;
    return Box{box.x - 1, box.y - 1, box.w + 2, box.h + 2}.intersection(clip);
  }

  // Sets where it covers, once the rest is known.
  void find_solid(const Texture* texture) {
    solid = {};
    if (tint.a != 255 || degrees != 0 || part != from || blend == SDL_BLENDMODE_ADD) return;
    if (blend == SDL_BLENDMODE_NONE) {
      solid = to.intersection(clip);
    } else if (texture) {
      const Vec2 size{static_cast<float>(texture->width), static_cast<float>(texture->height)};
      solid = covered(texture->solid, from, to, size, mirrored, smooth).intersection(clip);
    }
    if (solid.empty()) solid = {};
  }
};

uint64_t mixed(uint64_t hash, uint64_t value) {
  hash ^= value + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
  return hash * 0xff51afd7ed558ccd;
}

uint64_t hash_of(const Command& command) {
  uint64_t hash = command.serial;
  for (const Box* box : {&command.from, &command.to, &command.clip, &command.part}) {
    hash = mixed(hash, static_cast<uint32_t>(box->x) | uint64_t{static_cast<uint32_t>(box->y)} << 32);
    hash = mixed(hash, static_cast<uint32_t>(box->w) | uint64_t{static_cast<uint32_t>(box->h)} << 32);
  }
  uint64_t degrees = 0;
  std::memcpy(&degrees, &command.degrees, sizeof degrees);
  hash = mixed(hash, degrees);
  const Color tint = command.tint;
  return mixed(hash, uint64_t{tint.r} | uint64_t{tint.g} << 8 | uint64_t{tint.b} << 16 | uint64_t{tint.a} << 24 |
                         uint64_t{command.mirrored} << 32 | uint64_t{command.smooth} << 33 |
                         uint64_t{command.blend} << 40 | uint64_t{command.texture == nullptr} << 60);
}

// A run of drawing that is kept as one picture of the area that its first copy covers. It is copied in one piece as
// long as the same commands are drawn again, and drawn afresh whenever they change.
struct Layer {
  std::vector<Command> commands;
  SDL_Texture* picture = nullptr;
  bool flattened = false;  // the picture shows `commands`
  uint64_t used_in = 0;
};

// A run may be kept as a picture only if drawing it onto that picture and the picture onto the screen gives what
// drawing it onto the screen would: its first copy covers the area without letting anything behind show, and
// nothing falls outside it.
std::optional<Box> layer_area(const std::vector<Command>& commands) {
  if (commands.size() < 2) return std::nullopt;
  const Command& base = commands.front();
  if (!base.texture || base.blend != SDL_BLENDMODE_NONE || base.degrees != 0) return std::nullopt;
  const Box area = base.reach();
  if (area.empty()) return std::nullopt;
  for (const Command& command : commands) {
    if (!area.contains(command.reach())) return std::nullopt;
  }
  return area;
}

}  // namespace

float fitted_zoom(int width, int height) {
  return std::max(0.05f, std::min(width / kScreenSize.x, height / kScreenSize.y));
}

struct Canvas::State {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  // A canvas that draws onto a window's own surface holds its renderer, and shows only the areas that it drew.
  SDL_Window* window = nullptr;
  std::vector<SDL_Rect> to_show;
  std::unordered_map<std::string, Texture> textures;
  size_t pixels_kept = 0;
  uint64_t frame = 0;
  float zoom = 1;
  Vec2 corner;  // of the screen's top left, in pixels
  Rect clip;
  Box clip_pixels;
  std::optional<Box> applied_clip;  // as the renderer has it
  uint32_t format = SDL_PIXELFORMAT_ARGB8888;
  std::map<std::tuple<int, int, int, int>, Layer> layers;
  // A renderer that draws with a graphics card, or as one does, spends as much on a transparent border as on the rest
  // of a picture, and gives a part of a smooth copy the very pixels that the whole would give it, give or take one
  // level of a colour. The software renderer places a part on whole pixels, so it copies pictures whole.
  bool trims_smooth_copies = false;
  // The software renderer picks the pixels of a smooth copy that is cut off by the clip from what is left of it, so
  // that one cut off elsewhere than before comes out a little different.
  bool cuts_change_smooth_copies = false;

  // The frame as it is shown is kept, and the next one redraws only where the two differ. A window's frame is kept in
  // a picture that is copied to the window; a canvas in memory keeps it in its surface.
  SDL_Texture* kept = nullptr;
  bool keeps_in_picture = false;
  Box output;                  // as the kept frame was drawn
  bool whole = true;           // the kept frame is lost, or was never drawn
  bool target_failed = false;  // drawing into the kept picture did not work, at this size
  Color background, kept_background, shown_background;
  // This frame's, the kept frame's and that on the window, back to front.
  std::vector<Command> drawn, kept_frame, shown;
  std::vector<uint64_t> drawn_hashes, kept_hashes;
  bool drawn_directly = false;    // the last frame went straight onto the window
  bool drawing_directly = false;  // this frame
  // A run of `drawn` that is kept as one picture.
  struct Run {
    size_t first = 0, end = 0;
    Box area;
    Layer* layer = nullptr;
    bool as_picture = false;  // else its commands are drawn
  };
  std::vector<Run> runs;
  // Where a run of `drawn`, from `first` to `last`, leaves wholly opaque pixels whatever was beneath it, as a window's
  // panel does, drawn in pieces side by side. Nothing drawn before it shows there.
  struct Cover {
    Box box;
    size_t first = 0, last = 0;
  };
  std::vector<Cover> covers;
  std::optional<size_t> recording_from;  // where the open layer's commands begin
  bool pending = false;                  // begun and not finished
  double redrawn_share = 0;              // of the surface, by the last frame

  float fitted_zoom() const {
    int width = 1, height = 1;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return engine::fitted_zoom(width, height);
  }

  Vec2 to_pixels(Vec2 point) const { return corner + Vec2{point.x, kScreenSize.y - point.y} * zoom; }

  SDL_Rect to_pixels(const Rect& area) const {
    const Vec2 from = to_pixels(Vec2{area.left, area.top}), to = to_pixels(Vec2{area.right, area.bottom});
    return {nearest(from.x), nearest(from.y), nearest(to.x) - nearest(from.x), nearest(to.y) - nearest(from.y)};
  }

  Box to_box(const Rect& area) const {
    const SDL_Rect rect = to_pixels(area);
    return {rect.x, rect.y, rect.w, rect.h};
  }

  void issue(const Command& command) { drawn.push_back(command); }

  void set_clip(const Box& clip) {
    if (applied_clip == clip) return;
    const SDL_Rect rect = sdl(clip);
    SDL_RenderSetClipRect(renderer, &rect);
    applied_clip = clip;
  }

  // Offset by (dx, dy).
  void perform(const Command& command, int dx, int dy) {
    const Box clip = command.clip.moved(dx, dy);
    set_clip(clip);
    SDL_Rect to = sdl(command.to.moved(dx, dy));
    // A column stretched sideways is cut to the clip here: every pixel of it is the same column, whereas the software
    // renderer may round the part of one column that a clip leaves to nothing.
    if (command.texture && !command.smooth && command.from.w == 1 && to.w > 1) {
      const int left = std::max(to.x, clip.x), right = std::min(to.x + to.w, clip.right());
      if (right <= left) return;
      to.x = left;
      to.w = right - left;
    }
    if (!command.texture) {
      SDL_SetRenderDrawBlendMode(renderer, command.blend);
      SDL_SetRenderDrawColor(renderer, command.tint.r, command.tint.g, command.tint.b, command.tint.a);
      SDL_RenderFillRect(renderer, &to);
      return;
    }
    const SDL_Rect from = sdl(command.part);
    SDL_SetTextureScaleMode(command.texture, command.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(command.texture, command.blend);
    SDL_SetTextureColorMod(command.texture, command.tint.r, command.tint.g, command.tint.b);
    SDL_SetTextureAlphaMod(command.texture, command.tint.a);
    const SDL_RendererFlip flip = command.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    if (command.part == command.from) {
      SDL_RenderCopyEx(renderer, command.texture, &from, &to, command.degrees, nullptr, flip);
      return;
    }
    // The part's place in `to`, mirrored if the copy is, turned about the centre of `to`.
    const Box& whole = command.from;
    const float scale_x = static_cast<float>(to.w) / whole.w, scale_y = static_cast<float>(to.h) / whole.h;
    const int left = command.mirrored ? whole.right() - command.part.right() : command.part.x - whole.x;
    const SDL_FRect place{to.x + left * scale_x, to.y + (command.part.y - whole.y) * scale_y, command.part.w * scale_x,
                          command.part.h * scale_y};
    const SDL_FPoint centre{to.x + to.w / 2.f - place.x, to.y + to.h / 2.f - place.y};
    SDL_RenderCopyExF(renderer, command.texture, &from, &place, command.degrees, &centre, flip);
  }

  // Draws into the kept frame, or straight onto the window when there is none or `directly`.
  bool aim_at_frame(bool directly = false) {
    applied_clip.reset();
    drawing_directly = directly;
    return SDL_SetRenderTarget(renderer, keeps_in_picture && !directly ? kept : nullptr) == 0;
  }

  // Draws the layer's picture afresh; false if the renderer cannot draw into a picture.
  bool flatten(Layer& layer, const Box& area) {
    if (!layer.picture) {
      layer.picture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
      if (!layer.picture) return false;
    }
    applied_clip.reset();
    if (SDL_SetRenderTarget(renderer, layer.picture) != 0) {
      aim_at_frame(drawing_directly);
      return false;
    }
    for (const Command& command : layer.commands) perform(command, -area.x, -area.y);
    aim_at_frame(drawing_directly);
    layer.flattened = true;
    return true;
  }

  // A run that changes every frame is drawn command by command, and kept as a picture only once it has been drawn the
  // same twice.
  void finish_layer(size_t first) {
    const std::vector<Command> commands(drawn.begin() + static_cast<std::ptrdiff_t>(first), drawn.end());
    const std::optional<Box> area = layer_area(commands);
    if (!area) return;
    Layer& layer = layers[{area->x, area->y, area->w, area->h}];
    layer.used_in = frame;
    const bool same = commands == layer.commands;
    if (!same) {
      layer.commands = commands;
      layer.flattened = false;
    }
    runs.push_back({first, drawn.size(), *area, &layer, same});
  }

  // Goes through drawing `area` back to front, as drawing the whole frame would, clipped to the area: `clear` when
  // nothing drawn covers all of it, `picture` for a run kept as a picture (false to have its commands instead), `copy`
  // for each command. Nothing drawn before a copy or fill that replaces every pixel of the area can show.
  template <class Clear, class Picture, class Copy>
  void walk(const Box& area, Clear clear, Picture picture, Copy copy) {
    size_t start = drawn.size();
    while (start > 0 && !drawn[start - 1].replaces(area)) --start;
    for (const Cover& cover : covers) {
      if (cover.first >= start && cover.box.contains(area)) start = cover.first + 1;
    }
    if (start == 0) {
      clear();
    } else {
      --start;
    }
    auto run = std::ranges::find_if(runs, [&](const Run& each) { return each.first >= start; });
    for (size_t index = start; index < drawn.size(); ++index) {
      if (run != runs.end() && run->first == index) {
        if (run->as_picture && !run->area.intersection(area).empty() && picture(*run)) {
          index = run->end - 1;
          ++run;
          continue;
        }
        ++run;
      }
      const Command& command = drawn[index];
      const Box clip = command.clip.intersection(area);
      if (command.damage().intersection(area).empty() || clip.empty()) continue;
      Command within = command;
      within.clip = clip;
      copy(within);
    }
  }

  // The same drawing as drawing the whole frame gives, within `area` alone.
  void redraw(const Box& area) {
    set_clip(area);
    const auto clear = [&] {
      SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
      // Clearing all of the surface is much quicker than filling it.
      if (area == output) {
        SDL_RenderClear(renderer);
        return;
      }
      const SDL_Rect rect = sdl(area);
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(renderer, &rect);
    };
    const auto picture = [&](const Run& run) {
      if (!run.layer->flattened && !flatten(*run.layer, run.area)) return false;
      const Box whole{0, 0, run.area.w, run.area.h};
      perform({.texture = run.layer->picture,
               .from = whole,
               .to = run.area,
               .clip = run.area.intersection(area),
               .part = whole,
               .tint = {255, 255, 255, 255}},
              0, 0);
      return true;
    };
    walk(area, clear, picture, [&](const Command& command) { perform(command, 0, 0); });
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
            add(command.reach(), 1 + (command.blend != SDL_BLENDMODE_NONE) + command.smooth);
          });
    }
    return cost;
  }

  // This frame's covers, but for those too small to hide much, which are not worth the looking.
  void find_covers() {
    constexpr int64_t kLeastCover = 64 * 64;
    const auto drop_if_small = [&] {
      if (!covers.empty() && int64_t{covers.back().box.w} * covers.back().box.h < kLeastCover) covers.pop_back();
    };
    covers.clear();
    for (size_t index = 0; index < drawn.size(); ++index) {
      const Box& solid = drawn[index].solid;
      if (solid.empty()) continue;
      if (!covers.empty()) {
        Cover& last = covers.back();
        const Box& box = last.box;
        if (box.y == solid.y && box.h == solid.h && (box.right() == solid.x || solid.right() == box.x)) {
          last.box = Damage::joined(box, solid);
          last.last = index;
          continue;
        }
      }
      drop_if_small();
      covers.push_back({solid, index, index});
    }
    drop_if_small();
  }

  // Where this frame differs from the kept one, or everything.
  Damage damage() {
    Damage damage;
    const auto everything = [&] {
      Damage all;
      all.add(output);
      return all;
    };
    if (whole || background != kept_background) return everything();
    std::vector<bool> was_kept, is_kept;
    constexpr int kMostEdits = 600;
    if (!match(kept_frame, kept_hashes, drawn, drawn_hashes, kMostEdits, was_kept, is_kept)) return everything();
    // A cover that both frames share, in the same place, hides what changed beneath it in either. The n-th item kept
    // in one frame is the n-th kept in the other.
    std::vector<size_t> kept_at(drawn.size());
    for (size_t i = 0, k = 0; i < drawn.size(); ++i) {
      if (!is_kept[i]) continue;
      while (!was_kept[k]) ++k;
      kept_at[i] = k++;
    }
    struct Hiding {
      Box box;
      size_t first, was_first;
    };
    std::vector<Hiding> hiding;
    for (const Cover& cover : covers) {
      bool shared = true;
      for (size_t i = cover.first; i <= cover.last && shared; ++i) shared = is_kept[i];
      if (shared) hiding.push_back({cover.box, cover.first, kept_at[cover.first]});
    }
    // Those above the `index`-th item of the kept frame or of this one.
    std::vector<Box> above;
    const auto hiding_above = [&](size_t index, bool in_kept_frame) -> const std::vector<Box>& {
      above.clear();
      for (const Hiding& each : hiding) {
        if ((in_kept_frame ? each.was_first : each.first) > index) above.push_back(each.box);
      }
      return above;
    };
    for (size_t i = 0; i < kept_frame.size(); ++i) {
      if (!was_kept[i]) damage.add_unhidden(kept_frame[i].damage().intersection(output), hiding_above(i, true));
    }
    for (size_t i = 0; i < drawn.size(); ++i) {
      if (!is_kept[i]) damage.add_unhidden(drawn[i].damage().intersection(output), hiding_above(i, false));
    }
    if (cuts_change_smooth_copies && !damage.areas().empty()) {
      std::vector<Box> smooth;
      for (size_t i = 0; i < drawn.size(); ++i) {
        if (!drawn[i].smooth) continue;
        const Box box = drawn[i].damage();
        const std::vector<Box>& over = hiding_above(i, false);
        if (std::ranges::none_of(over, [&](const Box& cover) { return cover.contains(box); })) smooth.push_back(box);
      }
      damage.take_in(smooth);
    }
    // Much redrawn in pieces costs more than all of it at once.
    if (damage.size() * 4 > int64_t{output.w} * output.h * 3) return everything();
    return damage;
  }

  bool finish() {
    if (!pending) return false;
    pending = false;
    if (recording_from) finish_layer(*std::exchange(recording_from, std::nullopt));
    drawn_hashes.resize(drawn.size());
    std::ranges::transform(drawn, drawn_hashes.begin(), hash_of);
    find_covers();
    const bool same_as_shown = !whole && background == shown_background && drawn == shown;
    Damage areas;
    if (!same_as_shown) areas = damage();
    // Back to what the kept frame shows, after frames that went straight onto the window.
    if (!same_as_shown && areas.areas().empty() && drawn_directly) {
      drawn_directly = false;
      redrawn_share = 0;
      show();
      shown = std::move(drawn);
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
    drawn_directly = changed && keeps_in_picture && areas.areas() != std::vector{output} &&
                     cost_of({output}) < cost_of(areas.areas()) + static_cast<double>(output.w) * output.h;
    if (drawn_directly) {
      aim_at_frame(true);
      redraw(output);
      redrawn_share = 1;
    } else if (changed) {
      if (!aim_at_frame()) {
        // The kept picture is lost: this frame is drawn whole, straight onto the window, and the next frame makes
        // another.
        forget_kept();
        target_failed = true;
        aim_at_frame();
        areas = {};
        areas.add(output);
      }
      for (const Box& area : areas.areas()) redraw(area);
      to_show.clear();
      for (const Box& area : areas.areas()) to_show.push_back(sdl(area));
      whole = !keeps_frame();
      kept_frame = drawn;
      kept_hashes = drawn_hashes;
      kept_background = background;
      show();
    }
    if (changed) {
      shown = std::move(drawn);
      shown_background = background;
    }
    drawn.clear();
    drawn_hashes.clear();
    runs.clear();
    return changed;
  }

  bool keeps_frame() const { return surface || keeps_in_picture; }

  // Draws onto the window's surface as it is now: after a resize the window has another one, and the old one is freed
  // as the new one is asked for, so what drew onto it goes first.
  void attach_to_window() {
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    if (renderer && (surface->w != width || surface->h != height)) detach_from_window();
    SDL_Surface* now = SDL_GetWindowSurface(window);
    if (!now) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    if (now == surface && renderer) return;
    if (renderer) detach_from_window();
    surface = now;
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    format = surface->format->format;
    whole = true;
  }

  void detach_from_window() {
    forget_all();
    SDL_DestroyRenderer(renderer);
    renderer = nullptr;
    surface = nullptr;
  }

  void forget_all();

  // Copies the kept frame to the window.
  void show() {
    if (!keeps_in_picture) return;
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    applied_clip.reset();
    SDL_SetTextureBlendMode(kept, SDL_BLENDMODE_NONE);
    const SDL_Rect rect = sdl(output);
    SDL_RenderCopy(renderer, kept, &rect, &rect);
  }

  // Fits the kept frame to the surface as it is now.
  void fit_kept(int width, int height) {
    const Box now{0, 0, width, height};
    if (now != output) {
      output = now;
      whole = true;
      forget_kept();
      target_failed = false;
    }
    if (surface || kept || target_failed) return;
    kept = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    keeps_in_picture = kept != nullptr;
  }

  void forget_kept() {
    if (kept) SDL_DestroyTexture(kept);
    kept = nullptr;
    keeps_in_picture = false;
    whole = true;
  }

  // Its ends as they are, at either side of `to`, and its column between them stretched over the rest.
  void draw_stretched(const Texture& texture, const Box& to, const Placement& placement) {
    const int left = std::clamp(placement.stretched_column, 0, texture.width - 1), right = texture.width - left - 1;
    const int height = texture.height;
    const std::pair<Box, Box> pieces[] = {{{0, 0, left, height}, {to.x, to.y, left, to.h}},
                                          {{left, 0, 1, height}, {to.x + left, to.y, to.w - left - right, to.h}},
                                          {{left + 1, 0, right, height}, {to.right() - right, to.y, right, to.h}}};
    const bool solid = texture.opaque && placement.tint.a == 255;
    for (const auto& [from, onto] : pieces) {
      if (from.empty() || onto.empty()) continue;
      Command copy{.texture = texture.handle,
                   .serial = texture.serial,
                   .from = from,
                   .to = onto,
                   .clip = clip_pixels,
                   .part = from,
                   // A column stretched sideways is the same whichever way it is sampled.
                   .smooth = onto.h != from.h || (onto.w != from.w && from.w > 1),
                   .blend = solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND,
                   .tint = placement.tint};
      copy.find_solid(&texture);
      issue(copy);
      if (placement.glow <= 0) continue;
      copy.blend = SDL_BLENDMODE_ADD;
      copy.solid = {};
      copy.tint = Color::from_floats(1, 1, 1, placement.glow * placement.tint.a / 255);
      issue(copy);
    }
  }

  void forget_layers() {
    for (auto& [area, layer] : layers) SDL_DestroyTexture(layer.picture);
    layers.clear();
  }

  Texture& keep(const std::string& key, const Packed& packed) {
    Texture& texture = textures.emplace(key, upload(renderer, packed)).first->second;
    pixels_kept += texture.pixels();
    return texture;
  }

  void evict() {
    const auto budget = static_cast<size_t>(kScreenSize.x * kScreenSize.y * zoom * zoom) * kPixelsKeptPerScreenPixel;
    while (pixels_kept > budget || textures.size() > kMostPictures) {
      const auto oldest =
          std::ranges::min_element(textures, {}, [](const auto& entry) { return entry.second.used_in; });
      if (oldest->second.used_in + 2 >= frame) return;
      pixels_kept -= oldest->second.pixels();
      SDL_DestroyTexture(oldest->second.handle);
      textures.erase(oldest);
    }
  }

  void evict_layers() {
    std::erase_if(layers, [&](auto& entry) {
      const bool unused = entry.second.used_in + 2 < frame;
      if (unused) SDL_DestroyTexture(entry.second.picture);
      return unused;
    });
  }
};

Canvas::Canvas(SDL_Renderer* renderer) : state_(new State{.renderer = renderer}) {
  SDL_RendererInfo info{};
  const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  state_->trims_smooth_copies = !software;
  state_->cuts_change_smooth_copies = software;
}

Canvas::Canvas(int width, int height) : state_(new State) {
  state_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (state_->surface) state_->renderer = SDL_CreateSoftwareRenderer(state_->surface);
  if (!state_->renderer) throw std::runtime_error(std::string("cannot draw into memory: ") + SDL_GetError());
  state_->format = state_->surface->format->format;
  state_->cuts_change_smooth_copies = true;
}

Canvas::Canvas(SDL_Window* window) : state_(new State{.window = window}) {
  // The window's own surface, rather than a picture that a graphics driver copies onto it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  state_->attach_to_window();
  state_->cuts_change_smooth_copies = true;
}

Canvas::~Canvas() {
  forget_pictures();
  state_->forget_kept();
  if (!state_->surface) return;
  SDL_DestroyRenderer(state_->renderer);
  if (!state_->window) SDL_FreeSurface(state_->surface);
}

void Canvas::present() {
  if (!state_->window) {
    if (!state_->surface) SDL_RenderPresent(state_->renderer);
    return;
  }
  if (state_->to_show.empty()) return;
  SDL_UpdateWindowSurfaceRects(state_->window, state_->to_show.data(), static_cast<int>(state_->to_show.size()));
  state_->to_show.clear();
}

void Canvas::State::forget_all() {
  for (const auto& [key, texture] : textures) SDL_DestroyTexture(texture.handle);
  textures.clear();
  pixels_kept = 0;
  forget_layers();
  kept_frame.clear();
  kept_hashes.clear();
  shown.clear();
  forget_kept();
  target_failed = false;
}

// What the kept frame was drawn with is gone, and so may the kept frame be.
void Canvas::forget_pictures() { state_->forget_all(); }

void Canvas::redraw_all() { state_->whole = true; }

void Canvas::begin(Color background) {
  state_->finish();
  if (state_->window) state_->attach_to_window();
  int width = 1, height = 1;
  SDL_GetRendererOutputSize(state_->renderer, &width, &height);
  const float zoom = fitted_zoom(width, height);
  if (zoom != state_->zoom) forget_pictures();
  state_->zoom = zoom;
  state_->corner = {std::floor((width - kScreenSize.x * zoom) / 2), std::floor((height - kScreenSize.y * zoom) / 2)};
  state_->fit_kept(width, height);
  ++state_->frame;
  state_->evict();
  state_->evict_layers();
  state_->drawn.clear();
  state_->runs.clear();
  state_->recording_from.reset();
  state_->background = {background.r, background.g, background.b, 255};
  state_->pending = true;
  state_->clip = {};
  set_clip(kScreenRect);
}

bool Canvas::finish() { return state_->finish(); }

double Canvas::redrawn_share() const { return state_->redrawn_share; }

void Canvas::begin_layer() {
  if (!state_->recording_from) state_->recording_from = state_->drawn.size();
}

void Canvas::end_layer() {
  if (!state_->recording_from) return;
  state_->finish_layer(*std::exchange(state_->recording_from, std::nullopt));
}

float Canvas::zoom() const { return state_->zoom; }

int Canvas::width() const {
  int width = 1;
  SDL_GetRendererOutputSize(state_->renderer, &width, nullptr);
  return width;
}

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
               .blend = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND,
               .tint = color};
  fill.find_solid(nullptr);
  state_->issue(fill);
}

void Canvas::draw(const PictureKey& key, const std::function<Image()>& make, const Placement& placement) {
  const auto entry = state_->textures.find(key.bytes());
  Texture& texture = entry == state_->textures.end() ? state_->keep(key.bytes(), pack(make())) : entry->second;
  texture.used_in = state_->frame;

  const Transform& transform = placement.transform;
  const bool mirrored = transform.determinant() < 0;
  const float stretch = state_->zoom / placement.density;
  const Vec2 size{texture.width * transform.x_axis.length() * stretch,
                  texture.height * transform.y_axis.length() * stretch};
  const Vec2 corner = state_->to_pixels(transform.origin) - size / 2;
  const double degrees = std::atan2(transform.y_axis.x, transform.y_axis.y) * 180 / std::numbers::pi;
  Box from{0, 0, nearest(texture.width * placement.filled), texture.height};
  Box to{nearest(corner.x), nearest(corner.y), nearest(size.x * placement.filled), nearest(size.y)};
  if (!texture.handle || from.w <= 0 || to.w <= 0 || to.h <= 0) return;
  if (placement.stretched_column >= 0) return state_->draw_stretched(texture, to, placement);
  const bool smooth = !(from.w == to.w && from.h == to.h && degrees == 0);
  // Copied pixel for pixel, a wholly transparent border changes nothing, yet costs a renderer without a graphics card
  // as much as the rest.
  if (!smooth) {
    const Box visible = from.intersection(texture.visible);
    if (visible.empty()) return;
    to = {mirrored ? to.x + from.right() - visible.right() : to.x + visible.x - from.x, to.y + visible.y - from.y,
          visible.w, visible.h};
    from = visible;
  }

  // A smoothly scaled or turned copy blends each pixel from its neighbours, so one transparent pixel more is kept.
  Box part = from;
  if (smooth && state_->trims_smooth_copies) {
    const Box& visible = texture.visible;
    part = from.intersection({visible.x - 1, visible.y - 1, visible.w + 2, visible.h + 2});
    if (part.empty()) return;
  }
  const bool solid = texture.opaque && placement.tint.a == 255 && degrees == 0;
  Command copy{.texture = texture.handle,
               .serial = texture.serial,
               .from = from,
               .to = to,
               .clip = state_->clip_pixels,
               .part = part,
               .degrees = degrees,
               .mirrored = mirrored,
               .smooth = smooth,
               .blend = solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND,
               .tint = placement.tint};
  copy.find_solid(&texture);
  state_->issue(copy);
  if (placement.glow <= 0) return;
  copy.blend = SDL_BLENDMODE_ADD;
  copy.solid = {};
  copy.tint = Color::from_floats(1, 1, 1, placement.glow * placement.tint.a / 255);
  state_->issue(copy);
}

namespace {

// Makes the pictures side by side, the longest first, so that no thread is left with a long one at the end. What fails
// is left out.
std::vector<std::optional<Packed>> make_side_by_side(std::vector<const PictureOrder*>& orders) {
  if (orders.empty()) return {};
  std::ranges::stable_sort(orders, std::greater(), &PictureOrder::cost);
  std::vector<std::optional<Packed>> made(orders.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t index; (index = next++) < orders.size();) {
      try {
        made[index] = pack(orders[index]->make());
      } catch (...) {
        continue;  // drawing it tries again, where the failure is reported with its node
      }
    }
  };
  {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::jthread> helpers(std::min<size_t>({orders.size(), cores, kMostHelpers}) - 1);
    for (std::jthread& helper : helpers) helper = std::jthread(work);
    work();
  }  // the helpers have finished
  return made;
}

std::vector<const PictureOrder*> distinct(const std::vector<PictureOrder>& orders,
                                          const std::unordered_map<std::string, Texture>& kept = {}) {
  std::vector<const PictureOrder*> missing;
  std::unordered_set<std::string_view> seen;
  for (const PictureOrder& order : orders) {
    const std::string& key = order.key.bytes();
    if (!kept.contains(key) && seen.insert(key).second) missing.push_back(&order);
  }
  return missing;
}

}  // namespace

struct MadePictures {
  float zoom = 1;
  std::vector<std::pair<std::string, Packed>> pictures;
};

std::shared_ptr<MadePictures> make_pictures(const std::vector<PictureOrder>& orders, float zoom) {
  std::vector<const PictureOrder*> wanted = distinct(orders);
  std::vector<std::optional<Packed>> made = make_side_by_side(wanted);
  auto pictures = std::make_shared<MadePictures>(MadePictures{zoom, {}});
  for (size_t index = 0; index < wanted.size(); ++index) {
    if (made[index]) pictures->pictures.emplace_back(wanted[index]->key.bytes(), std::move(*made[index]));
  }
  return pictures;
}

void Canvas::prepare(const std::vector<PictureOrder>& orders) {
  std::vector<const PictureOrder*> missing = distinct(orders, state_->textures);
  if (missing.size() < 2) return;
  std::vector<std::optional<Packed>> made = make_side_by_side(missing);
  for (size_t index = 0; index < missing.size(); ++index) {
    if (made[index]) state_->keep(missing[index]->key.bytes(), *made[index]);
    made[index].reset();
  }
}

void Canvas::keep(MadePictures& made) {
  if (made.zoom != state_->fitted_zoom()) return;
  if (made.zoom != state_->zoom) forget_pictures();
  state_->zoom = made.zoom;
  for (auto& [key, packed] : made.pictures) {
    if (!state_->textures.contains(key)) state_->keep(key, packed);
    packed.image = {};
  }
}

Image Canvas::read_pixels() const {
  state_->finish();
  Image image;
  SDL_GetRendererOutputSize(state_->renderer, &image.width, &image.height);
  if (state_->keeps_in_picture && !state_->drawn_directly) {
    image.width = state_->output.w;
    image.height = state_->output.h;
    SDL_SetRenderTarget(state_->renderer, state_->kept);
  }
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  SDL_RenderReadPixels(state_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
  SDL_SetRenderTarget(state_->renderer, nullptr);
  state_->applied_clip.reset();
  return image;
}

}  // namespace engine
