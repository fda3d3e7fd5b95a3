// The two ready-made saves that prepared_save.h declares.
#include <algorithm>
#include <limits>

#include "character/artifact_levels.h"
#include "character/base_stats.h"
#include "character/level_limit.h"
#include "character/skill_levels.h"
#include "core/save_codecs.h"
#include "economy/price_table.h"
#include "equipment/collection.h"
#include "equipment/effect_table.h"
#include "items/item_ids.h"
#include "items/item_table.h"
#include "pets/pet_table.h"
#include "pets/slate_table.h"
#include "saves/prepared_save.h"
#include "world/stage_state.h"

namespace {

// The number of different items in each inventory, not the size of a stack.
constexpr int kFullStacks = 60;
constexpr int kFullBag = 50;
constexpr int kFullStorage = 60;

// The ids of the table's rows that pass the test, in table order.
std::vector<std::string> item_ids(auto wanted) {
  GSD::ITEMSET();
  std::vector<std::string> ids;
  for (const ITEM_C& row : GSD::ITEMDIC) {
    if (wanted(row)) ids.push_back(row.ITEM_ID);
  }
  return ids;
}

// Gives the first `kinds` items of each inventory, in table order, a stack of `count`. The old
// stacks go first, or the starter potions could stay on with a size of their own.
void add_stacks(PreparedSave& save, size_t kinds, int count) {
  save.no_items();
  for (const int inventory : {inv_kind::kSupply, inv_kind::kOther}) {
    auto ids = item_ids([&](const ITEM_C& row) { return row.ITEM_ELEM == inventory; });
    // The min keeps resize from filling a short list up with empty ids, which are no items.
    ids.resize(std::min(ids.size(), kinds));
    for (const std::string& id : ids) save.item(id, count);
  }
}

// Gives the same value to every base stat and the same level to every skill of the three groups,
// whatever was set before.
void set_growth(PreparedSave& save, int stat, int skill_level) {
  for (int id = 0; id < base_stat::kCount; ++id) save.base_stat(id, stat);
  for (int row = 0; row < skill::kAttackCount; ++row) save.skill(skill::kAttackGroup, row, skill_level);
  for (int row = 0; row < skill::kHealCount; ++row) save.skill(skill::kHealGroup, row, skill_level);
  for (int row = 0; row < skill::kPassiveCount; ++row) save.skill(skill::kPassiveGroup, row, skill_level);
}

// Any effect but none, going round the table as `n` grows.
int nth_effect(int n) { return 1 + n % (effect::kCount - 1); }

// Gives each slot six pieces from the rows that pass the test for `stage`. A slot without such a
// row keeps what it had.
void add_middling_equipment(PreparedSave& save, int stage) {
  constexpr int kPiecesPerSlot = 6;
  for (int slot = 0; slot < eq_slot::kCount; ++slot) {
    const auto ids = item_ids([&](const ITEM_C& row) {
      return row.ITEM_EQ_ELEM == slot && row.ITEM_DR_KEISU > 0 && row.ITEM_DR_AREA <= stage;
    });
    for (int n = 0; n < kPiecesPerSlot && !ids.empty(); ++n) {
      // Walks back from the last row and starts over at the end: with 4 ids the six pieces take
      // rows 3, 2, 1, 0, 3 and 2.
      EQUIP_INV_C piece = make_piece(ids[ids.size() - 1 - n % ids.size()]);
      // Falls from 24 for the first piece to 4 for the sixth.
      piece.PLUSVALUE = 4 * (kPiecesPerSlot - n);
      piece.EQRANK = (n + 2) % EQRANK::kCount;
      // The first piece is worn, and adding it takes the flag from the starter piece of that slot,
      // if there is one.
      piece.EQFLG = n == 0;
      // The six pieces get 3, 0, 1, 2, 3 and 0 effects, so pieces with none and with several both
      // occur.
      for (int i = 0; i < (n + 3) % 4; ++i)
        piece.set_effect(i, {effect::kMaxHp + (slot + n + 2 * i) % effect::kDodge, 10});
      // The first five go to the bag and the sixth to the storage.
      n + 1 < kPiecesPerSlot ? save.piece(piece) : save.stored(piece);
    }
  }
}

// Builds whole lists at once, with none of the pieces equipped. Every slot needs at least one row
// in the item table, since the ids are picked by a remainder of their number.
EquipmentLists maxed_equipment(int per_slot) {
  // The limits must be loaded before the effects below look up their strength.
  if (GSD::OP_LIMIT_LIST_GL.empty()) GSD::OPSET();
  EquipmentLists lists;
  for (int slot = 0; slot < eq_slot::kCount; ++slot) {
    auto ids = item_ids([&](const ITEM_C& row) { return row.ITEM_EQ_ELEM == slot; });
    // The most valuable items come first, and those of equal value stay in table order.
    std::ranges::stable_sort(ids, std::greater{}, [](const auto& id) { return GSD::ITEMDIC.at(id).ITEM_VALUE; });
    for (int n = 0; n < per_slot; ++n) {
      // Starts over when a slot has fewer items than `per_slot`, so the same item can come up more
      // than once.
      EQUIP_INV_C piece = make_piece(ids[n % ids.size()]);
      piece.PLUSVALUE = GSD::LIMITSTRONG;
      piece.EQRANK = EQRANK::kEpic;
      piece.LOCKFLG = n % 2 == 0;
      piece.RECNT = GSD::RECNT_LIMIT;
      piece.AWAKE = 3;
      for (int i = 0; i < EQUIP_INV_C::kEffectSlots; ++i) {
        // Consecutive effects, moved on by three for each piece and each slot: the first piece of
        // slot 0 starts at effect 1, the next at 4. nth_effect goes back to 1 after the last, so
        // the index stays within the table of limits.
        const int option = nth_effect(3 * (n + slot) + i);
        piece.set_effect(i, {option, GSD::OP_LIMIT_LIST_GL[option].STRONG_LIMIT});
      }
      lists[slot].push_back(piece);
    }
  }
  return lists;
}

void max_out_numbers(PreparedSave& save) {
  // Twenty-five nines are more than a 64-bit integer can hold, so the number is parsed from text.
  const Decimal huge = *Decimal::parse(std::string(25, '9'));
  constexpr int kMostInt = std::numeric_limits<int>::max();
  constexpr int64_t kMostLong = std::numeric_limits<int64_t>::max();
  save.level(GSD::LVLIMIT).retirements(9999).gold(huge).gems(9'999'999'999).orbs(kMostInt).materials(kMostInt);
  save.set("PL_EXP_ALL", huge).set("PL_GOLD_ALL", huge).set("PL_MATERIAL", kMostLong).set("PL_ORVANE_ALL", kMostLong);
  for (const char* key : {"PL_MOB_COUNTER", "PL_STRONG_COUNTER", "PL_DR_COUNTER", "PL_EQGET_COUNTER", "PL_ART_COUNTER",
                          "PL_SCLEAR", "G_CM", "MATREBUFF", "PL_MACS", "PL_MFCS", "SLATE_COUNTER", "PL_DMAGS"}) {
    save.set(key, kMostInt);
  }
  // 35'996'400 seconds, which is 9999 hours.
  save.set("PL_TIME", 9999 * 3600).points(99'999, 99'999);
  set_growth(save, 99'999, 999);
  for (int id = 0; id < kArtifactCount; ++id) save.artifact(id, kArtifactLevelLimit);
}

void max_out_town(PreparedSave& save) {
  // Both tables must be set up before last_step reads them below.
  ContinueObject::OMISE_TABLESET();
  ContinueObject::MATERIALTREE_SET();
  save.set("SHOP_KOUKANLV", last_step(GSD::SHOP_KOUKANTABLE_GL))
      .set("SHOP_KYOUKALV", last_step(GSD::SHOP_KYOUKATABLE_GL));
  save.set("SHOP_RENSEILV", last_step(GSD::SHOP_RENSEITABLE_GL)).set("PL_TIMEBER", last_step(GSD::MATERIALTREE_TABLE));
  save.set("PL_MATERIAL_POINT", 300).set("PL_ADDPOP", GSD::POP_LIMIT).set("PL_RFLG", 1).set("PLRESTART", 1);
  save.set("PL_BSVER", 1).set("PL_REL", 1).set("PLHOLE", 1).set("RENO_LIST_GL1", "1,1,0,0,0,0,0,0,0,0");
  // set_entry changes only these two and leaves the rest of the list at the zeros from the
  // constructor, while RENO_LIST_GL1 above is replaced as a whole.
  save.set_entry("RENO_LIST_GL2", 0, 10).set_entry("RENO_LIST_GL2", 1, 5);
}

void fill_lists(PreparedSave& save) {
  add_stacks(save, kFullStacks, 99'999);
  save.shortcuts({item::kMiniPotion, item::kUltimateHealingPotion, item::kUltimateMagicPotion, item::kHealingElixir});

  EquipmentLists bags = maxed_equipment(kFullBag);
  // These lists are stored directly and do not pass through piece(), so one piece of each slot is
  // marked as worn here. The set that follows replaces the starter equipment.
  for (auto& bag : bags) bag.front().EQFLG = true;
  save.bag_size(kFullBag).set(save_key::kBags, equipment_list_text(bags));
  save.set("PL_ACCAR", 20).set(save_key::kStorage, equipment_list_text(maxed_equipment(kFullStorage)));

  if (GSD::PETDIC.empty()) GSD::PETSET();
  save.set("PL_PET_CAGE", GSD::PETCOUNTMAX);
  for (int n = 0; n < GSD::PETCLIMIT; ++n) {
    // Goes through the species from the last to the first, and round again when there are more
    // pets than species.
    const PET_C& species = GSD::PETDIC[kSpeciesCount - 1 - n % kSpeciesCount];
    save.pet(
        {species.PETID, species.PET_LIMIT, nth_effect(n), 99, nth_effect(n + 30), 99, n < GSD::PETCOUNTMAX, n % 2});
  }
  for (int n = 0; n < GSD::SLATE_MAX; ++n) {
    // The product is taken before the remainder, so the second number moves on by seven from slate
    // to slate while the first moves on by one.
    save.slate({n % GSD::SLATE_ELEM_COUNTER, 7 * n % GSD::SLATE_ELEM_COUNTER, 10, 9999, 999, n % 2, 0});
  }

  // Every kind of equipment donated; the milestones stay unclaimed, so their rewards can still be taken.
  const auto equipment = item_ids([](const ITEM_C& row) { return row.ITEM_ELEM == inv_kind::kEquipment; });
  // The text is enciphered here and stored with set_raw, exactly as it is, without the forms that
  // set would give it.
  save.set_raw("GQDGLL", EncryptScript::EncStr(EQCOL_SAVE_C::EQCOLLIST_CREATE(equipment)));
}

}  // namespace

PreparedSave middle_game() {
  // Used both for the stages cleared and for the choice of equipment, so the two stay in step.
  constexpr int kStage = 15;
  PreparedSave save;
  save.name("Wanderer").level(120).retirements(3).gold(250'000'000).gems(1500).orbs(40).materials(5000);
  save.cleared_stages(kStage).points(25, 12).set("PLRESTART", 1).set("PL_TIME", 6 * 3600).set("PL_MOB_COUNTER", 9000);
  save.set("SHOP_KOUKANLV", 5).set("SHOP_KYOUKALV", 8).set("SHOP_RENSEILV", 2).set("PL_TIMEBER", 10);
  save.set("PL_MATERIAL_POINT", 60).set("PL_DMAGS", 12).bag_size(20);
  set_growth(save, 80, 8);
  // Every third artifact, at levels that vary: ids 0, 3, 6 and 9 get 1, 4, 3 and 2. The others
  // stay at 0.
  for (int id = 0; id < kArtifactCount; id += 3) save.artifact(id, 1 + id % 4);
  add_stacks(save, 12, 20);
  save.shortcuts({item::kPotion, item::kMagicPotion, item::kEmptyShortcut, item::kEmptyShortcut});
  add_middling_equipment(save, kStage);
  // Five species, one pet of each, with only the first two flagged.
  for (int species = 0; species < 5; ++species) save.pet({species, 2, effect::kAttack, 5, 0, 0, species < 2, 0});
  for (int n = 1; n <= 3; ++n) save.slate({n, 2 * n, n, 20 * n, 10 * n, 0, 0});
  return save;
}

PreparedSave maxed_game() {
  PreparedSave save;
  // Eight characters that take 24 bytes in UTF-8, so code that mixes up bytes and characters shows
  // it with this name.
  save.name("传说中的无敌勇者");
  save.cleared_stages(GSD::LIMIT_STAGE).cleared_stages(GSD::LIMIT_STAGE, StageList::kHidden);
  for (int number = area::kGhostShip; number <= area::kCount; ++number) {
    // These two start afresh on every visit.
    if (number != area::kMaterialIsland && number != area::kSlateMaze) save.cleared(number, StageList::kSpecial);
  }
  for (size_t reward = 0; reward < GSD::ROKUTEN_LIST.size(); ++reward) save.set_entry("ROKUTEN", reward, 1);
  // Must come after cleared_stages, which sets PL_SCLEAR to the number of stages. Here that
  // counter gets the largest int, and the other order would undo it.
  max_out_numbers(save);
  max_out_town(save);
  fill_lists(save);
  return save;
}
