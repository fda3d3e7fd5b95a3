/*
 * Computes what a piece is worth from its item row and its own rank, level, rebirths and
 * awakening, and searches bags and storage for an item. main_stat builds on base_main_stat and
 * adds the reborn bonus, which the rank does not multiply.
 */
#include "equipment/equipment_rules.h"

#include <algorithm>

#include "engine/base/saturate.h"
#include "items/item_table.h"

namespace {

// A rebirth is worth this many enhancement levels, and each one adds a share to the worth of all.
constexpr float kLevelsPerRebirth = 12;
// With 1 per level, ten rebirths give 1 * 12 * 10 * (1 + 10 * 0.05) = 180, where twelve levels
// each would give 120.
constexpr float kGrowthPerRebirth = 0.05f;

bool slot_holds(int slot, const std::string& item_id) {
  const auto is_item = [&](const EQUIP_INV_C& piece) { return piece.ID == item_id; };
  return std::ranges::any_of(GSD::E_INV_LIST_LIST_GL[slot], is_item) ||
         std::ranges::any_of(GSD::E_ARCHIVE_LIST_GL[slot], is_item);
}

}  // namespace

float GSD::MAG_RETURN(int rank) {
  switch (rank) {
    case EQRANK::kRare: return RARE_MAG;
    case EQRANK::kLegend: return LEGE_MAG;
    case EQRANK::kEpic: return EPIC_MAG;
    default: return 1;
  }
}

int GSD::UQV_GET(const std::string& item_id, int awakening) {
  const ITEM_C& row = ITEMDIC.at(item_id);
  switch (awakening) {
    case 0: return row.ITEM_UQ_VALUE;
    case 1: return row.ITEM_UQ_VALUE2;
    case 2: return row.ITEM_UQ_VALUE3;
    case 3: return row.ITEM_UQ_VALUE4;
    default: return 0;
  }
}

int ContinueObject::EQRE_CALC(float per_level, int reborn_count) {
  const auto count = static_cast<float>(reborn_count);
  return floor_int(per_level * kLevelsPerRebirth * count * (1 + count * kGrowthPerRebirth));
}

bool ContinueObject::EQUIPMENT_CHECK(const std::string& item_id) {
  for (int slot = 0; slot < eq_slot::kCount; ++slot) {
    if (slot_holds(slot, item_id)) return true;
  }
  return false;
}

// The equipment test comes first, so the slot of any other item is never used as a list index.
bool ContinueObject::EQ_GET_CHECK(const std::string& item_id) {
  const ITEM_C& row = GSD::ITEMDIC.at(item_id);
  return row.is_equipment() && slot_holds(row.ITEM_EQ_ELEM, item_id);
}

// A Rare piece with value 101, 5 per level and level 10 gives 1.2 * 151 = 181.2, so 181. A
// negative level lowers the sum before the rank multiplies it.
int base_main_stat(const EQUIP_INV_C& piece) {
  const ITEM_C& row = GSD::ITEMDIC.at(piece.ID);
  const float enhanced = static_cast<float>(row.ITEM_VALUE) + row.ITEM_STRONG_ADD * static_cast<float>(piece.PLUSVALUE);
  return floor_int(GSD::MAG_RETURN(piece.EQRANK) * enhanced);
}

// The saturating sum stops at the limit of int where a plain one would overflow.
int main_stat(const EQUIP_INV_C& piece) {
  const int reborn_bonus = ContinueObject::EQRE_CALC(GSD::ITEMDIC.at(piece.ID).ITEM_STRONG_ADD, piece.RECNT);
  return saturating_add(base_main_stat(piece), reborn_bonus);
}

RolledEffect fixed_effect(const EQUIP_INV_C& piece) {
  return {GSD::ITEMDIC.at(piece.ID).ITEM_UQ_OPNO, GSD::UQV_GET(piece.ID, piece.AWAKE)};
}

bool is_godly_treasure(const std::string& item_id) {
  return std::ranges::find(kGodlyTreasures, item_id) != kGodlyTreasures.end();
}
