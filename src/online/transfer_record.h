// The save transfer's record: the form that an upload sends, and the reply of a download, which the server gives back
// in an order of its own. One table of the player values' positions serves both.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "character/artifact_levels.h"
#include "character/skill_levels.h"
#include "engine/base/decimal.h"
#include "engine/platform/http.h"
#include "equipment/equipment_piece.h"
#include "equipment/mirror_rolls.h"
#include "items/item_stack.h"
#include "pets/owned_pets.h"
#include "pets/owned_slates.h"
#include "world/renovation_state.h"
#include "world/stage_state.h"

inline constexpr int kCommonValues = 83;    // of the player values
inline constexpr int kRequiredCommon = 69;  // a record may leave out those after these

// One player value as read; std::monostate where the record has none, or the place is reserved.
using CommonValue = std::variant<std::monostate, std::string, int, int64_t, Decimal, float>;

// A downloaded record, read whole and found fit to apply.
struct TransferRecord {
  std::array<CommonValue, kCommonValues> common;
  std::array<SkillLevels, 3> skills;
  std::vector<CONSUME_INV_C> supplies;
  std::vector<ITEM_INV_C> other_items;
  std::vector<PET_INV_C> pets;
  EquipmentLists storage;
  decltype(GSD::ARTIFACT_LIST) artifacts;
  std::array<std::vector<int>, 3> clear_flags;  // of the normal, hidden and special stage rows
  std::array<std::vector<int>, 3> field_counts;
  decltype(GSD::ROKUTEN_LIST) first_clears;
  decltype(GSD::RENO_LIST_GL1) rooms;
  decltype(GSD::RENO_LIST_GL2) machines;
  EquipmentLists bags;
  std::vector<SLATE_C> slates;
  std::vector<std::string> collection;
  std::vector<int> collection_flags;
  std::optional<FLG_MANAGE_C> mirror_rolls;
};

// The record of the game as it stands, field by field.
FormFields transfer_form();
// The player values alone, joined by ",".
std::string transfer_common_text();

// Nothing when the reply is no usable record: too short, a number that does not read, a name that does not decipher,
// an id or effect that no table has, a level or size out of range. Reading changes nothing.
std::optional<TransferRecord> read_transfer_record(std::string_view reply);

// Puts the record in place of the game's values, all in one step. Bag pieces come back locked and not worn, stored
// ones unlocked, slates locked.
void apply_transfer_record(TransferRecord record);

// "SP" and nine digits, from the secure source: the code is all that guards a save on the server.
std::string new_transfer_code();
