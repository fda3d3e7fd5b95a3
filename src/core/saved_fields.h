// How each kind of field turns into saved text and back. The key table pairs these with their keys.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/list_texts.h"
#include "core/saved_value.h"
#include "engine/base/decimal.h"
#include "world/stage_table.h"

namespace saved_field {

SavedField of(int& field);
SavedField of(int64_t& field);
SavedField of(float& field);
SavedField of(Decimal& field);
SavedField of(std::string& field);
SavedField of(std::vector<CONSUME_INV_C>& stacks);
SavedField of(std::vector<ITEM_INV_C>& stacks);
SavedField of(EquipmentLists& lists);
SavedField of(std::vector<PET_INV_C>& pets);
SavedField of(std::vector<SLATE_C>& slates);
inline SavedField of(SavedField field) { return field; }

SavedField write_only(int& field);
SavedField rounded_down(Decimal& field);
// The mark of a started game. One that cannot be read counts as set: a new game would overwrite the player.
SavedField started_mark(int& field);
SavedField enciphered_name(std::string& cipher, std::string& name);
SavedField shortcuts(std::span<std::string> item_ids);

// A list of fixed length whose missing entries are 0.
SavedField numbers(std::span<int> list, bool (*mend_list)(std::span<int>) = nullptr);
// In these two, a text of a single value counts as absent and an empty element as 0.
SavedField skill_levels(std::span<int> levels, std::span<const int> first_levels);
SavedField stage_column(std::vector<STAGE_C>& rows, int STAGE_C::*column, int first_value);

}  // namespace saved_field
