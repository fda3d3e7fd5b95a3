/*
 * Adds to and clears the shared slate list, saving after each change. Clearing shifts the indices
 * of the locked slates that remain.
 */
#include "pets/owned_slates.h"

#include "core/save_families.h"

void GSD::SLATE_INV_ADD(int kanmei1, int kanmei2, int slaterem, int slatelv, int slaterate, int slatelock, int etc) {
  SLATE_INV_GL.push_back({kanmei1, kanmei2, slaterem, slatelv, slaterate, slatelock, etc});
  PLAYER_C::SLATE_SAVE();
}

void ContinueObject::SLATE_ALL_DELETE() {
  std::erase_if(GSD::SLATE_INV_GL, [](const SLATE_C& slate) { return !slate.locked(); });
  PLAYER_C::SLATE_SAVE();
}
