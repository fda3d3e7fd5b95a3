#include "monkey/game_state.h"

#include "character/base_stats.h"
#include "character/bonus_rules.h"
#include "character/clear_record.h"
#include "core/save_families.h"
#include "engine/base/random.h"
#include "equipment/collection.h"
#include "equipment/mirror_rolls.h"

// What the game's start does with a save, from the tables on.
void load_everything() {
  PLAYER_C::PET_INVLOAD();
  PLAYER_C::FLG_LOAD();
  PLAYER_C::ARTIFACT_LOAD();
  PLAYER_C::PL_LOAD();
  GSD::BASE_STATUS_SET();
  PL_DATA::PLAYER_BS_LOAD();
  PLAYER_SLV_C::SLV_LOAD();
  SC::ShortCutLoad();
  INVITEM_SAVE::INVLOAD();
  PLAYER_C::PL_NAMELOAD();
  PLAYER_C::SLATE_LOAD();
  PLAYER_C::PL_LOAD10000();
  PLAYER_C::PL_DLOAD();
  EQCOL_SAVE_C::EQCOL_LOAD();
  CLEAR_C::LOAD();
  GSD::FLG_MANAGE_GL.LOAD();
  GSD::FLG_MANAGE_GL.ALL_LIST_RECREATE(rng());
  GSD::STAGE_LOAD();
  GSD::GET_EQOP_STATUS(0);
}

// Everything the game keeps, as one write.
void save_everything() {
  const SaveBatch batch;
  PLAYER_C::PL_SAVE();
  PLAYER_C::PL_SML_SAVE();
  PLAYER_C::ACC_SAVE();
  PLAYER_C::STAGEADDSAVE();
  PLAYER_C::ZISSEKI_SAVE();
  PLAYER_C::PL_NAMESAVE();
  PLAYER_C::PL_DSAVE();
  PLAYER_C::PL_SAVE10000();
  PLAYER_C::FLG_SAVE();
  PLAYER_C::ROKUTEN_SAVE();
  PLAYER_C::SLATE_SAVE();
  PLAYER_C::PET_INVSAVE();
  PLAYER_SLV_C::SLV_SAVE();
  PL_DATA::PLAYER_BS_SAVE();
  SC::ShortCutSave();
  for (const auto part : {INVITEM_SAVE::kConsumables, INVITEM_SAVE::kBags, INVITEM_SAVE::kOtherItems,
                          INVITEM_SAVE::kStorage, INVITEM_SAVE::kRenovation})
    INVITEM_SAVE::INVSAVE(part);
  GSD::STAGE_SAVE();
}
