/*
 * Writes the game's state as the upload's form, and reads a downloaded reply back into it in two
 * steps. read_transfer_record parses and checks every section into a TransferRecord, giving up at
 * the first section that fails; apply_transfer_record then assigns that record to the globals.
 * Both directions walk the table in common_fields for the player values, while the other sections
 * have a writer and a reader whose separators must match. The reader takes limits and list lengths
 * from the current game, so those should not change between reading and applying.
 */
#include "online/transfer_record.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "character/base_stats.h"
#include "core/list_texts.h"
#include "core/player_hero.h"
#include "core/player_identity.h"
#include "core/player_progress.h"
#include "core/player_records.h"
#include "core/player_upgrades.h"
#include "core/player_wallet.h"
#include "core/save_codecs.h"
#include "core/save_validation.h"
#include "engine/base/number_format.h"
#include "engine/base/text.h"
#include "engine/platform/crypto.h"
#include "equipment/collection.h"
#include "equipment/storage_size.h"
#include "items/inventory.h"
#include "items/item_table.h"
#include "world/stage_table.h"

namespace {

using namespace PLAYER_C;

// Where a player value lives. A null one marks a reserved place, which is sent as "0" and never read.
using CommonField = std::variant<std::string*, int*, int64_t*, Decimal*, float*>;
// The cast picks the int* alternative; a bare nullptr would fit all the pointer types and not
// compile.
constexpr CommonField kReserved = static_cast<int*>(nullptr);

bool is_reserved(const CommonField& field) {
  return std::visit([](auto* value) { return value == nullptr; }, field);
}

// The one table of the record's player values, by position.
const std::array<CommonField, kCommonValues>& common_fields() {
  // The position in this table is the position in the sent text, so inserting or moving an entry
  // shifts the values after it for upload and download alike, and the index constants below must
  // follow. The static table keeps addresses taken on the first call, so the elements of BSLIST_GL
  // must stay where they are in memory.
  auto& bs = GSD::BSLIST_GL;
  // clang-format off
  static const std::array<CommonField, kCommonValues> kFields = {
    &PL_NAME, &PL_NAME_E, &PL_ENQ, &PL_ID, &PL_LV, &PL_GOLD, &PL_INVSIZE, &PL_EQINVSIZE, &PL_RC, &PL_SCLEAR,
    &PL_TIME, &PL_MOB_COUNTER, &PL_STRONG_COUNTER, &PL_DR_COUNTER, &PL_EQGET_COUNTER, &PL_ART_COUNTER,
    &PL_GAMES_COUNTER, &PL_ORVANE_ALL, &PL_STATUSPOINT, &PL_AR_STATUSPOINT,
    &PL_SKILLPOINT, &PL_AR_SKILLPOINT, &PL_ALREADY, &PL_SKILLSEED, &PL_STATUSSEED, &PL_EXP, &PL_EXP_ALL,
    &PL_GOLD_ALL, &PL_MATERIAL, kReserved,
    &PL_ADDPOP, &PL_EXPUP_S, &PL_TIMEBER, &PL_MATERIAL_POINT, &PL_ACC_STAGE, &PL_EQ_RC, &L100FLG, &PL_PET_CAGE,
    &PL_D, kReserved,
    &PL_DEC, &ADD_ARC, &PL_RFLG, &PL_REL, &PL_WORK, &MERCH, &PL_BUILD, &GOLDEVENTFLG, &MACNFLG, &PLHOLE,
    &PLRESTART, &STORE_F, &OIHR_F, &SHOP_KOUKANLV, &SHOP_KYOUKALV, &SHOP_RENSEILV, &PL_GRASS, &PL_WOOD, &PL_CLOTH,
    &PL_IRON,
    &PL_STONE, &PL_SOUL, &PL_ORVANE, &PL_ORBK, &bs[0].VALUE, &bs[1].VALUE, &bs[2].VALUE, &bs[3].VALUE,
    &bs[4].VALUE, &G_CM,
    &MATREBUFF, &SLATE_COUNTER, &PL_MACS, &PL_MFCS, kReserved, &NLC_LABEL, &NLC_LABEL2, &PL_M6, &SEN_FLG,
    &SEN_SETFLG,
    &CLEARCODE, &BB_EX, &FIRSTPET_FLG,
  };
  // clang-format on
  return kFields;
}

// Indexes into common_fields: 0 is PL_NAME, 1 PL_NAME_E, 6 PL_INVSIZE, 7 PL_EQINVSIZE and 41
// ADD_ARC. All lie below kRequiredCommon, so a record that passed read_common holds a value at
// each of them.
constexpr int kName = 0, kCipheredName = 1, kStackCapacity = 6, kBagSize = 7, kBoughtStorage = 41;
constexpr size_t kLongestText = 64;
// Parts 0 to 11 must be there; a part 12, the mirror rolls, is optional.
constexpr size_t kRequiredParts = 12;

std::string value_text(const CommonField& field) {
  return std::visit(
      [](auto* value) -> std::string {
        using T = std::remove_pointer_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::string>)
          return *value;
        else if constexpr (std::is_same_v<T, Decimal>)
          return value->text();
        else if constexpr (std::is_same_v<T, float>)
          return float_text(*value);
        else
          return fmt::format("{}", *value);
      },
      field);
}

