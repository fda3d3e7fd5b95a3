// The small numberings that items are sorted by: the three inventories and the six equipment slots.
// The numbers index arrays and are saved, so they never change.
#pragma once

#include <array>

#include "core/currency.h"

namespace inv_kind {
// Which inventory an item belongs in.
enum INV_KIND : int { kSupply, kEquipment, kOther };
}  // namespace inv_kind
using inv_kind::INV_KIND;

namespace eq_slot {
// Where a piece is worn; also the number of its bag.
enum EQ_SLOT : int { kNone = -1, kWeapon, kArmor, kHelmet, kGloves, kShoes, kAccessory };
inline constexpr int kCount = 6;
}  // namespace eq_slot
using eq_slot::EQ_SLOT;

// The material that a piece of this slot is enhanced with, and gives when sold.
constexpr MAT_KIND::Kind SLOT_MAT(int slot) {
  using namespace MAT_KIND;
  constexpr std::array kMaterials = {kIron, kStone, kWood, kGrass, kCloth, kSoul};
  return kMaterials.at(slot);
}
