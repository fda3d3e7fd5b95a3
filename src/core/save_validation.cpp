/*
 * Corrects game values in place against the game's own tables. The work goes through a Mender,
 * which alters values and gathers in one flag whether anything was altered; that flag is what the
 * caller gets back. Lists first lose the records that fail the tables, and the fields of those
 * left are then brought into range. mend_game does this for the global game state, while the
 * loaders of saved fields call single functions on what they have just parsed.
 */
#include "core/save_validation.h"

#include <algorithm>
#include <limits>

#include "character/artifact_levels.h"
#include "character/level_limit.h"
#include "core/currency.h"
#include "core/player_hero.h"
#include "core/player_settings.h"
#include "core/player_upgrades.h"
#include "core/player_wallet.h"
#include "economy/price_table.h"
#include "equipment/effect_table.h"
#include "items/inventory.h"
#include "items/item_table.h"
#include "pets/pet_table.h"
#include "pets/slate_table.h"
#include "world/renovation_state.h"

namespace {

// The first two are lower bounds and the other three upper bounds: an awakening of 9 is cut to 3.
constexpr int kFirstBagSize = 10;
constexpr int kFirstPetPlaces = 2;
constexpr int kMostExtraStorage = 20;
constexpr int kHighestAwakening = 3;
constexpr int kLargestBatch = 2;

// Corrects values, and remembers whether any needed it.
struct Mender {
  bool changed = false;

  template <class T>
  void set(T& value, T sound) {
    changed = changed || value != sound;
    value = std::move(sound);
  }

  // std::clamp needs low <= high, so a bound that comes from a table must be ready by now. With 0
  // to 3, -4 becomes 0 and counts as a change, while 2 stays and does not.
  void limit(int& value, int low, int high) { set(value, std::clamp(value, low, high)); }

  // An option outside 0 to effect::kCount - 1 names no effect, so its value is cleared with it.
  // Only the option is compared; clearing the value sets no flag of its own.
  void effect(int& option, int& value) {
    if (option >= 0 && option < effect::kCount) return;
    set(option, int{effect::kNone});
    value = 0;
  }

  // The erase stands left of the || so that it runs even when the flag is already set.
  void drop_if(auto& list, auto is_bad) { changed = std::erase_if(list, is_bad) > 0 || changed; }
};

// The start-up loads some families before it has built the tables that judge them, hence these three.
const ITEM_C* item_row(std::string_view id) {
  GSD::ITEMSET();
  return GSD::ITEMDIC.find(id);
}

const PET_C* species_row(int id) {
  if (GSD::PETDIC.empty()) GSD::PETSET();
  return find_species(id);
}

// `prices` is a reference to the table that build_table fills, so last_step sees the finished
// table.
int top_level(const std::vector<int>& prices, void (*build_table)()) {
  if (prices.empty()) build_table();
  return last_step(prices);
}

// An id without a row is of no kind, so callers treat an unknown item like one of the wrong kind.
bool is_of_kind(std::string_view id, INV_KIND kind) {
  const ITEM_C* row = item_row(id);
  return row && row->ITEM_ELEM == kind;
}

// A count of 0 is sound: an emptied stack stays until its row is refreshed.
bool mend_stacks(auto& stacks, INV_KIND kind) {
  Mender mender;
  mender.drop_if(stacks, [kind](const auto& stack) { return stack.COUNTv < 0 || !is_of_kind(id_of(stack), kind); });
  return mender.changed;
}

bool is_slate_word(int word) { return word >= 0 && word < GSD::SLATE_ELEM_COUNTER; }

}  // namespace

bool mend(std::vector<CONSUME_INV_C>& stacks) { return mend_stacks(stacks, inv_kind::kSupply); }
bool mend(std::vector<ITEM_INV_C>& stacks) { return mend_stacks(stacks, inv_kind::kOther); }

bool mend(EquipmentLists& lists) {
  Mender mender;
  for (int slot = 0; slot < eq_slot::kCount; ++slot) {
    // The slot is both the index of the list and the kind of piece it may hold. The table row and
    // the piece must both agree with it: a piece in list 2 whose row says 3 is dropped, not moved.
    mender.drop_if(lists[slot], [slot](const EQUIP_INV_C& piece) {
      const ITEM_C* row = item_row(piece.ID);
      return !row || row->ITEM_EQ_ELEM != slot || piece.ELEMENT != slot;
    });
    for (EQUIP_INV_C& piece : lists[slot]) {
      mender.effect(piece.OP1, piece.OP1VALUE);
      mender.effect(piece.OP2, piece.OP2VALUE);
      mender.effect(piece.OP3, piece.OP3VALUE);
      mender.limit(piece.EQRANK, EQRANK::kCommon, EQRANK::kEpic);
      mender.limit(piece.RECNT, 0, GSD::RECNT_LIMIT);
      mender.limit(piece.AWAKE, 0, kHighestAwakening);
    }
  }
  return mender.changed;
}