// The null test has to come first, since value_text dereferences the pointer.
std::string field_text(const CommonField& field) { return is_reserved(field) ? "0" : value_text(field); }

// The type of the target picks the parser, and the result is stored as that same type, which
// assign later relies on. Texts must be valid UTF-8 of at most 64 bytes, counted in bytes and not
// in characters. An empty text is a valid string.
std::optional<CommonValue> read_value(const CommonField& field, const std::string& text) {
  return std::visit(
      [&](auto* value) -> std::optional<CommonValue> {
        using T = std::remove_pointer_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::string>) {
          if (!is_valid_utf8(text) || text.size() > kLongestText) return std::nullopt;
          return CommonValue(text);
        } else {
          std::optional<T> number;
          if constexpr (std::is_same_v<T, int>)
            number = parse_int(text);
          else if constexpr (std::is_same_v<T, int64_t>)
            number = parse_long(text);
          else if constexpr (std::is_same_v<T, float>)
            number = parse_float(text);
          else
            number = Decimal::parse(text);
          if (!number) return std::nullopt;
          return CommonValue(*number);
        }
      },
      field);
}

// Assigns a value read for this field; std::monostate leaves it alone.
void assign(const CommonField& field, const CommonValue& value) {
  std::visit(
      [&](auto* target) {
        using T = std::remove_pointer_t<decltype(target)>;
        // The value's type must match the target's exactly: an int held for an int64_t field would
        // be passed over without a word.
        if (const T* read = std::get_if<T>(&value)) *target = *read;
      },
      field);
}

// For the fields that are not reserved.
template <class F>
void for_fields(F f) {
  // Calls f with the position and the field, so that f can dereference the pointer without testing
  // it and can index the record's common array.
  const auto& fields = common_fields();
  for (int i = 0; i < kCommonValues; ++i) {
    if (!is_reserved(fields[i])) f(i, fields[i]);
  }
}

CommonValue current_value(const CommonField& field) {
  return std::visit([](auto* value) { return CommonValue(*value); }, field);
}

std::string joined(std::span<const int> values) { return int_list_text(values); }

std::vector<int> stage_column(const std::vector<STAGE_C>& rows, int STAGE_C::*column) {
  std::vector<int> values;
  for (const STAGE_C& row : rows) values.push_back(row.*column);
  return values;
}

// This order, normal, hidden, special, is that of clear_flags and field_counts in the record, and
// of the lists in the map text.
std::array<std::vector<STAGE_C>*, 3> stage_lists() {
  return {&GSD::STAGE_LIST_GL, &GSD::STAGE_LIST_R_GL, &GSD::STAGE_SP_LIST_GL};
}

