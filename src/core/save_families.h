// Saving and loading, family by family. A save function puts its values into the store and commits it; hold a
// SaveBatch to make several of them one write. A loader falls back to defaults for what is absent or damaged.
// Those marked "guarded" write nothing while GSD::END_FLG is raised.
#pragma once

#include "core/save_store.h"

namespace PLAYER_C {

void PL_SAVE();         // level, experience, currencies, points, totals, HP and TP; guarded
void PL_SML_SAVE();     // the small values: settings, shop levels, artifacts, login coins, many counters
void ACC_SAVE();        // tree energy, seeds, bought upgrades, the town's flags
void STAGEADDSAVE();    // retirements, stages cleared, title, the gatekeeper
void ZISSEKI_SAVE();    // the counters of enhancements, refinings and artifacts
void GAMEVERSAVE();     // the launch counter
void PL_NAMESAVE();     // name, id and inquiry number
void PL_SET_SAVE();     // the three display options
void SEN_SET_SAVE();    // SEN_SETFLG
void HIKI_SAVE();       // the transfer code
void PL_KORB_SAVE();    // the blocked versions
void PL_LBC_SAVE();     // the Orvane Badges bought
void PL_DSAVE();        // the merchant's day; guarded
void PLvLockFlgSave();  // the pet level-up lock
void PL_SAVE10000();    // PL_M5 and the ten-hour gift
void FLG_SAVE();        // the one-time flags
void ROKUTEN_SAVE();    // the first clears of the special areas
void SLATE_SAVE();      // the slates and their sort order
void PET_INVSAVE();     // the pets; guarded

bool PL_AR_LOAD();  // whether a game has been started before
void PL_LOAD();     // every family of single values that has no loader below, and the special areas' first clears
void PL_NAMELOAD();
void PL_DLOAD();
void PL_LOAD10000();
void FLG_LOAD();
void ARTIFACT_LOAD();
void PET_INVLOAD();
void SLATE_LOAD();

}  // namespace PLAYER_C

namespace PLAYER_SLV_C {
void SLV_SAVE();  // the skill levels; guarded
void SLV_LOAD();
}  // namespace PLAYER_SLV_C

namespace PL_DATA {
void PLAYER_BS_SAVE();  // the points put into the five base stats; guarded
void PLAYER_BS_LOAD();
}  // namespace PL_DATA

namespace SC {
void ShortCutSave();  // the four item shortcuts
void ShortCutLoad();
}  // namespace SC

namespace INVITEM_SAVE {
// The first three are the inventory kinds.
enum Part : int { kConsumables = 0, kBags = 1, kOtherItems = 2, kStorage = 4, kRenovation = 5 };

void INVSAVE(int no);  // one Part; guarded
void INVLOAD();        // all of them
}  // namespace INVITEM_SAVE

namespace GSD {
void STAGE_SAVE();  // clear flags and field counters of the three stage lists; guarded
void STAGE_LOAD();
}  // namespace GSD
