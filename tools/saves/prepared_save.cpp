/*
 * Fills a save model in memory, key by key, and writes it out as a save file. The setters return
 * the object so that calls can be chained, and those that change one entry, stack or piece read
 * the current list back, change it and store its whole text again. The constructor lays the ground
 * for them, above all by giving the lists of numbers their full length. Nothing reaches the disk
 * before write.
 */
#include "saves/prepared_save.h"

#include <algorithm>

#include "character/artifact_levels.h"
#include "character/skill_levels.h"
#include "core/player_progress.h"
#include "core/player_wallet.h"
#include "core/save_codecs.h"
#include "core/save_key_table.h"
#include "engine/base/text.h"
#include "engine/platform/files.h"
#include "items/item_ids.h"
#include "items/item_table.h"
#include "world/renovation_state.h"
#include "world/stage_state.h"

namespace {

constexpr int kStarterPotions = 50;
constexpr int kTenHourGiftTaken = 206;

const ITEM_C& item_row(std::string_view id) {
  // Called before every lookup, so no caller has to see to the table first.
  GSD::ITEMSET();
  return GSD::ITEMDIC.at(id);
}

// Sets the size of a stack and does not add to it: with 3 held, a count of 5 makes 5. An item not
// yet held goes to the end of the list.
template <class Stack>
std::string text_with_stack(std::vector<Stack> stacks, std::string_view id, int count) {
  auto stack = std::ranges::find_if(stacks, [id](const Stack& held) { return id_of(held) == id; });
  // The iterator is taken from insert, since growing the vector can make the old one invalid.
  if (stack == stacks.end()) stack = stacks.insert(stack, {std::string(id)});
  stack->COUNTv = count;
  // This also takes out a stack inserted just above, so a count of 0 for an item that is not held
  // leaves the list as it was.
  if (count == 0) stacks.erase(stack);
  return stack_list_text(stacks);
}

// Adds the piece to the list of the slot that the item table gives its item, whatever slot the
// piece itself names.
std::string text_with_piece(EquipmentLists lists, EQUIP_INV_C piece) {
  piece.ELEMENT = item_row(piece.ID).ITEM_EQ_ELEM;
  auto& list = lists.at(piece.ELEMENT);
  // An equipped newcomer takes the flag from every other piece of the slot. One that is not
  // equipped leaves the flags alone.
  for (EQUIP_INV_C& other : list) other.EQFLG = other.EQFLG && !piece.EQFLG;
  list.push_back(std::move(piece));
  return equipment_list_text(lists);
}

}  // namespace

EQUIP_INV_C make_piece(std::string_view item_id) { return {std::string(item_id), item_row(item_id).ITEM_EQ_ELEM}; }

PreparedSave::PreparedSave() {
  set("PL_ALREADY", 1).name("Hero").set("PL_ID", "P1000000001").level(1).gold(PLAYER_C::kStartingGold);
  set("PLGEF", 1).set("MCASTS7", kTenHourGiftTaken).set("L100FLG", 2).set("FIRSTPET_FLG", 1).set("VCASTS", kCoinDay);

  // The lists get their full length here because set_entry only replaces entries that exist.
  // Without this, flag, artifact or cleared would have nothing to index.
  set_list("FLG_LIST", GSD::FLG_LIST.size(), 1).set_list("ROKUTEN", GSD::ROKUTEN_LIST.size(), 0);
  set_list("RENO_LIST_GL1", GSD::RENO_LIST_GL1.size(), 0).set_list("RENO_LIST_GL2", GSD::RENO_LIST_GL2.size(), 0);
  set_list("ART_LIST", kArtifactCount, 0);
  set(save_key::kSkills[skill::kAttackGroup], int_list_text(PLAYER_SLV_C::kFirstAttackLevels));
  set(save_key::kSkills[skill::kHealGroup], int_list_text(PLAYER_SLV_C::kFirstHealLevels));
  set(save_key::kSkills[skill::kPassiveGroup], int_list_text(PLAYER_SLV_C::kFirstPassiveLevels));
  // The special list has a row for each area, the others one for each stage. Clear flags start at
  // 0 and field counts at 1.
  for (size_t list = 0; list < save_key::kClearFlags.size(); ++list) {
    const int rows = static_cast<StageList>(list) == StageList::kSpecial ? area::kCount : GSD::LIMIT_STAGE;
    set_list(save_key::kClearFlags[list], rows, 0).set_list(save_key::kFieldCounts[list], rows, 1);
  }

  for (const char* id : {item::kRustySword, item::kRags, item::kHatWithHoles}) equipped(make_piece(id));
  item(item::kMiniPotion, kStarterPotions).item(item::kMiniMagicPotion, kStarterPotions);
}

// Stores one text under each name that the key's row has: plain, enciphered, or both. Because both
// come from the same text, a value and its twin agree. A key without a row is stored as given.
PreparedSave& PreparedSave::set_text(std::string_view key, const std::string& text) {
  const SavedValue* row = find_saved_value(key);
  if (!row) return set_raw(key, text);
  if (!row->plain_key.empty()) set_raw(row->plain_key, text);
  if (!row->cipher_key.empty()) set_raw(row->cipher_key, EncryptScript::EncStr(text));
  return *this;
}