// Six lists come first, each ended by "X": clear flags and field counts for each of the three
// stage lists. Then "Y", the first clears, "Y", and the rooms and machines, each ended by "X".
// read_map cuts at "Y" before "X", so it finds these as pieces 0, 1 and 2.
std::string map_text() {
  std::string text;
  for (const std::vector<STAGE_C>* rows : stage_lists()) {
    text += joined(stage_column(*rows, &STAGE_C::S_CLEAR_FLG)) + "X";
    text += joined(stage_column(*rows, &STAGE_C::FIELD_CNT)) + "X";
  }
  return text + "Y" + joined(GSD::ROKUTEN_LIST) + "Y" + joined(GSD::RENO_LIST_GL1) + "X" + joined(GSD::RENO_LIST_GL2) +
         "XYY";
}

std::string skills_text() {
  using namespace PLAYER_SLV_C;
  return joined(S_ATK_ARRAY) + "X" + joined(S_HL_ARRAY) + "X" + joined(S_PS_ARRAY) + "X";
}

// Drops the entries of a ";" list whose first field is empty, as the reader passes over them.
std::string without_blank_entries(std::string_view text) {
  std::vector<std::string> entries = split(text, ';');
  // Only entries that start with a comma go. A wholly empty one stays, which preserves the closing
  // ";": ",0,0;5,1;" becomes "5,1;".
  std::erase_if(entries, [](const std::string& entry) { return !entry.empty() && entry.front() == ','; });
  return join(entries, ";");
}

// Reads one set of bags, with room as the limit for each bag and not for all of them together. The
// worn and locked marks of the reply are overwritten before mend sees the pieces. A true result
// from mend refuses the text, so a piece that needs mending is turned down and not taken over in
// altered form.
std::optional<EquipmentLists> read_pieces(std::string_view text, bool locked, size_t room) {
  std::vector<std::string> slots = split(text, ':');
  for (std::string& slot : slots) slot = without_blank_entries(slot);
  auto parsed = read_equipment_list(join(slots, ":"), ListForm::kTransfer);
  if (!parsed.whole) return std::nullopt;
  for (std::vector<EQUIP_INV_C>& pieces : parsed.list) {
    if (pieces.size() > room) return std::nullopt;
    for (EQUIP_INV_C& piece : pieces) {
      piece.EQFLG = false;
      piece.LOCKFLG = locked;
    }
  }
  if (mend(parsed.list)) return std::nullopt;
  return std::move(parsed.list);
}

template <class Stack>
std::optional<std::vector<Stack>> read_stacks(std::string_view text) {
  auto parsed = read_stack_list<Stack>(text);
  // PL_INVSIZE is the current game's value here, not the record's, because read_common has put the
  // globals back by the time this runs.
  if (!parsed.whole || std::ssize(parsed.list) > PL_INVSIZE || mend(parsed.list)) return std::nullopt;
  return std::move(parsed.list);
}

// A list of numbers onto a copy of the local one; false if one does not read.
template <class List>
bool read_numbers(std::string_view text, List& target) {
  // The span has the target's fixed length, so the list keeps its size however many numbers the
  // text holds.
  return read_int_list(text, std::span<int>(target.data(), target.size()));
}

// Only the text before the first ";" counts, and empty entries are dropped: "10,,12,;9" gives 10
// and 12. An empty first entry means an empty collection, even if others follow it.
std::vector<std::string> collection_entries(std::string_view text) {
  std::vector<std::string> entries = split(split(text, ';')[0], ',');
  if (entries[0].empty()) return {};
  std::erase(entries, std::string());
  return entries;
}

bool is_equipment(const std::string& id) {
  const ITEM_C* row = GSD::ITEMDIC.find(id);
  return row && row->is_equipment();
}

// Joins four random bytes into one unsigned number and folds it into low to high, both included.
// With 100 and 998 there are 899 possible values, so 1000 gives 100 + 101 = 201. The bounds used
// below keep the result at three digits.
std::string random_digits(int low, int high) {
  const std::string bytes = secure_random_bytes(sizeof(uint32_t));
  uint32_t value = 0;
  for (const char byte : bytes) value = (value << 8) | static_cast<unsigned char>(byte);
  return std::to_string(low + int(value % uint32_t(high - low + 1)));
}

