// The two windows that hand out a new pet: the lottery's prize, and the choice that a Demon Egg gives.
#pragma once

#include "pets/pet_table.h"

namespace ContinueObject {

// Offers the pet that waits in GSD::PBC_GL, whose species is `pc`. Closing the window without taking it forfeits it.
void PET_GET_WNDOPEN(const PET_C& pc);

// Whether that window is open.
bool PETGETWND_CHECK();

}  // namespace ContinueObject

// Using a Demon Egg: opens the egg window, or says that there is no room for a pet. The window uses up the egg.
void open_egg_window();
