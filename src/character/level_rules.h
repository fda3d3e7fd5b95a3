// How experience becomes levels. Whoever grants experience only adds to PL_EXP; the levels follow when
// gain_due_levels next runs, a few times a second.
#pragma once

#include <functional>
#include <vector>

#include "character/level_limit.h"
#include "engine/base/decimal.h"
#include "engine/base/initial_values.h"

namespace GSD {

inline std::vector<Decimal> EXP_TABLE;  // entry L is the experience that the step from level L - 1 to L costs

inline const bool kLevelRulesKept = keep_initial_values(EXP_TABLE);

}  // namespace GSD

namespace ContinueObject {

// Builds EXP_TABLE.
void EXP_GET();

}  // namespace ContinueObject

// What the hero's next level costs in all.
Decimal next_level_cost();

struct LevelPoints {
  int skill = 0;
  int status = 0;

  bool operator==(const LevelPoints&) const = default;
};

// The points granted on reaching `level`.
LevelPoints points_for_level(int level);

// What the player should be told after gain_due_levels.
struct LevelUps {
  int levels = 0;                // how many were gained
  bool material_reward = false;  // the first ever level 65 has brought its materials
  bool finished = false;         // the experience left buys no further level: saved, and time to announce it
  bool first_ever = false;       // finished, and for the first time: the player needs the tip about points
};

// Turns experience into levels, with their points and their refill of HP and TP, calling `each_level` on every one,
// and saves once the experience buys no further level. It gains at most 200 levels a call, so that a windfall cannot
// stall a frame. Reaching the cap with experience to spare ends it unfinished: no save and nothing to announce.
LevelUps gain_due_levels(const std::function<void()>& each_level = {});