// Reads the player values, and checks them on the game itself: applied, checked and put back.
bool read_common(std::string_view text, TransferRecord& record) {
  const std::vector<std::string> values = split(text, ',');
  // The first 69 values, up to bs[4], are required. Places from G_CM on may be absent; they stay
  // std::monostate and later leave the game's own value alone.
  if (values.size() < kRequiredCommon) return false;
  bool whole = true;
  for_fields([&](int i, const CommonField& field) {
    if (i >= std::ssize(values)) return;
    auto value = read_value(field, values[i]);
    whole = whole && value;
    if (value) record.common[i] = std::move(*value);
  });
  if (!whole) return false;
  // std::get throws if the place holds no text, so this must stay behind the two checks above. An
  // empty cipher is accepted without being deciphered.
  const auto& cipher = std::get<std::string>(record.common[kCipheredName]);
  if (!cipher.empty() && !EncryptScript::DecStr(cipher)) return false;
  const int capacity = std::get<int>(record.common[kStackCapacity]);
  // Compared with the current game's PL_INVSIZE, so this has to happen before the trial below
  // writes the record's value there.
  if (capacity < 1 || capacity > PL_INVSIZE) return false;

  // The trial needs the real globals, since mend_player_record takes no arguments. The old values
  // are saved first and put back whatever the outcome, so no return may be added between the
  // assignment and the restoring. Fields that the record leaves out are checked with the game's
  // own values.
  std::array<CommonValue, kCommonValues> before;
  for_fields([&](int i, const CommonField& field) { before[i] = current_value(field); });
  for_fields([&](int i, const CommonField& field) { assign(field, record.common[i]); });
  const bool sound = !mend_player_record() && std::ranges::all_of(GSD::BSLIST_GL, [](auto& s) { return s.VALUE >= 0; });
  for_fields([&](int i, const CommonField& field) { assign(field, before[i]); });
  return sound;
}

bool read_skills(std::string_view text, TransferRecord& record) {
  const std::vector<std::string> lists = split(text, 'X');
  // The writer ends each list with "X", so a fourth, empty piece is normal. Surplus lists and
  // surplus levels are ignored, while a missing or negative level refuses the record.
  if (lists.size() < record.skills.size()) return false;
  for (size_t group = 0; group < record.skills.size(); ++group) {
    const std::vector<std::string> levels = split(lists[group], ',');
    if (levels.size() < GSD::SKILL_ALL_COUNT) return false;
    for (int k = 0; k < GSD::SKILL_ALL_COUNT; ++k) {
      const auto level = parse_int(levels[k]);
      if (!level || *level < 0) return false;
      record.skills[group][k] = *level;
    }
  }
  return true;
}

bool read_inventories(std::string_view text, TransferRecord& record) {
  // The supplies stand before the first "X" and the other items after it, up to the second.
  // Without a second "X" the whole rest is taken as other items.
  const size_t x = text.find('X');
  if (x == text.npos) return false;
  const std::string_view rest = text.substr(x + 1);
  auto supplies = read_stacks<CONSUME_INV_C>(text.substr(0, x));
  auto others = read_stacks<ITEM_INV_C>(rest.substr(0, rest.find('X')));
  if (!supplies || !others) return false;
  record.supplies = std::move(*supplies);
  record.other_items = std::move(*others);
  return true;
}

bool read_pets(std::string_view text, TransferRecord& record) {
  auto pets = read_pet_list(text, ListForm::kTransfer);
  if (!pets.whole || std::ssize(pets.list) > GSD::PETCLIMIT || mend(pets.list)) return false;
  record.pets = std::move(pets.list);
  return true;
}

