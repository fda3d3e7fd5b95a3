// The pet window: the owned pets, twenty to a page, to be fed, carried, locked or set free.
#pragma once

#include "engine/base/initial_values.h"
#include "engine/scene/node_ref.h"

namespace GSD {

inline int PETCHECKFLGS = 0;  // 1 once the pet window's first opening in this run has brought its counts up to date
inline const bool kPetCheckKept = keep_initial_values(PETCHECKFLGS);

inline NodeRef PETWND;      // the window
inline NodeRef PETDELWND;   // asks before one pet is set free
inline NodeRef PETDELWND2;  // asks before all are
inline const bool kPetWindowsKept = keep_initial_values(PETWND, PETDELWND, PETDELWND2);

}  // namespace GSD

namespace ContinueObject {

// Shows the window and rebuilds its present page from the owned pets.
void PETOBJ_INSTANTIATE();

// The first time in a run, brings the currency counts of the trade and pet windows up to date; then nothing.
void PET_LVCHECK();

}  // namespace ContinueObject

void bind_pet_window();
