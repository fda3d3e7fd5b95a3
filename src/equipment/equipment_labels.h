// How a piece of equipment is named and coloured in every list, detail panel and result window.
// A full name reads "RE2_Bronze SwordEX+15": reborn prefix, item name, awakening suffix, plus label.
#pragma once

#include <string>

#include "engine/base/color.h"
#include "equipment/equipment_piece.h"

namespace GSD {

std::string REN(int reborn_count);       // reborn prefix: "RE2_", or nothing for 0
std::string AWSTRGET(int awakening);     // awakening suffix: "DX", "EX", "ULT" or nothing
std::string PLUSSTRGET(int plus_value);  // plus label: "+5", "-120", or nothing for 0
std::string RARESTRGET(int rank);        // rank tag: "[Rare]"; "[Common]" for an unknown rank
std::string PERSTRGET(int slot);         // unit of the slot's main stat: "％" for accessories

// Reborn bonus label: " (+180)", with "％" when `percent` is 1 or more, or nothing without a bonus.
std::string REV(float per_level, int reborn_count, int percent);

}  // namespace GSD

std::string display_name(const EQUIP_INV_C& piece);

// A rank that is safe as an index into the rank frames: a damaged save may hold any number.
EQRANK::Rank shown_rank(int rank);

// The colour of the name of a piece of that rank. All four are dark: they need a light plate or outline.
Color rank_color(int rank);
// The same as lists that write their colours as text have them, a shade apart.
Color listed_rank_color(int rank);
