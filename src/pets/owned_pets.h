// The player's pets, and the lottery pet that waits to be taken.
// An owned pet is addressed by its index in PET_INV_GL, whose order is that of the pet window.
#pragma once

#include <vector>

// One owned pet.
struct PET_INV_C {
  int PETID = 0;         // species id
  int PETLV = 1;         // level
  int PET_OP_1 = 0;      // option number of effect 1; 0 is none
  int PET_OP_1_V = 0;    // value of effect 1
  int PET_OP_2 = 0;      // option number of effect 2; 0 is none
  int PET_OP_2_V = 0;    // value of effect 2
  int PET_SET_FLG = 0;   // 1 while it is carried into the field
  int PET_LOCK_FLG = 0;  // 1 while it cannot be set free

  bool carried() const { return PET_SET_FLG == 1; }
  bool locked() const { return PET_LOCK_FLG == 1; }

  bool operator==(const PET_INV_C&) const = default;
};

// A pet won in the lottery and not yet taken.
struct PETBUFF_C {
  int PNO = -1;   // species id; -1 is none
  int OP1 = 0;    // option number of effect 1
  int OP2 = 0;    // option number of effect 2
  int OP1V = 0;   // value of effect 1
  int OP2V = 0;   // value of effect 2
  int COUNT = 0;  // pets waiting, 0 or 1; they count against PETCLIMIT

  void RESET() { *this = {}; }

  bool operator==(const PETBUFF_C&) const = default;
};

namespace GSD {

inline constexpr int PETCLIMIT = 60;   // most pets owned
inline constexpr int PETCOUNTMAX = 6;  // most carried pets that count in the field and in the stats

inline std::vector<PET_INV_C> PET_INV_GL;     // the owned pets
inline std::vector<PET_INV_C> PET_SELECT_GL;  // copies of the carried ones, as of the last PETSELECT_SET
inline PETBUFF_C PBC_GL;                      // the lottery pet that waits in its window

}  // namespace GSD

// The pets that stand in the field and give their effects: the first PETCOUNTMAX carried ones, in list order.
std::vector<PET_INV_C> carried_pets(const std::vector<PET_INV_C>& pets);

namespace ContinueObject {

// Refreshes PET_SELECT_GL and saves the owned pets.
void PETSELECT_SET();

// Puts the carried and the locked pets first, and saves the new order.
void PETINV_CHANGE();

}  // namespace ContinueObject
