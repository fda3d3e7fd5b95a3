// The rules of progress through the stages: which are open, what the field label says,
// and what a special area's boss leaves behind.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "world/first_clear_table.h"
#include "world/monster_table.h"

namespace GSD {

inline constexpr int SP1LV = 100;  // the level that opens the Ghost Ship
inline constexpr int SP2LV = 300;  // the Chained Maze
inline constexpr int SP3LV = 800;  // the Bandit Woods

}  // namespace GSD

// The normal or the hidden stages, whichever the stage window is switched to.
std::vector<STAGE_C>& stage_list_in_force();

// A stage is open once it, or the one before it, is cleared. The last stage's own clear opens nothing.
bool stage_is_open(std::span<const STAGE_C> list, int stage);

// The level that opens one of the four special areas of the stage window.
int level_to_open(int area_number);

// The boss of a stage, or with kSpecialStage of a special area. Null where there is none.
const MOB_C* boss_of(int stage, int area_number);

// Where the hero is and how far he has come: "STAGE8 Stalactite Cave 37 / 120". Only for use on a stage.
std::string field_label(int contact_makers);

enum class FirstClearResult { kPaid, kNothingDue, kNoRoom };

// Pays the reward if it is still due, and saves it with its flag in one write. Without room it is owed: its flag is
// set all the same, and the reward waits for room.
FirstClearResult pay_first_clear(const FirstClear& reward);

// Whether the boss of this area leaves an Awaken Hammer this time.
bool roll_awaken_hammer(int area_number, Random& random);

namespace ContinueObject {

// Whether every special area that the Shrine asks for is cleared, and the message that names those that are not.
bool GODSTAGE_OK();
std::string GODSTAGE_STR();

}  // namespace ContinueObject
