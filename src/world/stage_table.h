// The places where the hero fights: 30 stages, their 30 hidden twins and 20 special areas.
// A row holds the place's fixed numbers and the player's progress there. Row n - 1 of a list is number n.
#pragma once

#include <string>
#include <vector>

#include "engine/base/initial_values.h"

namespace area {

// The special areas, as GSD::STAGE_SP_NO_GL holds them.
enum Number : int {
  kNone = 0,        // in town
  kRetirement = 1,  // has no monsters; also the number in force on every normal and hidden stage
  kGhostShip,
  kChainedMaze,
  kBanditWoods,
  kInfiniteMaze,
  kCollapsedUnderground,
  kFrozenCave,
  kPrimalWoods,
  kGodlyLight,
  kMaterialIsland,
  kDemonRealm,
  kVoid,
  kSlateMaze,
  kDimensionInBetween,
  kDemonNest,
  kShrine,
  kEndMaze,
  kDessertIsland,
  kSeabedCave,
  kPassy,
};
inline constexpr int kCount = kPassy;

// How a place is reached, as STAGE_C::TOKUSYU_FLG holds it. Rules compare kinds by their order.
enum Kind : int {
  kPlain = 0,  // from the stage select
  kMaze,       // through an entry window of its own
  kIsland,
  kFarIsland,
  kSlate,
};

}  // namespace area

// Values of GSD::STAGE_NO_GL that name no stage.
inline constexpr int kTownStage = 0;
inline constexpr int kSpecialStage = 99;

struct STAGE_C {
  int S_NO = 0;  // number within its list, from 1
  std::string S_NAME;
  int S_CLEAR_FLG = 0;  // 1 once the boss has been beaten
  int FIELD_CNT = 0;    // field counter: from 1, and 1 more for every kill
  int LV_MIN = 0;       // lowest monster level
  int LV_MAX = 0;       // monster levels stay below this, unless it equals LV_MIN
  int BOSS_POP_F = 0;   // field count that calls the boss
  int DROP_PER = 0;     // read by no rule
  int TOKUSYU_FLG = 0;  // an area::Kind
};

namespace GSD {

inline constexpr int LIMIT_STAGE = 30;      // the last normal stage
inline constexpr int STAGE_COUNTER = 30;    // stage buttons of the stage select
inline constexpr int STAGE_SP_COUNTER = 4;  // special-area buttons of the stage select

inline std::vector<STAGE_C> STAGE_LIST_GL;     // the normal stages
inline std::vector<STAGE_C> STAGE_LIST_R_GL;   // the hidden stages
inline std::vector<STAGE_C> STAGE_SP_LIST_GL;  // the special areas

inline const bool kStageTableKept = keep_initial_values(STAGE_LIST_GL, STAGE_LIST_R_GL, STAGE_SP_LIST_GL);

}  // namespace GSD

// Fills the three lists, with nothing cleared and every field counter at 1.
void build_stage_tables();
