// The six pieces that a hero wears: the player's own, or those of a ranked player as the ranking sends them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "equipment/equipment_piece.h"

using EquippedSet = std::array<std::optional<EQUIP_INV_C>, eq_slot::kCount>;

// The first equipped piece of each bag.
EquippedSet equipped_set(const EquipmentLists& bags);

// Reads "id,plus,rank,option,value,option,value,option,value,reborn,awakening;" for each slot. The text comes from
// other players: a record with an unknown id or a field that is no number is an empty slot, and an unknown effect
// is "None".
EquippedSet parse_equipped_set(std::string_view text);

// The main stat as the equipped set's detail window prints it, with its own, kinder multipliers for the ranks.
int showcase_main_stat(const EQUIP_INV_C& piece);
