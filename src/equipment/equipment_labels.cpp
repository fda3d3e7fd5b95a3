/*
 * Turns the numbers of a piece into the texts and colours that lists and windows show. The parts
 * of a name come back empty when there is nothing to say, so display_name joins them without
 * testing any. Both colour lookups pass the rank through shown_rank before it indexes a table.
 */
#include "equipment/equipment_labels.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "equipment/equipment_rules.h"
#include "items/item_table.h"
#include "ui/screen.h"

namespace {

// (0.2, 0.2, 0.2), (0.25, 0.2, 1), (0.8, 0.3, 0.3) and "#006994FF".
constexpr std::array<Color, EQRANK::kCount> kRankColors = {
    {{0x33, 0x33, 0x33}, {0x40, 0x33, 0xFF}, {0xCC, 0x4C, 0x4C}, {0x00, 0x69, 0x94}}};
constexpr std::array<const char*, EQRANK::kCount> kListedRankColors = {"#323232FF", "#3F33FFFF", "#CC4C4CFF",
                                                                       "#006994FF"};

}  // namespace

std::string GSD::REN(int reborn_count) { return reborn_count == 0 ? "" : fmt::format("RE{}_", reborn_count); }

std::string GSD::AWSTRGET(int awakening) {
  switch (awakening) {
    case 1: return "DX";
    case 2: return "EX";
    case 3: return "ULT";
    default: return "";
  }
}

// The format writes the sign itself, so a level below 0 gets its minus and no plus.
std::string GSD::PLUSSTRGET(int plus_value) { return plus_value == 0 ? "" : fmt::format("{:+}", plus_value); }

std::string GSD::RARESTRGET(int rank) {
  switch (rank) {
    case EQRANK::kRare: return "[Rare]";
    case EQRANK::kLegend: return "[Legend]";
    case EQRANK::kEpic: return "[Epic]";
    default: return "[Common]";
  }
}

std::string GSD::PERSTRGET(int slot) { return slot == eq_slot::kAccessory ? "％" : ""; }

// With 1 per level and ten rebirths EQRE_CALC gives 180, so the label is " (+180)".
std::string GSD::REV(float per_level, int reborn_count, int percent) {
  const int bonus = ContinueObject::EQRE_CALC(per_level, reborn_count);
  return bonus == 0 ? "" : fmt::format(" (+{}{})", bonus, percent >= 1 ? "％" : "");
}

std::string display_name(const EQUIP_INV_C& piece) {
  return GSD::REN(piece.RECNT) + GSD::ITEMDIC.at(piece.ID).ITEM_NAME + GSD::AWSTRGET(piece.AWAKE) +
         GSD::PLUSSTRGET(piece.PLUSVALUE);
}

// Clamps to the nearer end: -3 becomes Common and 9 becomes Epic. The colour tables rely on this,
// as [] on a std::array checks no bounds.
EQRANK::Rank shown_rank(int rank) {
  return static_cast<EQRANK::Rank>(std::clamp<int>(rank, EQRANK::kCommon, EQRANK::kEpic));
}

Color rank_color(int rank) { return kRankColors[shown_rank(rank)]; }

Color listed_rank_color(int rank) { return GSD::ColorGet(kListedRankColors[shown_rank(rank)]); }
