// The player's slates, each a ticket to one slate maze, and the amounts set for making the next one.
// An owned slate is addressed by its index in SLATE_INV_GL.
#pragma once

#include <vector>

#include "engine/base/initial_values.h"

// One owned slate.
struct SLATE_C {
  int CROWN_A = 0;         // index of its first name word
  int CROWN_B = 0;         // index of its second name word, which also picks its picture and its maze's stage
  int SLATE_REM = 0;       // reward items drawn when its maze is cleared
  int SLATE_LV = 0;        // strength of the maze's monsters, and factor of the reward's experience
  int SLATE_RATE = 0;      // decides which rewards and artifacts can be drawn
  int SLATE_LOCK_FLG = 0;  // 1 while it cannot be deleted
  int ETC = 0;             // spare, always 0

  bool locked() const { return SLATE_LOCK_FLG == 1; }

  bool operator==(const SLATE_C&) const = default;
};

namespace GSD {

inline constexpr int SLATE_MAX = 50;  // most slates owned
inline constexpr int SL_MAX = 200;    // most Slate Fragments in one creation

inline std::vector<SLATE_C> SLATE_INV_GL;  // the owned slates

inline int SL_COUNTER = 0;      // Slate Fragments set for the next creation
inline int SL_ADH_COUNTER = 0;  // Slate Glue set for the next creation

// Appends a slate and saves the list. Testing SLATE_MAX is the caller's duty.
void SLATE_INV_ADD(int kanmei1, int kanmei2, int slaterem, int slatelv, int slaterate, int slatelock, int etc);

inline const bool kOwnedSlatesKept = keep_initial_values(SLATE_INV_GL, SL_COUNTER, SL_ADH_COUNTER);

}  // namespace GSD

namespace ContinueObject {

// Throws away every slate that is not locked, and saves the list.
void SLATE_ALL_DELETE();

}  // namespace ContinueObject
