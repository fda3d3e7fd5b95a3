/*
 * Loads a save file into memory once and answers every later question from that copy, so changes
 * made to the file afterwards go unseen. Numbers, decimals and lists are mostly parsed from what
 * text() returns, which settles whether a key's enciphered or plain form counts. A value that
 * cannot be read in full ends in an exception that names its key.
 */
#include "saves/saved_file.h"

#include <stdexcept>

#include "core/save_codecs.h"
#include "core/save_key_table.h"
#include "engine/base/number_format.h"
#include "engine/base/text.h"
#include "engine/platform/files.h"

namespace {

template <class T>
T required(std::optional<T> value, std::string_view key) {
  if (!value) throw std::runtime_error(fmt::format("the saved value {} cannot be read", key));
  return std::move(*value);
}

// A list that was read only in part throws, so a caller never mistakes its readable portion for
// all of it.
template <class List>
List whole(ParsedList<List> parsed, std::string_view key) {
  return required(parsed.whole ? std::optional(std::move(parsed.list)) : std::nullopt, key);
}

}  // namespace

SavedFile::SavedFile(const std::filesystem::path& data_dir) {
  const auto image = read_file(data_dir / XPlayerPrefs::SaveFileName);
  if (!image) throw std::runtime_error(fmt::format("{} holds no save file", data_dir.string()));
  model_ = XPlayerPrefsSaveModel::from_file_image(*image);
}

std::string SavedFile::raw(std::string_view key) const {
  const std::string* text = model_.strPool.find(key);
  return text ? *text : "";
}

std::string SavedFile::text(std::string_view key) const {
  const SavedValue* row = find_saved_value(key);
  if (!row) return raw(key);
  const bool has_plain = has(row->plain_key);
  // The plain form counts only where no enciphered one is stored; with neither, the table's
  // default stands in, or empty text if it has none.
  if (!has(row->cipher_key)) return has_plain ? raw(row->plain_key) : std::string(row->absent.value_or(""));

  std::string deciphered = required(EncryptScript::DecStr(raw(row->cipher_key)), key);
  if (has_plain && raw(row->plain_key) != deciphered)
    throw std::runtime_error(fmt::format("{} and its twin differ", key));
  return deciphered;
}

int64_t SavedFile::number(std::string_view key) const {
  // Integers have a pool of their own, which raw() and text() do not search, so it is asked first.
  if (const int* value = model_.intPool.find(key)) return *value;
  const std::string digits = text(key);
  // Empty text means 0 only for a key in the table; for others it goes to the parser like any
  // text.
  return digits.empty() && find_saved_value(key) ? 0 : required(parse_long(digits), key);
}

Decimal SavedFile::decimal(std::string_view key) const { return required(Decimal::parse(text(key)), key); }

std::vector<int> SavedFile::numbers(std::string_view key) const {
  const std::string list = text(key);
  std::vector<int> values(list.empty() ? 0 : split(list, ',').size());
  // Must run before the braces below, which copy the values: "3,0,5" first makes three zeros, then
  // fills them.
  const bool all_read = read_int_list(list, values);
  return whole(ParsedList<std::vector<int>>{values, all_read}, key);
}

int SavedFile::entry(std::string_view key, size_t index, int missing) const {
  const std::vector<int> values = numbers(key);
  return index < values.size() ? values[index] : missing;
}

std::string SavedFile::name() const { return required(EncryptScript::DecStr(raw("PL_NAME_E")), "PL_NAME_E"); }

std::vector<CONSUME_INV_C> SavedFile::supplies() const {
  return whole(read_stack_list<CONSUME_INV_C>(text(save_key::kSupplies)), save_key::kSupplies);
}

std::vector<ITEM_INV_C> SavedFile::other_items() const {
  return whole(read_stack_list<ITEM_INV_C>(text(save_key::kOtherItems)), save_key::kOtherItems);
}

int SavedFile::item_count(std::string_view id) const {
  int count = 0;
  // Adds up every stack with this id: 3 in one list and 4 in the other give 7.
  const auto add_from = [&](const auto& stacks) {
    for (const auto& stack : stacks) count += id_of(stack) == id ? stack.COUNTv : 0;
  };
  add_from(supplies());
  add_from(other_items());
  return count;
}

EquipmentLists SavedFile::bags() const { return whole(read_equipment_list(text(save_key::kBags)), save_key::kBags); }

EquipmentLists SavedFile::storage() const {
  return whole(read_equipment_list(text(save_key::kStorage)), save_key::kStorage);
}

std::vector<PET_INV_C> SavedFile::pets() const { return whole(read_pet_list(text(save_key::kPets)), save_key::kPets); }

std::vector<SLATE_C> SavedFile::slates() const {
  return whole(read_slate_list(text(save_key::kSlates)), save_key::kSlates);
}

bool SavedFile::cleared(int stage, StageList list) const {
  // The enum's order must match the key array's: kHidden is 1, so STAGE_L_FR. Stage 1 reads entry
  // 0; a stage past the list's end counts as not cleared.
  return entry(save_key::kClearFlags[static_cast<int>(list)], stage - 1) != 0;
}

int SavedFile::field_count(int stage, StageList list) const {
  // A stage that the list does not reach yet has a count of 1, not 0.
  return entry(save_key::kFieldCounts[static_cast<int>(list)], stage - 1, 1);
}
