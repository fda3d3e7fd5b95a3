// What a piece of equipment gives: its main stat with rank and reborn bonus, and its fixed effect.
// Also whether the player owns a piece of some item. Every id must be a row of the item table.
#pragma once

#include <array>
#include <string>

#include "equipment/equipment_piece.h"
#include "items/item_ids.h"

// The best piece of each slot. They cost more to forge and pay more when donated.
inline constexpr std::array kGodlyTreasures = {item::kRain,    item::kWind, item::kSnow,
                                               item::kThunder, item::kFog,  item::kIris};
bool is_godly_treasure(const std::string& item_id);

namespace GSD {

// Multipliers of the main stat by rank.
inline constexpr float RARE_MAG = 1.2f;
inline constexpr float LEGE_MAG = 1.4f;
inline constexpr float EPIC_MAG = 1.7f;

// The multiplier of a rank; 1 for Common and for any unknown rank.
float MAG_RETURN(int rank);

// The value of an item's fixed effect at an awakening level; 0 for an unknown level.
int UQV_GET(const std::string& item_id, int awakening);

}  // namespace GSD

namespace ContinueObject {

// The reborn bonus to the main stat; `per_level` is the row's ITEM_STRONG_ADD.
int EQRE_CALC(float per_level, int reborn_count);

// Whether any bag or storage list holds a piece of the item.
bool EQUIPMENT_CHECK(const std::string& item_id);

// Whether the bag or the storage list of the item's own slot holds a piece of it.
bool EQ_GET_CHECK(const std::string& item_id);

}  // namespace ContinueObject

// The main stat from rank and enhancement alone, as the detail views print it.
int base_main_stat(const EQUIP_INV_C& piece);

// What the piece adds to its slot's stat when equipped: the base and the reborn bonus.
int main_stat(const EQUIP_INV_C& piece);

// The effect that every piece of the item carries, at this piece's awakening level.
RolledEffect fixed_effect(const EQUIP_INV_C& piece);
