#include "engine/gfx/frame_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "engine/gfx/covers.h"

inline namespace engine {

using redraw::Box;
using redraw::Damage;

Box Command::reach() const {
  Box box = to;
  if (degrees != 0) {
    const int half = static_cast<int>(std::ceil(std::hypot(to.w, to.h) / 2)) + 1;
    box = {to.x + to.w / 2 - half, to.y + to.h / 2 - half, 2 * half, 2 * half};
  }
  return box.intersection(clip);
}

Box Command::damage() const {
  const Box box = reach();
  if (box.empty() || !picture || (!smooth && degrees == 0)) return box;
  // A copy that replaces what lies beneath sets even its transparent pixels. A smooth copy blends each pixel from
  // its neighbours, so a pixel more of the picture shows.
  Box source = part;
  if (blend != Blend::kReplace && !shown.empty()) {
    source = source.intersection(smooth ? Box{shown.x - 1, shown.y - 1, shown.w + 2, shown.h + 2} : shown);
  }
  if (source.empty()) return {};
  // The source's corners, counted from the corner of `to`, scaled and turned about its centre as the copy is.
  const double scale_x = static_cast<double>(to.w) / from.w, scale_y = static_cast<double>(to.h) / from.h;
  const int left = mirrored ? from.right() - source.right() : source.x - from.x, top = source.y - from.y;
  const double turn = degrees * std::numbers::pi / 180, cos = std::cos(turn), sin = std::sin(turn);
  const double centre_x = to.w / 2.0, centre_y = to.h / 2.0;
  double low_x = INFINITY, low_y = INFINITY, high_x = -INFINITY, high_y = -INFINITY;
  for (const int x : {left, left + source.w}) {
    for (const int y : {top, top + source.h}) {
      const double along = x * scale_x - centre_x, down = y * scale_y - centre_y;
      const double landed_x = centre_x + cos * along - sin * down, landed_y = centre_y + sin * along + cos * down;
      low_x = std::min(low_x, landed_x), high_x = std::max(high_x, landed_x);
      low_y = std::min(low_y, landed_y), high_y = std::max(high_y, landed_y);
    }
  }
  const int x = to.x + static_cast<int>(std::floor(low_x)) - 1, y = to.y + static_cast<int>(std::floor(low_y)) - 1;
  Box landed{x, y, to.x + static_cast<int>(std::ceil(high_x)) + 1 - x,
             to.y + static_cast<int>(std::ceil(high_y)) + 1 - y};
  // Straight, it lands within `to`, give or take the pixel it lands between.
  if (degrees == 0) landed = landed.intersection({to.x - 1, to.y - 1, to.w + 2, to.h + 2});
  return landed.intersection(clip);
}

void Command::find_solid(const StoredPicture* stored) {
  solid = {};
  if (tint.a != 255 || degrees != 0 || part != from || blend == Blend::kAdd) return;
  if (blend == Blend::kReplace) {
    solid = to.intersection(clip);
  } else if (stored) {
    const Vec2 size{static_cast<float>(stored->width), static_cast<float>(stored->height)};
    solid = covered(stored->solid, from, to, size, mirrored, smooth).intersection(clip);
  }
  if (solid.empty()) solid = {};
}

namespace {

uint64_t mixed(uint64_t hash, uint64_t value) {
  hash ^= value + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
  return hash * 0xff51afd7ed558ccd;
}

}  // namespace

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
                         uint64_t{static_cast<uint8_t>(command.blend)} << 40 |
                         uint64_t{command.picture == nullptr} << 60);
}

std::optional<Box> layer_area(std::span<const Command> commands) {
  if (commands.size() < 2) return std::nullopt;
  const Command& base = commands.front();
  if (!base.picture || base.blend != Blend::kReplace || base.degrees != 0) return std::nullopt;
  const Box area = base.reach();
  if (area.empty()) return std::nullopt;
  for (const Command& command : commands) {
    if (!area.contains(command.reach())) return std::nullopt;
  }
  return area;
}

void FrameCommands::find_hashes_and_damages() {
  hashes.resize(commands.size());
  std::ranges::transform(commands, hashes.begin(), hash_of);
  damages.resize(commands.size());
  std::ranges::transform(commands, damages.begin(), &Command::damage);
}

std::optional<Damage> changed_areas(const FrameCommands& was_frame, const FrameCommands& is_frame,
                                    const std::vector<Cover>& covers, const Box& output, bool whole_smooth_copies) {
  const std::vector<Command>&was = was_frame.commands, &is = is_frame.commands;
  std::vector<bool> was_kept, is_kept;
  constexpr int kMostEdits = 600;
  if (!redraw::match(was, was_frame.hashes, is, is_frame.hashes, kMostEdits, was_kept, is_kept)) return std::nullopt;
  // A cover that both frames share, in the same place, hides what changed beneath it in either. The n-th item kept
  // in one frame is the n-th kept in the other.
  std::vector<size_t> kept_at(is.size());
  for (size_t i = 0, k = 0; i < is.size(); ++i) {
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
  Damage damage;
  for (size_t i = 0; i < was.size(); ++i) {
    if (!was_kept[i]) damage.add_unhidden(was_frame.damages[i].intersection(output), hiding_above(i, true));
  }
  for (size_t i = 0; i < is.size(); ++i) {
    if (!is_kept[i]) damage.add_unhidden(is_frame.damages[i].intersection(output), hiding_above(i, false));
  }
  if (whole_smooth_copies && !damage.areas().empty()) {
    std::vector<Box> smooth;
    for (size_t i = 0; i < is.size(); ++i) {
      if (!is[i].smooth) continue;
      const Box& box = is_frame.damages[i];
      const std::vector<Box>& over = hiding_above(i, false);
      if (std::ranges::none_of(over, [&](const Box& cover) { return cover.contains(box); })) smooth.push_back(box);
    }
    damage.take_in(smooth);
  }
  // A turned copy costs the most of all, each pixel, and cut into parts in several areas it costs more again: each
  // part is set up anew and reaches a pixel beyond its cut, and a way of drawing that keeps the pixels of a smooth copy
  // drawn twice would make all of them. One that changed is drawn in one area.
  std::vector<Box> turned;
  for (size_t i = 0; i < is.size(); ++i) {
    if (!is_kept[i] && is[i].degrees != 0) turned.push_back(is_frame.damages[i].intersection(output));
  }
  damage.keep_whole(turned);
  // Much redrawn in pieces costs more than all of it at once.
  if (damage.size() * 4 > int64_t{output.w} * output.h * 3) return std::nullopt;
  return damage;
}

}  // namespace engine
