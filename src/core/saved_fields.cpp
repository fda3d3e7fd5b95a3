/*
 * Builds the pairs of functions that write a game field as text and take it back. `single` serves
 * fields of one value and `records` the lists that need mending; the makers further down add their
 * own rules for special texts. The functions hold references or spans, so the field must outlive
 * its SavedField. A reader answers kSound, kMended when the field now holds a corrected value, or
 * kUnusable with the field untouched, so that the caller can try another text.
 */
#include "core/saved_fields.h"

#include <algorithm>

#include "core/save_codecs.h"
#include "core/save_validation.h"
#include "engine/base/number_format.h"
#include "engine/base/text.h"
#include "items/item_ids.h"

namespace saved_field {
namespace {

Reading sound_if(bool sound) { return sound ? Reading::kSound : Reading::kMended; }

template <class T>
SavedField single(T& field, auto write, auto parse) {
  return {[&field, write] { return write(field); },
          [&field, parse](std::string_view text) {
            const std::optional<T> value = parse(text);
            if (!value) return Reading::kUnusable;
            field = *value;
            return Reading::kSound;
          }};
}

SavedField records(auto& list, auto write, auto read) {
  return {[&list, write] { return write(list); },
          [&list, read](std::string_view text) {
            auto parsed = read(text);
            // The list is replaced even when the text was not whole, so this never answers
            // kUnusable and keeps whatever records were read.
            list = std::move(parsed.list);
            // A statement of its own: inside the && below it would be skipped for a text that is
            // not whole, and the list would stay unmended.
            const bool mended = mend(list);
            return sound_if(parsed.whole && !mended);
          }};
}

template <class Parsed>
auto from_save(Parsed (*read)(std::string_view, ListForm)) {
  return [read](std::string_view text) { return read(text, ListForm::kSave); };
}

// `values` holds the defaults when this is called.
Reading read_over_defaults(std::string_view text, std::span<int> values) {
  // Without a comma the text is not read at all: over three values, "7" leaves the defaults and is
  // sound, while "7,,2" gives 7, 0 and 2.
  return sound_if(!contains(text, ",") || read_int_list(text, values, 0));
}

}  // namespace

SavedField of(int& field) {
  return single(
      field, [](int value) { return std::to_string(value); }, parse_int);
}
SavedField of(int64_t& field) {
  return single(
      field, [](int64_t value) { return std::to_string(value); }, parse_long);
}
SavedField of(float& field) { return single(field, float_text, parse_float); }
SavedField of(Decimal& field) { return single(field, std::mem_fn(&Decimal::text), Decimal::parse); }
SavedField of(std::string& field) {
  return single(field, std::identity{}, [](std::string_view text) { return std::string(text); });
}

SavedField of(std::vector<CONSUME_INV_C>& stacks) {
  return records(stacks, stack_list_text<CONSUME_INV_C>, read_stack_list<CONSUME_INV_C>);
}
SavedField of(std::vector<ITEM_INV_C>& stacks) {
  return records(stacks, stack_list_text<ITEM_INV_C>, read_stack_list<ITEM_INV_C>);
}
SavedField of(EquipmentLists& lists) { return records(lists, equipment_list_text, from_save(read_equipment_list)); }
SavedField of(std::vector<PET_INV_C>& pets) { return records(pets, pet_list_text, from_save(read_pet_list)); }
SavedField of(std::vector<SLATE_C>& slates) {
  return records(
      slates, [](const auto& list) { return slate_list_text(list); }, from_save(read_slate_list));
}

// Without a reader SavedValue::load returns at once, so the field is saved but never filled from
// the save.
SavedField write_only(int& field) { return {of(field).text, nullptr}; }

SavedField rounded_down(Decimal& field) {
  return single(field, std::mem_fn(&Decimal::text), [](std::string_view text) {
    const auto value = Decimal::parse(text);
    // "12.75" loads as 12 and still counts as sound.
    return value ? value->floor() : value;
  });
}

SavedField started_mark(int& field) {
  return {of(field).text, [&field](std::string_view text) {
            const auto value = parse_int(text);
            // A text that is no number gives 1 and kMended, so SavedValue::load reports it and
            // stores the 1.
            field = value.value_or(1);
            return sound_if(value.has_value());
          }};
}

SavedField enciphered_name(std::string& cipher, std::string& name) {
  return {of(cipher).text, [&cipher, &name](std::string_view text) {
            // An empty text keeps the present name. Both strings change only once the text is
            // deciphered, so a failed read cannot leave them at odds.
            const auto deciphered = text.empty() ? name : EncryptScript::DecStr(text);
            if (!deciphered) return Reading::kUnusable;
            cipher = text;
            name = *deciphered;
            return Reading::kSound;
          }};
}

SavedField shortcuts(std::span<std::string> item_ids) {
  return {[item_ids] { return join(item_ids, ","); },
          [item_ids](std::string_view text) {
            auto stored = text.empty() ? std::vector<std::string>() : split(text, ',');
            // Pads a short list and cuts a long one, so that the move below fills item_ids
            // exactly. With four places, "a,b" gives a, b and two empty ones, and that alone is
            // not damage.
            stored.resize(item_ids.size(), item::kEmptyShortcut);
            std::ranges::move(stored, item_ids.begin());
            return sound_if(!mend_shortcuts(item_ids));
          }};
}

SavedField numbers(std::span<int> list, bool (*mend_list)(std::span<int>)) {
  return {[list] { return int_list_text(list); },
          [list, mend_list](std::string_view text) {
            // Clears what was there before, so places that the text does not reach end as 0.
            std::ranges::fill(list, 0);
            const bool whole = read_int_list(text, list);
            const bool mended = mend_list && mend_list(list);
            return sound_if(whole && !mended);
          }};
}

SavedField skill_levels(std::span<int> levels, std::span<const int> first_levels) {
  return {numbers(levels).text, [levels, first_levels](std::string_view text) {
            // first_levels must not be longer than levels, since the copy does not check.
            std::ranges::copy(first_levels, levels.begin());
            return read_over_defaults(text, levels);
          }};
}

SavedField stage_column(std::vector<STAGE_C>& rows, int STAGE_C::*column, int first_value) {
  return {[&rows, column] {
            std::vector<int> values(rows.size());
            std::ranges::transform(rows, values.begin(), column);
            return int_list_text(values);
          },
          [&rows, column, first_value](std::string_view text) {
            // The rows are counted at each call, so the stage table must be filled before a load;
            // without rows there is nowhere to put the values.
            std::vector<int> values(rows.size(), first_value);
            const Reading reading = read_over_defaults(text, values);
            for (size_t i = 0; i < rows.size(); ++i) rows[i].*column = values[i];
            return reading;
          }};
}

}  // namespace saved_field
