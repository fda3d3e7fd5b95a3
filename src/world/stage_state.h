// Where the hero is now: the town floor or the stage being played,
// and the effects that are fixed when a stage is entered.
#pragma once

#include <array>
#include <string>

#include "engine/base/initial_values.h"
#include "world/stage_table.h"

namespace GSD {

inline int STAGE_NO_GL = kTownStage;      // 1 to 30, kTownStage or kSpecialStage; in a slate battle the borrowed stage
inline int STAGE_SP_NO_GL = area::kNone;  // an area::Number
inline int STAGE_FLG_GL = 0;              // 1 while a stage with monsters runs
inline int STAGE_REV_FLG = 0;             // 0 the normal stages, 1 the hidden ones
inline int MAPFLG = 1;                    // 1 in town, 0 on a stage
inline int MAP_ELEM = 1;                  // the town floor shown
inline int SPAGE_NO_GL = 1;               // the page of the stage select
inline int ISLAND_NO = 0;                 // the island chosen for the boat

// The slate battle.
inline std::string SLATE_FIELD_NAME;  // the name shown for the field
inline int SLATE_NOW_NO = 0;          // index of the slate in use
inline int SLATE_LV_GL = 1;           // its level
inline int SLATE_RATE_BUFF = 0;       // its rate
inline int SLATE_REM_GL = 0;          // its reward row

// Effects of owned items, read from the inventory whenever a stage is entered.
inline int NARIKIN_FLG = 0;   // 1 with Regal's Might
inline int MAOUC_C = 0;       // Devil Badges, at most 2: multiplies the hero's damage
inline int HOLYWING = 0;      // Holy Wings
inline int MAT100FLG = 0;     // Demon's Watches: every monster drops materials
inline int KAITYUFLG = 0;     // Flashlights
inline int TANSAKUFLG = 0;    // Telescopes
inline int KYOMUFLG = 0;      // Void Swords
inline int OUGONKUNSYOU = 0;  // Wisdom Rimes
inline int POPUPFLG = 0;      // 1 with the World Sword: monsters come sooner

// First-clear rewards of the special areas, each a first_clear::State.
inline std::array<int, 17> ROKUTEN_LIST{};

inline const bool kStageStateKept = keep_initial_values(
    STAGE_NO_GL, STAGE_SP_NO_GL, STAGE_FLG_GL, STAGE_REV_FLG, MAPFLG, MAP_ELEM, SPAGE_NO_GL, ISLAND_NO,
    SLATE_FIELD_NAME, SLATE_NOW_NO, SLATE_LV_GL, SLATE_RATE_BUFF, SLATE_REM_GL, NARIKIN_FLG, MAOUC_C, HOLYWING,
    MAT100FLG, KAITYUFLG, TANSAKUFLG, KYOMUFLG, OUGONKUNSYOU, POPUPFLG, ROKUTEN_LIST);

}  // namespace GSD

namespace first_clear {
// A reward won while its inventory had no room waits, set but not given, until there is room.
enum State : int { kNotWon = 0, kGiven = 1, kOwed = 2 };
}  // namespace first_clear

inline bool in_special_area() { return GSD::STAGE_NO_GL == kSpecialStage; }
inline bool in_slate_battle() { return GSD::STAGE_SP_NO_GL == area::kSlateMaze; }

// The rows that the two current numbers name. Each throws std::out_of_range when its number names none.
STAGE_C& current_normal_row();  // the normal row, on a hidden stage too
STAGE_C& current_special_row();

// The kind of the special area in force: plain in town and on normal and hidden stages.
area::Kind current_area_kind();

// The row being played. Only for use on a stage.
STAGE_C& NOW_STAGE_GET();
