// Retirement: the hero gives up level, points, skills and stage progress for Orvane Gems and higher base values.
// Gold, items, equipment, pets, slates, artifacts and the town pass on to the new generation.
#pragma once

#include "engine/base/initial_values.h"

namespace GSD {

inline constexpr int SEDAILV = 65;        // the level from which the hero may retire
inline constexpr int SEDAIMAT = 100;      // what retiring costs of each material
inline constexpr int GenBaseOrvane = 65;  // the gems of every retirement, before levels and badges

inline int OrvaneBuff_GL = 0;  // the gems that the last preview promised

inline int SEDAI = 0;  // retirements in this run of the game; PLAYER_C::PL_RC counts them all
inline const bool kRunRetirementsKept = keep_initial_values(SEDAI);
inline const bool kRetirementRulesKept = keep_initial_values(OrvaneBuff_GL);

}  // namespace GSD

// The gems for retiring at `level` after `stages` stage advances, with so many Orvane Badges and Reaper's Watches.
int retirement_reward(int level, int stages, int badges, int watches);

// The gems for retiring now. They are kept in OrvaneBuff_GL, so that retire() pays what the player was shown.
int preview_retirement_reward();

enum class RetirementRefusal { kNone, kLevelTooLow, kTooFewMaterials, kSuppliesFull, kOthersFull };

RetirementRefusal check_retirement();

struct Retirement {
  RetirementRefusal refusal = RetirementRefusal::kNone;
  bool first_gift = false;  // the three chests of a first retirement were given
};

// Starts the new generation and saves it in one write. A refusal changes nothing.
Retirement retire();
