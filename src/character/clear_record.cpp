/*
 * Rebuilds one shared record, GSD::CLEAR_MANAGE_GL, from what the player has obtained, and stores
 * it as encoded JSON under a single key. Loading and saving walk the same field list, so a field
 * added there is both written and read. Rebuilding and saving are separate steps: a caller that
 * wants the new record kept calls SAVE afterwards.
 */
#include "character/clear_record.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <ranges>

#include "core/player_records.h"
#include "core/save_codecs.h"
#include "core/save_store.h"
#include "equipment/collection.h"
#include "equipment/effect_table.h"
#include "equipment/equipment_rules.h"
#include "items/item_ids.h"

namespace {

constexpr char kSaveKey[] = "SVAR400";

// Calls visit(name, field) for every field, in the stored order.
template <class Visit>
void for_each_field(CLEAR_C& record, Visit visit) {
  visit("PNAME", record.PNAME);
  visit("PID", record.PID);
  visit("AID", record.AID);
  visit("PTIME", record.PTIME);
  visit("ORVANE", record.ORVANE);
  visit("GOSEN", record.GOSEN);
  visit("ROKUTEN", record.ROKUTEN);
  visit("CODE", record.CODE);
}

std::optional<CLEAR_C> unpack(std::string_view packed) {
  const std::optional<std::string> text = GSD::STR_DEC(packed);
  if (!text) return std::nullopt;
  try {
    const auto json = nlohmann::ordered_json::parse(*text);
    CLEAR_C record;
    // A name absent from the JSON leaves the field at its default, so a shorter record still
    // loads. A value of the wrong type throws, and the whole record is given up.
    for_each_field(record, [&](const char* name, auto& field) { field = json.value(name, field); });
    return record;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

// The collection alone is enough, so a piece that is no longer held can still count.
bool ever_obtained(const char* item_id) {
  return ContinueObject::EQ_GET_CHECK(item_id) || ContinueObject::EQCOL_LIST_CHECK(item_id);
}

bool holds_end_piece(const EquipmentLists& lists) {
  return std::ranges::any_of(lists | std::views::join, [](const EQUIP_INV_C& piece) {
    return piece.OP1 == effect::kStrPerLevel && piece.OP2 == effect::kIntPerLevel && piece.OP3 == effect::kVitPerLevel;
  });
}

}  // namespace

void CLEAR_C::LOAD() {
  const std::string packed = XPlayerPrefs::GetString(kSaveKey);
  if (packed.empty()) return;
  const std::optional<CLEAR_C> record = unpack(packed);
  if (!record) XPlayerPrefs::report_damage(kSaveKey);
  GSD::CLEAR_MANAGE_GL = record.value_or(CLEAR_C{});
}

void CLEAR_C::SAVE() {
  nlohmann::ordered_json json;
  for_each_field(GSD::CLEAR_MANAGE_GL, [&](const char* name, const auto& field) { json[name] = field; });
  XPlayerPrefs::SetString(kSaveKey, GSD::STR_ENC(json.dump()));
  XPlayerPrefs::Save();
}

void ContinueObject::CLEAR_CHECK_FUNC() {
  CLEAR_C& record = GSD::CLEAR_MANAGE_GL;
  // This also empties the name, ids and code, which nothing below fills again.
  record.VRESET();
  // Counts kinds, not copies: three of one treasure and none of the others gives 1.
  record.ROKUTEN = static_cast<int>(std::ranges::count_if(kGodlyTreasures, ever_obtained));
  record.ORVANE = ever_obtained(item::kNegativeOrvane) ? 1 : 0;
  record.GOSEN = ever_obtained(item::kHeroCarnet) ? 1 : 0;
  record.PTIME = PLAYER_C::PL_TIME;
}

bool ContinueObject::SYUEN_CHECK() {
  return holds_end_piece(GSD::E_INV_LIST_LIST_GL) || holds_end_piece(GSD::E_ARCHIVE_LIST_GL);
}
