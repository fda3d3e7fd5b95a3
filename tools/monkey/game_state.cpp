#include "monkey/game_state.h"

#include "core/save_families.h"
#include "core/start_up.h"

// What the game's start does with a save, from the tables on, and the two families that the game reads later.
void load_everything() {
  load_player();
  GSD::STAGE_LOAD();
  PLAYER_C::PL_DLOAD();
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
