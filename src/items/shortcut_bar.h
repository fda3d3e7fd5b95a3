// The ten shortcut buttons of a stage: six skills, and four supply items that a tap uses without opening the bag.
#pragma once

#include <array>

#include "engine/base/initial_values.h"
#include "engine/scene/node_ref.h"

// What one shortcut button shows.
struct SHORTCUT_C {
  NodeRef ICON;          // its picture
  NodeRef LV_COUNT_TXT;  // the skill's level, or how many of the item are held
};

namespace GSD {

inline std::array<SHORTCUT_C, 6> SHORTCUT_S_ARRAY;  // the three attack skills, then the three support skills
inline std::array<SHORTCUT_C, 4> SHORTCUT_I_ARRAY;  // the items of SHORTCUT_ARRAY

inline const bool kShortcutBarKept = keep_initial_values(SHORTCUT_S_ARRAY, SHORTCUT_I_ARRAY);

inline NodeRef SHORTCUTWND;  // the window that puts the selected item on a slot
inline const bool kShortcutWindowKept = keep_initial_values(SHORTCUTWND);

}  // namespace GSD

namespace ContinueObject {

// Fills both arrays. A button that the scene lacks leaves its entry empty.
void SHORTCUT_GET();

}  // namespace ContinueObject

// Brings the icons and counts of the four item buttons up to date.
void refresh_item_shortcuts();
