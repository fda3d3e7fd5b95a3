#include <fmt/format.h>

#include <algorithm>

#include "battle/battle_state.h"
#include "battle/damage_rules.h"
#include "battle/recovery_rules.h"
#include "character/ability_labels.h"
#include "character/point_rules.h"
#include "character/stat_rules.h"
#include "engine/base/number_format.h"
#include "engine/base/saturate.h"
#include "engine/base/text.h"

using fmt::format;
using std::to_string;

namespace {

constexpr float kLowestDormantValue = 0.3f;

// One blow, before criticals, Skill Boost and the monster's defence.
std::string attack_value(int row, const SKILL_DETAIL& detail, int level) {
  const auto attack = static_cast<float>(GSD::ENDATK);
  const float blow = attack + std::floor(detail.iryokuzoukati * attack * static_cast<float>(level));
  const int64_t damage = floor_long(strength_factor(GSD::NOW_STATUS_GET(Stat::kStr)) *
                                    (damage_factor(GSD::NOW_STATUS_GET(Stat::kDamage)) * blow));
  return row == skill::kShockingShot ? format("{} x {}", damage, GSD::AssalutCount(level)) : to_string(damage);
}

std::string heal_value(int row, const SKILL_DETAIL& detail, int level) {
  const float growth = static_cast<float>(level) * detail.iryokuzoukati;
  if (row == skill::kHeal) return to_string(GSD::HEAL_GET(1));
  if (row == skill::kResistance) return to_string(floor_long(detail.basev + std::floor(growth)));
  return fixed(growth + skill::kHasteBaseSeconds, 2);
}

std::string passive_value(int row, const SKILL_DETAIL& detail, int level) {
  const float growth = static_cast<float>(level) * detail.iryokuzoukati;
  if (row == skill::kPhysiqueAureole) return to_string(floor_long(growth * skill::kHpPerPhysiqueLevel));
  if (row == skill::kTechniqueAureole) return to_string(floor_long(growth * skill::kTpPerTechniqueLevel));
  return grouped(std::max(1 - growth, kLowestDormantValue), 3);
}

struct GroupRows {
  const char* prefix;
  int count;
  std::string (*value)(int row, const SKILL_DETAIL& detail, int level);
};

// By skill::Group.
constexpr GroupRows kGroups[] = {{"AC", skill::kAttackCount, attack_value},
                                 {"HL", skill::kHealCount, heal_value},
                                 {"PS", skill::kPassiveCount, passive_value}};

void add_row(PanelLabels& labels, skill::Group group, int row) {
  const SKILL_DETAIL& detail = skill_detail(group, row);
  const int level = skill_level(group, row);
  const bool gains_tp = group == skill::kAttackGroup && row == skill::kAttack;
  const int64_t tp = floor_long(detail.syouhitp * static_cast<float>(level)) + (gains_tp ? 1 : 0);
  const std::string name = skill_row_name(group, row);
  labels.push_back({name + "/name", format("{}Lv.{}", detail.name, level)});
  labels.push_back({name + "/needskillvalue", to_string(detail.rank)});
  labels.push_back({name + "/costtpvalue", to_string(tp)});
  labels.push_back({name + "/value", kGroups[group].value(row, detail, level)});
}

}  // namespace

std::string skill_row_name(skill::Group group, int row) {
  return format("{}SKILL{:02}", kGroups[group].prefix, row + 1);
}

PanelLabels skill_labels() {
  PanelLabels labels = {{"ACSKILL01/detail", fill_in(GSD::ASPD_D_LABEL, fixed(GSD::ASPD_GET(), 2))}};
  for (skill::Group group : {skill::kAttackGroup, skill::kHealGroup, skill::kPassiveGroup}) {
    for (int row = 0; row < kGroups[group].count; ++row) add_row(labels, group, row);
  }
  return labels;
}
