// The rolls of the coming mirror copies. They are drawn ahead and saved, so that closing the game after a failed
// copy and trying again gives the next roll and not a second chance.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/initial_values.h"
#include "engine/base/random.h"

struct FLG_MANAGE_C {
  std::vector<int> MIRROR_LIST;  // rolls from 0 to 100, the next one first

  // Stores the list and writes the save file.
  void SAVE() const;

  // Takes the stored list. A missing or damaged value changes nothing.
  void LOAD();

  // Draws and saves a new list when `force` is 1 or fewer than two rolls are left.
  void MIRROR_LIST_RECREATE_CHECK(int force, Random& random);
  void ALL_LIST_RECREATE(Random& random);

  // Drops the first `count` rolls and saves.
  void MIRROR_INDEX_NEXT(int count);

  // The text that is saved and transferred: JSON, gzipped, in hexadecimal.
  std::string encode() const;
  static std::optional<FLG_MANAGE_C> decode(const std::string& text);
};

namespace GSD {

inline FLG_MANAGE_C FLG_MANAGE_GL;  // the player's mirror rolls

inline const bool kMirrorRollsKept = keep_initial_values(FLG_MANAGE_GL);

}  // namespace GSD
