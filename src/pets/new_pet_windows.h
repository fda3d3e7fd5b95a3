// The two windows that hand out a new pet: the lottery's prize, and the choice that a Demon Egg gives.
#pragma once

#include "engine/base/initial_values.h"
#include "pets/pet_table.h"

namespace GSD {
inline int PB_OP1 = 0;   // the egg's chosen effect 1, an option number
inline int PB_OP2 = 0;   // and effect 2
inline int PBNOMGL = 0;  // the species of the egg's offer being confirmed
inline int PBLV = 0;     // its level
inline const bool kEggChoiceKept = keep_initial_values(PB_OP1, PB_OP2, PBNOMGL, PBLV);
inline int PB_OP1V = 0;  // the value of the egg's chosen effect 1: the highest that its option gives
inline int PB_OP2V = 0;  // and of effect 2
inline const bool kEggValuesKept = keep_initial_values(PB_OP1V, PB_OP2V);
}  // namespace GSD

namespace ContinueObject {

// Offers the pet that waits in GSD::PBC_GL, whose species is `pc`. Closing the window without taking it forfeits it.
void PET_GET_WNDOPEN(const PET_C& pc);

// Whether that window is open.
bool PETGETWND_CHECK();

}  // namespace ContinueObject

// Using a Demon Egg: opens the egg window, or says that there is no room for a pet. The window uses up the egg.
void open_egg_window();
