// The lines in which a piece's main stat and effects are written out.
#pragma once

#include <string>

#include "equipment/equipment_piece.h"

namespace GSD {

// What a slot's main stat is called: "Attack+"; nothing for an unknown slot.
std::string EQ_ELEM_STRINGCHANGE(int elem);
inline std::string EQ_ELEM_CHECK(int elem) { return EQ_ELEM_STRINGCHANGE(elem); }

// The same with a value and its unit: "Chase Attack+12％".
std::string EQ_OPNGET(int elem, const std::string& value);

}  // namespace GSD

// "Bronze Sword+10 [Rare]".
std::string name_with_rank(const EQUIP_INV_C& piece);

// "Attack+28 (+180)", the second number being the reborn bonus. A negative stat has no plus signs.
std::string main_stat_line(const EQUIP_INV_C& piece);

// "0.70 s" for a weapon, "-" for any other piece.
std::string attack_interval_text(const EQUIP_INV_C& piece);

// "Fixed Effect: STR+20".
std::string fixed_effect_line(const EQUIP_INV_C& piece);

// "Effect1: Attack +80", for the effect slots 0 to 2.
std::string effect_line(const EQUIP_INV_C& piece, int index);