bool read_map(std::string_view text, TransferRecord& record) {
  const std::vector<std::string> pieces = split(text, 'Y');
  if (pieces.size() < 3) return false;
  const std::vector<std::string> stages = split(pieces[0], 'X');
  const std::vector<std::string> renovation = split(pieces[2], 'X');
  if (stages.size() < 6 || renovation.size() < 2) return false;
  bool whole = true;
  const auto lists = stage_lists();
  for (size_t list = 0; list < lists.size(); ++list) {
    // The lists start as copies of the game's columns, which gives them exactly one entry for each
    // stage row. apply_transfer_record indexes them by row without a bounds check and depends on
    // that.
    record.clear_flags[list] = stage_column(*lists[list], &STAGE_C::S_CLEAR_FLG);
    record.field_counts[list] = stage_column(*lists[list], &STAGE_C::FIELD_CNT);
    // The read stands on the left of && so that it runs even after an earlier list has failed; the
    // failure is still remembered in whole.
    whole = read_numbers(stages[2 * list], record.clear_flags[list]) && whole;
    whole = read_numbers(stages[2 * list + 1], record.field_counts[list]) && whole;
  }
  record.first_clears = GSD::ROKUTEN_LIST;
  record.rooms = GSD::RENO_LIST_GL1;
  record.machines = GSD::RENO_LIST_GL2;
  whole = read_numbers(pieces[1], record.first_clears) && whole;
  whole = read_numbers(renovation[0], record.rooms) && whole;
  whole = read_numbers(renovation[1], record.machines) && whole;
  return whole && !mend_machine_levels(record.machines);
}

bool read_slates(std::string_view text, TransferRecord& record) {
  auto slates = read_slate_list(without_blank_entries(text), ListForm::kTransfer);
  // The lock and ETC are set before mend, so that the slates are checked in the form in which they
  // will be stored.
  for (SLATE_C& slate : slates.list) {
    slate.SLATE_LOCK_FLG = 1;
    slate.ETC = 0;
  }
  if (!slates.whole || mend(slates.list)) return false;
  record.slates = std::move(slates.list);
  return true;
}

bool read_collection(std::string_view ids, std::string_view flags, TransferRecord& record) {
  record.collection = collection_entries(ids);
  // One id that the item table does not know, or knows as something other than equipment, refuses
  // the whole record.
  if (!std::ranges::all_of(record.collection, is_equipment)) return false;
  record.collection_flags.clear();
  for (const std::string& flag : collection_entries(flags)) {
    const auto value = parse_int(flag);
    if (!value) return false;
    record.collection_flags.push_back(*value);
  }
  // Brings the flags to exactly EQCOL_LIMIT entries, whatever the reply held: missing ones become
  // 0 and surplus ones are cut.
  record.collection_flags.resize(GSD::EQCOL_LIMIT);
  return true;
}

}  // namespace

std::string transfer_common_text() {
  std::vector<std::string> values;
  // Reserved places are written as well, so this loop does not use for_fields; leaving them out
  // would move the values behind them.
  for (const CommonField& field : common_fields()) values.push_back(field_text(field));
  return join(values, ",");
}

FormFields transfer_form() {
  using namespace GSD;
  // The fields are named, so their order differs from the numbered parts of a download: the bags
  // are the fifth field here but part 8 there, and the storage is the seventh field here but part
  // 5 there.
  return {{"pid", PL_ID},
          {"common", transfer_common_text()},
          {"sslist", skills_text()},
          {"invlist", stack_list_text(C_INV_LIST_GL) + "X" + stack_list_text(O_INV_LIST_GL) + "X"},
          {"eqlist", equipment_list_text(E_INV_LIST_LIST_GL) + ":"},
          {"petlist", pet_list_text(PET_INV_GL)},
          {"arclist", equipment_list_text(E_ARCHIVE_LIST_GL)},
          {"artlist", joined(ARTIFACT_LIST)},
          {"pidp", PASS_STR},
          {"maplist", map_text()},
          {"slatelist", slate_list_text(SLATE_INV_GL, ListForm::kTransfer)},
          {"eqcollist", EQCOL_SAVE_C::EQCOLLIST_CREATE(EQCOLDIC)},
          {"eqcolflglist", EQCOL_SAVE_C::EQCOLFLGLIST_CREATE(EQCOL_FLGLIST)},
          {"flgmanage", FLG_MANAGE_GL.encode()}};
}

