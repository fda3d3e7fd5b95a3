// What the pet windows have open and chosen. A choice of an owned pet is dropped by any change of the list. Nothing
// here is saved.
#pragma once

#include "engine/base/initial_values.h"
#include "pets/breeding_rules.h"
#include "pets/owned_pets.h"

namespace GSD {

inline int PET_PAGE_NO_GL = 1;    // the pet window's page, from 1
inline PetChoice PETLOCKFLGBUFF;  // the pet that waits to be unlocked
inline PetChoice PET_DELETE_NO;   // the pet that waits to be set free

inline int PET_TRADENO = -1;                      // the species chosen at the breeder; -1 is none
inline BreederSlots PET_DELNOLIST = kEmptySlots;  // the pets to be given for it

inline PetChoice PCHANGE_SCROLLNO;  // the pet whose effect is to be changed
inline int PCHANGE_OPNO = 0;        // its chosen effect, 1 or 2; 0 is none

inline const bool kPetStateKept = keep_initial_values(PET_PAGE_NO_GL, PETLOCKFLGBUFF, PET_DELETE_NO, PET_TRADENO,
                                                      PET_DELNOLIST, PCHANGE_SCROLLNO, PCHANGE_OPNO);

}  // namespace GSD
