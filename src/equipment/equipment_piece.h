// One owned piece of equipment, and the lists that hold the player's pieces: six bags and six storage lists.
// What a piece is worth is in equipment_rules.h, how it is named in equipment_labels.h.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/initial_values.h"
#include "items/item_kinds.h"

// A piece's rank. It scales the main stat and is unrelated to the stars of the item's row.
namespace EQRANK {
enum Rank : int { kCommon, kRare, kLegend, kEpic };
inline constexpr int kCount = 4;
}  // namespace EQRANK

// Where a piece came from. Selling a piece with an origin above 0 multiplies the gems it yields.
namespace origin {
enum Origin : int {
  kOrdinary = 0,  // drops, trades, the merchant, the starter kit and the godly treasures
  kIncredibleChest = 1,
  kMysteriousChest = 2,
  kGift = 3,  // the Hero Chest and the choose-one ticket
  kSupremeChest = 8,
  kAdminConsole = 9,
};
}  // namespace origin

// One rolled effect: an option number of effect_table.h and its value.
struct RolledEffect {
  int option = 0;
  int value = 0;

  bool operator==(const RolledEffect&) const = default;
};

// The fields stand in the order in which a piece is saved, so braces take the fifteen values in that order.
struct EQUIP_INV_C {
  static constexpr int kEffectSlots = 3;

  std::string ID;        // its row of the item table
  int ELEMENT = 0;       // its slot, and so the index of its bag and of its storage list
  int PLUSVALUE = 0;     // enhancement level; chests also give levels below 0 and above the limit
  int OP1 = 0;           // option number of the first effect; 0 is an empty slot
  int OP1VALUE = 0;      // and its value
  int OP2 = 0;           // second effect
  int OP2VALUE = 0;      // and its value
  int OP3 = 0;           // third effect
  int OP3VALUE = 0;      // and its value
  int EQRANK = 0;        // EQRANK::Rank
  bool EQFLG = false;    // equipped
  bool LOCKFLG = false;  // locked against selling and donating
  int GATYA_FLG = 0;     // origin::Origin
  int RECNT = 0;         // times reborn
  int AWAKE = 0;         // awakening level, 0 to 3

  // The effect slots by index, 0 to 2.
  RolledEffect effect(int index) const;
  void set_effect(int index, RolledEffect effect);

  bool operator==(const EQUIP_INV_C&) const = default;
};

// One list of pieces for each slot, from weapon to accessory.
using EquipmentLists = std::array<std::vector<EQUIP_INV_C>, eq_slot::kCount>;

namespace GSD {

inline constexpr int LIMITSTRONG = 100;  // enhancement stops at this level
inline constexpr int RECNT_LIMIT = 999;  // a piece is reborn at most this often

inline EquipmentLists E_INV_LIST_LIST_GL;  // the bags
inline EquipmentLists E_ARCHIVE_LIST_GL;   // the storage

inline const bool kEquipmentPieceKept = keep_initial_values(E_INV_LIST_LIST_GL, E_ARCHIVE_LIST_GL);

}  // namespace GSD
