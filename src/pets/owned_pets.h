// The player's pets, and the lottery pet that waits to be taken.
// An owned pet is addressed by its index in PET_INV_GL, whose order is that of the pet window.
#pragma once

#include <vector>

#include "engine/base/initial_values.h"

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

inline std::vector<PET_INV_C> PET_INV_GL;  // the owned pets
inline PETBUFF_C PBC_GL;                   // the lottery pet that waits in its window

inline const bool kOwnedPetsKept = keep_initial_values(PET_INV_GL, PBC_GL);

}  // namespace GSD

// The pets that stand in the field and give their effects: the first PETCOUNTMAX carried ones, in list order.
std::vector<PET_INV_C> carried_pets(const std::vector<PET_INV_C>& pets);

namespace GSD {
// The owned pets that are carried now.
inline std::vector<PET_INV_C> PET_SELECT_GL() { return carried_pets(PET_INV_GL); }
}  // namespace GSD

// Null for an index outside the list.
PET_INV_C* owned_pet(int index);

// An owned pet picked for something that is confirmed later. Any change of the list cancels the choice, since the
// index may then name another pet.
class PetChoice {
 public:
  static constexpr int kNone = -1;

  PetChoice() = default;
  explicit PetChoice(int index) : index_(index), list_then_(GSD::PET_INV_GL) {}

  int index() const { return list_then_ == GSD::PET_INV_GL ? index_ : kNone; }
  PET_INV_C* pet() const { return owned_pet(index()); }

 private:
  int index_ = kNone;
  std::vector<PET_INV_C> list_then_;
};

namespace ContinueObject {

// Saves the owned pets, and with them which are carried.
void PETSELECT_SET();

// Puts the carried and the locked pets first, and saves the new order.
void PETINV_CHANGE();

}  // namespace ContinueObject