bool mend(std::vector<PET_INV_C>& pets) {
  Mender mender;
  mender.drop_if(pets, [](const PET_INV_C& pet) { return !species_row(pet.PETID); });
  for (PET_INV_C& pet : pets) {
    // The row cannot be null here, because pets without one were dropped above.
    mender.limit(pet.PETLV, 1, species_row(pet.PETID)->PET_LIMIT);
    mender.effect(pet.PET_OP_1, pet.PET_OP_1_V);
    mender.effect(pet.PET_OP_2, pet.PET_OP_2_V);
  }
  return mender.changed;
}

bool mend(std::vector<SLATE_C>& slates) {
  Mender mender;
  mender.drop_if(slates, [](const SLATE_C& s) { return !is_slate_word(s.CROWN_A) || !is_slate_word(s.CROWN_B); });
  return mender.changed;
}

bool mend_shortcuts(std::span<std::string> item_ids) {
  Mender mender;
  for (std::string& id : item_ids) {
    // Setting a shortcut that is already empty leaves the flag alone.
    if (!is_of_kind(id, inv_kind::kSupply)) mender.set(id, std::string(item::kEmptyShortcut));
  }
  return mender.changed;
}

bool mend_artifact_levels(std::span<int> levels) {
  Mender mender;
  for (int& level : levels) mender.limit(level, 0, kArtifactLevelLimit);
  return mender.changed;
}

bool mend_machine_levels(std::span<int> levels) {
  Mender mender;
  // Stops at the shorter of the two, so a level without a price table is left as it is.
  for (size_t machine = 0; machine < std::min(levels.size(), GSD::MACHINE_TABLE.size()); ++machine) {
    mender.limit(levels[machine], 0, last_step(GSD::MACHINE_TABLE[machine]));
  }
  return mender.changed;
}

bool mend_player_record() {
  using namespace PLAYER_C;
  Mender mender;
  mender.limit(PL_LV, 1, GSD::LVLIMIT);
  mender.limit(PL_EQINVSIZE, kFirstBagSize, PL_INV_E_MAX);
  mender.limit(ADD_ARC, 0, kMostExtraStorage);
  mender.limit(PL_PET_CAGE, kFirstPetPlaces, GSD::PETCOUNTMAX);
  mender.limit(SHOP_KOUKANLV, 1, top_level(GSD::SHOP_KOUKANTABLE_GL, ContinueObject::OMISE_TABLESET));
  mender.limit(SHOP_KYOUKALV, 1, top_level(GSD::SHOP_KYOUKATABLE_GL, ContinueObject::OMISE_TABLESET));
  mender.limit(SHOP_RENSEILV, 1, top_level(GSD::SHOP_RENSEITABLE_GL, ContinueObject::OMISE_TABLESET));
  mender.limit(PL_TIMEBER, 1, top_level(GSD::MATERIALTREE_TABLE, ContinueObject::MATERIALTREE_SET));
  mender.limit(PL_SMAG_C, 0, kLargestBatch);
  mender.limit(PL_SKMAG_C, 0, kLargestBatch);
  // Nothing in play spends what is not there, so a count below zero is damage. Gold is a debt and gems may go
  // negative by a sale, so those two keep their sign.
  for (int kind = 0; kind < MAT_KIND::kCount; ++kind) mender.limit(material(kind), 0, std::numeric_limits<int>::max());
  // Pointers, so that the loop corrects the variables themselves. Only negative counts change: -5
  // becomes 0, 900 stays.
  for (int* count : {&PL_ORBK, &PL_STATUSPOINT, &PL_AR_STATUSPOINT, &PL_SKILLPOINT, &PL_AR_SKILLPOINT}) {
    mender.limit(*count, 0, std::numeric_limits<int>::max());
  }
  return mender.changed;
}

bool mend_game() {
  using namespace GSD;
  // The list runs every function, in this order, before a result is looked at. Joined with ||,
  // they would stop at the first that changed something and leave the rest unmended.
  const auto changes = {mend_player_record(),
                        mend(C_INV_LIST_GL),
                        mend(O_INV_LIST_GL),
                        mend(E_INV_LIST_LIST_GL),
                        mend(E_ARCHIVE_LIST_GL),
                        mend(PET_INV_GL),
                        mend(SLATE_INV_GL),
                        mend_shortcuts(SHORTCUT_ARRAY),
                        mend_artifact_levels(ARTIFACT_LIST),
                        mend_machine_levels(RENO_LIST_GL2)};
  return std::ranges::any_of(changes, std::identity{});
}
