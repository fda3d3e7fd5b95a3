/*
 * Collects the worn pieces into one optional per slot, either from the bags or from a ranking
 * text. The text is split into records by ';' and into fields by ',', and the position of a record
 * decides its slot. One running piece passes through all records, so their order matters.
 */
#include "equipment/equipped_set.h"

#include <algorithm>

#include "engine/base/number_format.h"
#include "engine/base/saturate.h"
#include "engine/base/text.h"
#include "items/item_table.h"

namespace {

// The fields that follow a record's id.
constexpr std::array kFields = {
    &EQUIP_INV_C::PLUSVALUE, &EQUIP_INV_C::EQRANK, &EQUIP_INV_C::OP1,      &EQUIP_INV_C::OP1VALUE, &EQUIP_INV_C::OP2,
    &EQUIP_INV_C::OP2VALUE,  &EQUIP_INV_C::OP3,    &EQUIP_INV_C::OP3VALUE, &EQUIP_INV_C::RECNT,    &EQUIP_INV_C::AWAKE};

// A short record keeps the earlier record's values, which `running` carries, except for the awakening.
std::optional<EQUIP_INV_C> parse_record(std::string_view record, EQUIP_INV_C& running) {
  const std::vector<std::string> fields = split(record, ',');
  running.ID = fields.front();
  // After "a,5,1" a record "b,7" has level 7 and still rank 1, but awakening 0.
  running.AWAKE = 0;
  // Fields past the tenth after the id are ignored.
  for (size_t i = 1; i < fields.size() && i <= kFields.size(); ++i) {
    const std::optional<int> value = parse_int(fields[i]);
    if (!value) return std::nullopt;
    running.*kFields[i - 1] = *value;
  }
  // ITEMSHOW is asked before the row is read, so an unknown id never reaches the lookup.
  if (!GSD::ITEMSHOW(running.ID) || !GSD::ITEMDIC.at(running.ID).is_equipment()) return std::nullopt;

  // Unknown effects are cleared in this copy only; `running` keeps the numbers as read, and a
  // later short record that inherits them is checked again.
  EQUIP_INV_C piece = running;
  for (int i = 0; i < EQUIP_INV_C::kEffectSlots; ++i) {
    if (!GSD::OPBOOLCHECK(piece.effect(i).option)) piece.set_effect(i, {});
  }
  return piece;
}

}  // namespace

EquippedSet equipped_set(const EquipmentLists& bags) {
  EquippedSet set;
  for (int slot = 0; slot < eq_slot::kCount; ++slot) {
    const auto worn = std::ranges::find_if(bags[slot], &EQUIP_INV_C::EQFLG);
    if (worn != bags[slot].end()) set[slot] = *worn;
  }
  return set;
}

EquippedSet parse_equipped_set(std::string_view text) {
  const std::vector<std::string> records = split(text, ';');
  EquippedSet set;
  EQUIP_INV_C running;
  for (int slot = 0; slot < eq_slot::kCount && slot < std::ssize(records); ++slot) {
    running.ELEMENT = slot;
    set[slot] = parse_record(records[slot], running);
  }
  return set;
}

int showcase_main_stat(const EQUIP_INV_C& piece) {
  constexpr std::array<float, EQRANK::kCount> kMultipliers = {1.0f, 1.3f, 1.5f, 2.0f};
  // An unknown rank counts as 1.0 and must not index the table. A base of 100 at Epic gives 200
  // here, against 170 in base_main_stat.
  const bool known_rank = piece.EQRANK >= 0 && piece.EQRANK < EQRANK::kCount;
  const ITEM_C& row = GSD::ITEMDIC.at(piece.ID);
  const float base = static_cast<float>(row.ITEM_VALUE) + row.ITEM_STRONG_ADD * static_cast<float>(piece.PLUSVALUE);
  return floor_int((known_rank ? kMultipliers[piece.EQRANK] : 1.0f) * base);
}
