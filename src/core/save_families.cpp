/*
 * Carries out the public save and load functions, most of which hand a family to the helpers
 * below. `store` only moves values from the game's variables into the store; `save` adds the
 * END_FLG check and the commit; `load` goes the other way for a family and `load_key` for a single
 * row. PL_LOAD also mends what it has read.
 */
#include "core/save_families.h"

#include "core/player_progress.h"
#include "core/run_state.h"
#include "core/save_key_table.h"
#include "core/save_validation.h"

namespace {

using namespace family;

void store(Id id) {
  for (const SavedValue& value : save_family(id).values) value.store();
}

void save(Id id) {
  // Tested before `store`, so that a guarded family leaves the store itself untouched; otherwise
  // the next commit of an unguarded family would write its values.
  if (save_family(id).guarded && GSD::END_FLG) return;
  store(id);
  XPlayerPrefs::Save();
}

void load(Id id) {
  for (const SavedValue& value : save_family(id).values) value.load();
}

// The pointer is dereferenced at once, so `key` must stand in the table; a row renamed there must
// be renamed in the calls here.
void load_key(std::string_view key) { find_saved_value(key)->load(); }

}  // namespace

void PLAYER_C::PL_SAVE() { save(kMain); }
void PLAYER_C::PL_SML_SAVE() { save(kSmall); }
void PLAYER_C::ACC_SAVE() { save(kAccount); }
void PLAYER_C::STAGEADDSAVE() { save(kGenerations); }
void PLAYER_C::ZISSEKI_SAVE() { save(kCraftCounters); }
void PLAYER_C::GAMEVERSAVE() { save(kLaunches); }
void PLAYER_C::PL_NAMESAVE() { save(kName); }
void PLAYER_C::PL_SET_SAVE() { save(kDisplayOptions); }
void PLAYER_C::SEN_SET_SAVE() { save(kSenSetting); }
void PLAYER_C::HIKI_SAVE() { save(kTransferCode); }
void PLAYER_C::PL_KORB_SAVE() { save(kBlockedVersions); }
void PLAYER_C::PL_LBC_SAVE() { save(kBadges); }
void PLAYER_C::PL_DSAVE() { save(kMerchantDay); }
void PLAYER_C::PLvLockFlgSave() { save(kPetLevelLock); }
void PLAYER_C::PL_SAVE10000() { save(kGiftMarks); }
void PLAYER_C::FLG_SAVE() { save(kFlags); }
void PLAYER_C::ROKUTEN_SAVE() { save(kFirstClears); }
void PLAYER_C::SLATE_SAVE() { save(kSlates); }
void PLAYER_C::PET_INVSAVE() { save(kPets); }
void PLAYER_SLV_C::SLV_SAVE() { save(kSkills); }
void PL_DATA::PLAYER_BS_SAVE() { save(kBaseStats); }
void SC::ShortCutSave() { save(kShortcuts); }
void GSD::STAGE_SAVE() { save(kStages); }

void INVITEM_SAVE::INVSAVE(int no) {
  switch (no) {
    // Unqualified names here are the Part values, which hide the family ids of the same name.
    // `save` takes an id, hence the prefix.
    case kConsumables: return save(family::kConsumables);
    case kBags: return save(family::kBags);
    case kOtherItems: return save(family::kOtherItems);
    case kStorage: return save(family::kStorage);
    case kRenovation: return save(family::kRenovation);
    default:
      // A number outside Part, such as 3, stores nothing and only commits what the store already
      // holds.
      if (!GSD::END_FLG) XPlayerPrefs::Save();
  }
}

bool PLAYER_C::PL_AR_LOAD() {
  load_key("PL_ALREADY");
  return PL_ALREADY != 0;
}

void PLAYER_C::PL_LOAD() {
  for (const Id id : {kMain, kSmall, kAccount, kGenerations, kCraftCounters, kLaunches, kDisplayOptions, kSenSetting,
                      kTransferCode, kBlockedVersions, kBadges, kPetLevelLock, kFirstClears, kNeverSaved}) {
    load(id);
  }
  load_key("SLATEFLG");
  if (!mend_player_record()) return;
  XPlayerPrefs::report_damage("a level or a capacity");
  // Stored without a commit, so the mended values wait for the next one. Only these families go
  // back: a value that mend_player_record changes needs its row in one of them.
  for (const Id id : {kMain, kSmall, kAccount}) store(id);
}

void PLAYER_C::PL_NAMELOAD() { load(kName); }
void PLAYER_C::PL_DLOAD() { load(kMerchantDay); }
void PLAYER_C::PL_LOAD10000() { load(kGiftMarks); }
void PLAYER_C::FLG_LOAD() { load(kFlags); }
void PLAYER_C::ARTIFACT_LOAD() { load_key("ART_LIST"); }
void PLAYER_C::PET_INVLOAD() { load(kPets); }
void PLAYER_C::SLATE_LOAD() { load_key("SLATELIST"); }
void PLAYER_SLV_C::SLV_LOAD() { load(kSkills); }
void PL_DATA::PLAYER_BS_LOAD() { load(kBaseStats); }
void SC::ShortCutLoad() { load(kShortcuts); }
void GSD::STAGE_LOAD() { load(kStages); }

void INVITEM_SAVE::INVLOAD() {
  for (const Id id :
       {family::kConsumables, family::kBags, family::kOtherItems, family::kRenovation, family::kStorage}) {
    load(id);
  }
}
