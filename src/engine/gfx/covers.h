// The covers of a frame: where runs of copies leave wholly opaque pixels whatever was beneath them, as a window's panel
// does, so that nothing drawn before them there needs drawing.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/gfx/damage.h"

inline namespace engine {

struct Command;

// Where a run of a frame's commands, from `first` to `last`, leaves wholly opaque pixels whatever was beneath it, as
// a window's panel does, drawn in pieces side by side. Nothing drawn before it shows there.
struct Cover {
  redraw::Box box;
  size_t first = 0, last = 0;
};

// The pixels of `to` that a copy of `from`, out of a picture `size` wide and high, sets to wholly opaque ones whatever
// was beneath: where the picture's `solid` pixels land, less a margin where a scaled copy may take in pixels around
// them. An edge of the copy needs none where the picture ends there or stays solid beyond it.
redraw::Box covered(const redraw::Box& solid, const redraw::Box& from, const redraw::Box& to, Vec2 size, bool mirrored,
                    bool smooth);

// The frame's covers, but for those too small to hide much, which are not worth the looking.
std::vector<Cover> find_covers(const std::vector<Command>& commands);

// The first of the commands that can show within `area`: those before the last that replaces all of it, or before a
// cover of all of it, are hidden. Where none hides the background, it shows beneath them all.
struct Shown {
  size_t first = 0;
  bool background = true;
};
Shown first_shown(const std::vector<Command>& commands, const std::vector<Cover>& covers, const redraw::Box& area);

}  // namespace engine
