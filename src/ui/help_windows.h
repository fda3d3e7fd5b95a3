// The story's three pages, and the help that a window shows on its first visit. Help i goes with GSD::FLG_LIST[i].
#pragma once

#include <array>

#include "engine/base/initial_values.h"
#include "engine/scene/node_ref.h"

namespace help {
enum Topic : int {
  kNone = -1,
  kStory,
  kContract,
  kStarterKit,
  kStages,
  kAbility,
  kInventory,
  kPets,
  kEnhancement,
  kExchange,
  kForge,
  kMaterialTree,
  kEquipmentTab = 12,
  kFirstKill,
  kCount,
};
}  // namespace help

namespace GSD {
inline std::array<NodeRef, help::kCount> INFOLIST;  // the help windows

inline int INFOTYABAN = 0;  // how often the stuck Reject button of the contract has been pressed

inline const bool kHelpWindowsKept = keep_initial_values(INFOLIST, INFOTYABAN);

}  // namespace GSD

void bind_help_windows();

// Raises the flag and shows the help, unless the flag is up already. Closing the help saves the flag.
void show_help_once(int topic);
