// The constants of the hero's ten skills. A skill is addressed by its group and row, as in skill_levels.h.
#pragma once

#include <array>
#include <limits>
#include <string_view>

#include "character/skill_levels.h"
#include "engine/base/initial_values.h"

namespace skill {
inline constexpr int kNoCap = std::numeric_limits<int>::max();
inline constexpr int kHpPerPhysiqueLevel = 50;
inline constexpr int kTpPerTechniqueLevel = 20;
inline constexpr float kHasteBaseSeconds = 0.1f;  // what Acceleration takes off the attack interval before its levels
}  // namespace skill

struct SKILL_DETAIL {
  int rank = 0;             // skill points that one level costs
  float basev = 0;          // base value; the skill panel shows that of Resistance
  float iryokuzoukati = 0;  // what each level adds to the effect
  float syouhitp = 0;       // TP that a cast costs for each level; the ordinary attack gains it instead
  int cap = 0;              // highest level
  std::string_view name;    // as shown; the skill panel follows it with "Lv." and the level
  std::string_view art;     // its entry in the art catalogue
};

namespace SKILL_C {

inline std::array<SKILL_DETAIL, skill::kAttackCount> DETAIL_ATK_LIST;  // by skill::AttackRow
inline std::array<SKILL_DETAIL, skill::kHealCount> DETAIL_HL_LIST;     // by skill::HealRow
inline std::array<SKILL_DETAIL, skill::kPassiveCount> DETAIL_PS_LIST;  // by skill::PassiveRow

// Fills the three lists.
void SETSKILLDETAIL();

inline const bool kSkillTableKept = keep_initial_values(DETAIL_ATK_LIST, DETAIL_HL_LIST, DETAIL_PS_LIST);

}  // namespace SKILL_C

namespace GSD {
inline constexpr char ASPD_D_LABEL[] = "Automatically deal\n　　damage in {0}s.";  // what the ordinary attack does
}  // namespace GSD
