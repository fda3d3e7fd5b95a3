/*
 * Turns a piece and its table row into display text. The main stat's name and unit are chosen by
 * slot, while effect lines go through RET_OPSTR; nothing here changes a piece.
 */
#include "equipment/stat_labels.h"

#include <array>

#include "character/bonus_rules.h"
#include "engine/base/number_format.h"
#include "engine/base/text.h"
#include "equipment/equipment_labels.h"
#include "equipment/equipment_rules.h"
#include "items/item_table.h"

std::string GSD::EQ_ELEM_STRINGCHANGE(int elem) {
  // Indexed by slot number, so the order must follow eq_slot: 0 gives "Attack+" and 5 "Chase
  // Attack+".
  constexpr std::array kNames = {"Attack+", "Defense+", "Defense+", "Accuracy+", "Dodge+", "Chase Attack+"};
  return elem >= 0 && elem < eq_slot::kCount ? kNames[elem] : "";
}

std::string GSD::EQ_OPNGET(int elem, const std::string& value) {
  const std::string name = EQ_ELEM_STRINGCHANGE(elem);
  // An unknown slot yields an empty text, without a stray value or unit.
  return name.empty() ? name : name + value + PERSTRGET(elem);
}

std::string name_with_rank(const EQUIP_INV_C& piece) {
  return display_name(piece) + " " + GSD::RARESTRGET(shown_rank(piece.EQRANK));
}

std::string main_stat_line(const EQUIP_INV_C& piece) {
  const ITEM_C& row = GSD::ITEMDIC.at(piece.ID);
  const int value = base_main_stat(piece);
  const std::string line = GSD::EQ_OPNGET(row.ITEM_EQ_ELEM, std::to_string(value)) +
                           GSD::REV(row.ITEM_STRONG_ADD, piece.RECNT, row.ITEM_EQ_ELEM == eq_slot::kAccessory);
  // The name already ends in a plus: "Defense+" and -1000 make "Defense+-1000", which becomes
  // "Defense-1000". The plus of the reborn bonus goes too.
  return value < 0 ? replace_all(line, "+", "") : line;
}

std::string attack_interval_text(const EQUIP_INV_C& piece) {
  const ITEM_C& row = GSD::ITEMDIC.at(piece.ID);
  return row.ITEM_EQ_ELEM == eq_slot::kWeapon ? fixed(row.ITEM_SPD, 2) + " s" : "-";
}

std::string fixed_effect_line(const EQUIP_INV_C& piece) {
  const auto [option, value] = fixed_effect(piece);
  return "Fixed Effect: " + GSD::RET_OPSTR(option, value, 1);
}

std::string effect_line(const EQUIP_INV_C& piece, int index) {
  // Slots count from 0 but are shown from 1, so index 2 reads "Effect3".
  const auto [option, value] = piece.effect(index);
  return fmt::format("Effect{}: {}", index + 1, GSD::RET_OPSTR(option, value));
}