std::optional<TransferRecord> read_transfer_record(std::string_view reply) {
  const std::vector<std::string> parts = split(reply, '#');
  if (parts.size() < kRequiredParts) return std::nullopt;
  TransferRecord record;
  record.artifacts = GSD::ARTIFACT_LIST;
  const auto common = [&](int i) { return std::get<int>(record.common[i]); };
  // Part 0 is not looked at. read_common must succeed before the sizes are fetched below, because
  // common() throws on a place that holds no int.
  if (!read_common(parts[1], record) || !read_skills(parts[2], record) || !read_inventories(parts[3], record) ||
      !read_pets(parts[4], record) || !read_map(parts[7], record) || !read_slates(parts[9], record) ||
      !read_collection(parts[10], parts[11], record)) {
    return std::nullopt;
  }
  if (!read_numbers(parts[6], record.artifacts) || mend_artifact_levels(record.artifacts)) return std::nullopt;
  // The record's own sizes bound its bags and its storage.
  auto storage = read_pieces(parts[5], false, GSD::ARCHIVE_COUNT + common(kBoughtStorage));
  auto bags = read_pieces(parts[8], true, common(kBagSize));
  if (!storage || !bags) return std::nullopt;
  record.storage = std::move(*storage);
  record.bags = std::move(*bags);
  if (parts.size() > kRequiredParts && !parts[kRequiredParts].empty()) {
    // An absent or empty part leaves mirror_rolls unset, which is accepted; a part that is there
    // but does not decode refuses the record.
    record.mirror_rolls = FLG_MANAGE_C::decode(parts[kRequiredParts]);
    if (!record.mirror_rolls) return std::nullopt;
  }
  // What is shown of the name must be plain text.
  const auto& name = std::get<std::string>(record.common[kName]);
  // The cast matters where char is signed: the bytes of a non-ASCII UTF-8 character would be
  // negative, count as below 0x20 and refuse the name.
  if (std::ranges::any_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x20; })) return std::nullopt;
  return record;
}

// Takes the record by value so that its lists can be moved into the globals. It checks nothing
// itself and expects a record from read_transfer_record, with the stage lists as long as they were
// then.
void apply_transfer_record(TransferRecord record) {
  using namespace GSD;
  for_fields([&](int i, const CommonField& field) { assign(field, record.common[i]); });
  // The groups follow the order in which skills_text writes them: attack array, then S_HL_ARRAY,
  // then S_PS_ARRAY.
  PLAYER_SLV_C::S_ATK_ARRAY = record.skills[0];
  PLAYER_SLV_C::S_HL_ARRAY = record.skills[1];
  PLAYER_SLV_C::S_PS_ARRAY = record.skills[2];
  C_INV_LIST_GL = std::move(record.supplies);
  O_INV_LIST_GL = std::move(record.other_items);
  PET_INV_GL = std::move(record.pets);
  E_ARCHIVE_LIST_GL = std::move(record.storage);
  ARTIFACT_LIST = record.artifacts;
  const auto lists = stage_lists();
  for (size_t list = 0; list < lists.size(); ++list) {
    for (size_t k = 0; k < lists[list]->size(); ++k) {
      (*lists[list])[k].S_CLEAR_FLG = record.clear_flags[list][k];
      (*lists[list])[k].FIELD_CNT = record.field_counts[list][k];
    }
  }
  ROKUTEN_LIST = record.first_clears;
  RENO_LIST_GL1 = record.rooms;
  RENO_LIST_GL2 = record.machines;
  E_INV_LIST_LIST_GL = std::move(record.bags);
  SLATE_INV_GL = std::move(record.slates);
  EQCOLDIC = std::move(record.collection);
  EQCOL_FLGLIST = std::move(record.collection_flags);
  // Without mirror rolls in the record, the game keeps its current ones.
  if (record.mirror_rolls) FLG_MANAGE_GL = std::move(*record.mirror_rolls);
}

std::string new_transfer_code() {
  // Each group is drawn separately from 100 to 998, so no group starts with 0 and the code is
  // always eleven characters long, as in 201, 100 and 998 giving "SP201100998".
  return "SP" + random_digits(100, 998) + random_digits(100, 998) + random_digits(100, 998);
}