PreparedSave& PreparedSave::set_list(std::string_view key, size_t length, int value) {
  return set(key, int_list_text(std::vector<int>(length, value)));
}

PreparedSave& PreparedSave::set_entry(std::string_view key, size_t index, int value) {
  std::vector<int> values = numbers(key);
  // An index beyond the end throws and does not lengthen the list.
  values.at(index) = value;
  return set(key, int_list_text(values));
}

PreparedSave& PreparedSave::set_raw(std::string_view key, std::string text) {
  model_.strPool.set(key, std::move(text));
  return *this;
}

PreparedSave& PreparedSave::set_int(std::string_view key, int value) {
  model_.intPool.set(key, value);
  return *this;
}

PreparedSave& PreparedSave::set_float(std::string_view key, float value) {
  model_.floatPool.set(key, value);
  return *this;
}

// Either name of a value will do, as its row gives both. The first erase serves keys that have no
// row.
PreparedSave& PreparedSave::remove(std::string_view key) {
  model_.erase(key);
  if (const SavedValue* row = find_saved_value(key)) {
    model_.erase(row->plain_key);
    model_.erase(row->cipher_key);
  }
  return *this;
}

// The name is enciphered before it goes to set, so what set receives is already the cipher text.
PreparedSave& PreparedSave::name(std::string_view name) { return set("PL_NAME_E", EncryptScript::EncStr(name)); }

PreparedSave& PreparedSave::last_seen(UtcTime time) {
  // Ticks of 100 ns since the year 1, and the bit that says UTC.
  constexpr int64_t kTicksBefore1970 = 621'355'968'000'000'000;
  constexpr int64_t kUtcBit = int64_t{1} << 62;
  // The clock counts microseconds, each of them ten ticks, so one second after the start of 1970
  // adds 10'000'000.
  return set("tkey", kUtcBit + kTicksBefore1970 + time.time_since_epoch().count() * 10);
}

PreparedSave& PreparedSave::materials(int count_of_each) {
  for (const char* key : save_key::kMaterials) set(key, count_of_each);
  return *this;
}

PreparedSave& PreparedSave::item(std::string_view id, int count) {
  // Equipment is refused before anything changes, because it is kept as single pieces in the bags.
  // Supplies go to their own list and all other stacks to the second one.
  if (item_row(id).is_equipment()) throw std::invalid_argument(fmt::format("{} is equipment, not a stack", id));
  if (item_row(id).ITEM_ELEM == inv_kind::kSupply)
    return set(save_key::kSupplies, text_with_stack(supplies(), id, count));
  return set(save_key::kOtherItems, text_with_stack(other_items(), id, count));
}

PreparedSave& PreparedSave::no_items() { return remove(save_key::kSupplies).remove(save_key::kOtherItems); }

PreparedSave& PreparedSave::shortcuts(const std::array<std::string, 4>& item_ids) {
  return set("SCLIST", join(item_ids, ","));
}

PreparedSave& PreparedSave::piece(EQUIP_INV_C piece) {
  return set(save_key::kBags, text_with_piece(bags(), std::move(piece)));
}

PreparedSave& PreparedSave::equipped(EQUIP_INV_C piece) {
  // Set before the piece is added, so that adding it takes the flag from the piece worn before in
  // that slot.
  piece.EQFLG = true;
  // The parameter hides the method of the same name, hence `this->`.
  return this->piece(std::move(piece));
}

// The storage has lists of its own, so an equipped piece added here does not take the flag from
// one in the bags.
PreparedSave& PreparedSave::stored(EQUIP_INV_C piece) {
  return set(save_key::kStorage, text_with_piece(storage(), std::move(piece)));
}

PreparedSave& PreparedSave::no_equipment() { return remove(save_key::kBags).remove(save_key::kStorage); }

PreparedSave& PreparedSave::pet(const PET_INV_C& pet) {
  auto list = pets();
  list.push_back(pet);
  return set(save_key::kPets, pet_list_text(list));
}

PreparedSave& PreparedSave::slate(const SLATE_C& slate) {
  auto list = slates();
  list.push_back(slate);
  return set(save_key::kSlates, slate_list_text(list));
}

PreparedSave& PreparedSave::cleared(int stage, StageList list) {
  // Stage 1 is entry 0. Stage 0 would turn into a huge index, which set_entry answers with an
  // exception.
  return set_entry(save_key::kClearFlags[static_cast<int>(list)], stage - 1, 1);
}

PreparedSave& PreparedSave::field_count(int stage, int count, StageList list) {
  return set_entry(save_key::kFieldCounts[static_cast<int>(list)], stage - 1, count);
}

PreparedSave& PreparedSave::cleared_stages(int last, StageList list) {
  // Flags beyond `last` stay as they were, and a `last` of 0 sets none.
  for (int stage = 1; stage <= last; ++stage) cleared(stage, list);
  return list == StageList::kNormal ? set("PL_ACC_STAGE", last).set("PL_SCLEAR", last) : *this;
}

// Leaves the model as it is, so one prepared save can be written to several directories.
void PreparedSave::write(const std::filesystem::path& data_dir) const {
  replace_file(data_dir / XPlayerPrefs::SaveFileName, XPlayerPrefsSaveModel::file_image(model_.payload()));
}
