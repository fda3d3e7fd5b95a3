// The hero's ten skills, in three groups, and the level of each. Their constants are in skill_table.h.
#pragma once

#include <array>

#include "engine/base/initial_values.h"

namespace skill {
enum Group : int { kAttackGroup, kHealGroup, kPassiveGroup };
enum AttackRow : int { kAttack, kFullImpact, kBladeRush, kShockingShot, kAttackCount };
enum HealRow : int { kHeal, kResistance, kAcceleration, kHealCount };
enum PassiveRow : int { kPhysiqueAureole, kTechniqueAureole, kDormantAureole, kPassiveCount };
}  // namespace skill

namespace GSD {
inline constexpr int SKILL_ALL_COUNT = 20;  // saved levels of each group; those past its last skill affect nothing
}

using SkillLevels = std::array<int, GSD::SKILL_ALL_COUNT>;

namespace PLAYER_SLV_C {

// The levels of a new game and of every new generation.
inline constexpr SkillLevels kFirstAttackLevels = {1, 1};
inline constexpr SkillLevels kFirstHealLevels = {1};
inline constexpr SkillLevels kFirstPassiveLevels = {};

inline SkillLevels S_ATK_ARRAY = kFirstAttackLevels;  // by skill::AttackRow
inline SkillLevels S_HL_ARRAY = kFirstHealLevels;     // by skill::HealRow
inline SkillLevels S_PS_ARRAY = kFirstPassiveLevels;  // by skill::PassiveRow

inline const bool kSkillLevelsKept = keep_initial_values(S_ATK_ARRAY, S_HL_ARRAY, S_PS_ARRAY);

}  // namespace PLAYER_SLV_C
