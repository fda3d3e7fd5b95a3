#include "core/list_texts.h"

#include <fmt/compile.h>

#include <algorithm>
#include <array>

#include "engine/base/number_format.h"
#include "engine/base/text.h"

namespace {

using Fields = std::vector<std::string>;

// The fewest fields that an entry may have.
constexpr size_t kStackFields = 2;
constexpr size_t kSavedPieceFields = 12;
constexpr size_t kTransferredPieceFields = 14;
constexpr size_t kSavedPetFields = 7;
constexpr size_t kTransferredPetFields = 8;
constexpr size_t kSavedSlateFields = 7;
constexpr size_t kTransferredSlateFields = 5;

// Reads the fields of one entry in turn. A field past the end reads as 0.
class FieldReader {
 public:
  explicit FieldReader(std::string_view entry) : fields_(split(entry, ',')) {}

  size_t size() const { return fields_.size(); }
  bool failed() const { return failed_; }

  std::string text() { return next_ < fields_.size() ? fields_[next_++] : "0"; }
  bool flag() { return text() == "1"; }
  int number() {
    const auto value = parse_int(text());
    failed_ = failed_ || !value;
    return value.value_or(0);
  }

 private:
  Fields fields_;
  size_t next_ = 0;
  bool failed_ = false;
};

// Reads the entries between the ";" of a text, passing over empty ones.
template <class Read>
auto read_entries(std::string_view text, size_t fewest_fields, Read read) {
  ParsedList<std::vector<std::invoke_result_t<Read, FieldReader&>>> parsed;
  for (const std::string& entry : split(text, ';')) {
    if (entry.empty()) continue;
    FieldReader fields(entry);
    auto record = read(fields);
    if (fields.size() < fewest_fields || fields.failed()) {
      parsed.whole = false;
    } else {
      parsed.list.push_back(std::move(record));
    }
  }
  return parsed;
}

template <class List, class Write>
std::string entries_text(const List& list, char separator, Write write) {
  std::string text;
  for (const auto& entry : list) {
    text += write(entry);
    text += separator;
  }
  if (!text.empty()) text.pop_back();
  return text;
}

// The values of a braced list are evaluated from left to right.
EQUIP_INV_C read_piece(FieldReader& f) {
  return {f.text(),   f.number(), f.number(), f.number(), f.number(), f.number(), f.number(), f.number(),
          f.number(), f.number(), f.flag(),   f.flag(),   f.number(), f.number(), f.number()};
}

PET_INV_C read_pet(FieldReader& f) {
  if (f.size() < kSavedPetFields) return {};
  return {f.number(), f.number(), f.number(), f.number(), f.number(), f.number(), f.number(), f.number()};
}

}  // namespace

std::string int_list_text(std::span<const int> values) {
  return entries_text(values, ',', [](int value) { return fmt::to_string(value); });
}

bool read_int_list(std::string_view text, std::span<int> target, std::optional<int> if_empty) {
  const Fields elements = split(text, ',');
  bool whole = true;
  for (size_t i = 0; i < std::min(elements.size(), target.size()); ++i) {
    const auto value = elements[i].empty() ? if_empty.value_or(target[i]) : parse_int(elements[i]);
    whole = whole && value;
    target[i] = value.value_or(target[i]);
  }
  return whole;
}

template <class Stack>
std::string stack_list_text(const std::vector<Stack>& stacks) {
  return entries_text(stacks, ';',
                      [](const Stack& stack) { return fmt::format(FMT_COMPILE("{},{}"), id_of(stack), stack.COUNTv); });
}

template <class Stack>
ParsedList<std::vector<Stack>> read_stack_list(std::string_view text) {
  return read_entries(text, kStackFields, [](FieldReader& f) { return Stack{f.text(), f.number()}; });
}

template std::string stack_list_text(const std::vector<CONSUME_INV_C>&);
template std::string stack_list_text(const std::vector<ITEM_INV_C>&);
template ParsedList<std::vector<CONSUME_INV_C>> read_stack_list(std::string_view);
template ParsedList<std::vector<ITEM_INV_C>> read_stack_list(std::string_view);

std::string piece_text(const EQUIP_INV_C& p) {
  return fmt::format(FMT_COMPILE("{},{},{},{},{},{},{},{},{},{},{},{},{},{},{}"), p.ID, p.ELEMENT, p.PLUSVALUE, p.OP1,
                     p.OP1VALUE, p.OP2, p.OP2VALUE, p.OP3, p.OP3VALUE, p.EQRANK, int{p.EQFLG}, int{p.LOCKFLG},
                     p.GATYA_FLG, p.RECNT, p.AWAKE);
}

std::string equipment_list_text(const EquipmentLists& lists) {
  return entries_text(lists, ':', [](const std::vector<EQUIP_INV_C>& pieces) {
    return pieces.empty() ? std::string() : entries_text(pieces, ';', piece_text) + ';';
  });
}

ParsedList<EquipmentLists> read_equipment_list(std::string_view text, ListForm form) {
  const bool saved = form == ListForm::kSave;
  const Fields slots = split(text, ':');
  ParsedList<EquipmentLists> parsed;
  parsed.whole = saved || slots.size() >= parsed.list.size();
  for (size_t slot = 0; slot < std::min(slots.size(), parsed.list.size()); ++slot) {
    auto pieces = read_entries(slots[slot], saved ? kSavedPieceFields : kTransferredPieceFields, read_piece);
    parsed.list[slot] = std::move(pieces.list);
    parsed.whole = parsed.whole && pieces.whole;
  }
  return parsed;
}

std::string pet_list_text(const std::vector<PET_INV_C>& pets) {
  return entries_text(pets, ';', [](const PET_INV_C& pet) {
    return int_list_text(std::array{pet.PETID, pet.PETLV, pet.PET_OP_1, pet.PET_OP_1_V, pet.PET_OP_2, pet.PET_OP_2_V,
                                    pet.PET_SET_FLG, pet.PET_LOCK_FLG});
  });
}

ParsedList<std::vector<PET_INV_C>> read_pet_list(std::string_view text, ListForm form) {
  // In a save, an entry that is too short still counts as a pet: one of the first species at level 1.
  return read_entries(text, form == ListForm::kSave ? 1 : kTransferredPetFields, read_pet);
}

std::string slate_list_text(const std::vector<SLATE_C>& slates, ListForm form) {
  return entries_text(slates, ';', [form](const SLATE_C& s) {
    const std::string shared = int_list_text(std::array{s.CROWN_A, s.CROWN_B, s.SLATE_REM, s.SLATE_LV, s.SLATE_RATE});
    return form == ListForm::kSave ? fmt::format("{},{},{}", shared, s.SLATE_LOCK_FLG, s.ETC) : shared + ",0";
  });
}

ParsedList<std::vector<SLATE_C>> read_slate_list(std::string_view text, ListForm form) {
  const bool saved = form == ListForm::kSave;
  return read_entries(text, saved ? kSavedSlateFields : kTransferredSlateFields, [saved](FieldReader& f) {
    return SLATE_C{
        f.number(), f.number(), f.number(), f.number(), f.number(), saved ? f.number() : 0, saved ? f.number() : 0};
  });
}
