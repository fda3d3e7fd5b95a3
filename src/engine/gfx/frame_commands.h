// The commands that a frame is drawn with, whichever way draws them, runs of them kept as one picture, and what
// changed between two frames of them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/gfx/damage.h"
#include "engine/gfx/picture_store.h"

inline namespace engine {

enum class Blend : uint8_t {
  kReplace,  // the copy's pixels replace those beneath
  kBlend,    // over what is beneath, by the copy's alpha
  kAdd,      // added to what is beneath, by the copy's alpha
};

// One copy of a picture, or with no picture one filled rectangle.
struct Command {
  const BackendPicture* picture = nullptr;
  uint64_t serial = 0;
  redraw::Box from, to, clip;
  // A smooth copy may leave out a wholly transparent border: of `from`, only `part` is copied, to where it falls in
  // `to`.
  redraw::Box part;
  // Of `from`, the pixels that are not wholly transparent, or empty for all of it.
  redraw::Box shown;
  double degrees = 0;
  bool mirrored = false;
  bool smooth = false;
  bool glows = false;  // the next command adds the very same copy over it
  Blend blend = Blend::kReplace;
  Color tint;         // or the fill's colour
  redraw::Box solid;  // where it sets wholly opaque pixels whatever was beneath

  bool operator==(const Command&) const = default;

  // Where it can change pixels, allowing for a turn.
  redraw::Box reach() const;
  // Whether it sets every pixel of the area whatever was there.
  bool replaces(const redraw::Box& area) const { return !solid.empty() && solid.contains(area); }
  // Where it may change pixels: about its shown pixels, as they land, with a pixel more around a smooth copy, which
  // lands between pixels.
  redraw::Box damage() const;
  // Sets where it covers, once the rest is known.
  void find_solid(const StoredPicture* picture);
};

uint64_t hash_of(const Command& command);

// A run of drawing that is kept as one picture of the area that its first copy covers. It is copied in one piece as
// long as the same commands are drawn again, and drawn afresh whenever they change.
struct Layer {
  std::vector<Command> commands;
  std::unique_ptr<BackendPicture> picture;
  bool flattened = false;  // the picture shows `commands`
  uint64_t used_in = 0;
};

// A run may be kept as a picture only if drawing it onto that picture and the picture onto the screen gives what
// drawing it onto the screen would: its first copy covers the area without letting anything behind show, and
// nothing falls outside it.
std::optional<redraw::Box> layer_area(std::span<const Command> commands);

// A frame's commands, back to front, with their hashes and where each may change pixels, which every area drawn
// again looks at.
struct FrameCommands {
  std::vector<Command> commands;
  std::vector<uint64_t> hashes;
  std::vector<redraw::Box> damages;

  void find_hashes_and_damages();
  void clear() {
    commands.clear();
    hashes.clear();
    damages.clear();
  }
};

struct Cover;

// Where `is` differs from `was` within `output`, or nothing when all of it must be drawn again. Where a smooth copy is
// drawn again, `whole_smooth_copies` draws all of it again, for a way of drawing whose cut-off copies come out a little
// different.
std::optional<redraw::Damage> changed_areas(const FrameCommands& was, const FrameCommands& is,
                                            const std::vector<Cover>& covers, const redraw::Box& output,
                                            bool whole_smooth_copies);

}  // namespace engine
