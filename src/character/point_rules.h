// Spending Ability Points on the five base stats and Skill Points on the ten skills, one step or a batch at a press.
// What is bought and what it cost are saved together.
#pragma once

#include <string_view>

#include "character/base_stats.h"
#include "character/skill_table.h"

// The size of a batch, as PL_SMAG_C and PL_SKMAG_C hold it. An unknown mode counts as the first.
namespace batch_mode {

enum Mode : int { kTen, kHundred, kThousand, kCount };

int steps(int mode);
std::string_view label(int mode);  // "x10"
Mode next(int mode);

}  // namespace batch_mode

// Puts up to `steps` points into a base stat, and tells how many there were to put in.
int spend_status_points(base_stat::Id stat, int steps);

// A skill's constants and its level, by group and row.
const SKILL_DETAIL& skill_detail(skill::Group group, int row);
int& skill_level(skill::Group group, int row);

struct SkillPurchase {
  enum class End {
    kComplete,  // every step was bought
    kNoPoints,  // only worth a message when no level was bought
    kMaxLevel,
  };

  int levels = 0;  // bought and paid for, however it ended
  End end = End::kComplete;

  bool operator==(const SkillPurchase&) const = default;
};

// Buys up to `steps` levels of a skill at `cost` points each.
SkillPurchase spend_skill_points(skill::Group group, int row, int cost, int steps);
