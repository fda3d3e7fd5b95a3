/*
 * Computes the healing skill's HP, one tick of regeneration and the field after a death, and
 * returns each result without applying it.
 */
#include "battle/recovery_rules.h"

#include <algorithm>
#include <cmath>

#include "character/skill_table.h"
#include "character/stat_rules.h"
#include "engine/base/saturate.h"

namespace {

constexpr float kBaseHeal = 20;
constexpr int kFieldsLostByDeath = 10;

}  // namespace

// With a step of 0.5, 100 INT, level 4 and Rand 1, the base is 200 + 24 = 224. A heal effect of 50
// percent makes it 336.
int64_t GSD::HEAL_GET(float Rand) {
  const auto level = static_cast<float>(PLAYER_SLV_C::S_HL_ARRAY[skill::kHeal]);
  const auto intelligence = static_cast<float>(RETURN_STATUS(Stat::kInt));
  const float step = SKILL_C::DETAIL_HL_LIST[skill::kHeal].iryokuzoukati;
  const float base = std::floor((std::floor(step * intelligence * level) + (level + kBaseHeal)) * Rand);
  return floor_long((static_cast<float>(NOW_STATUS_GET(Stat::kHealEffect)) / 100 + 1) * base);
}

// A drain that leaves no more than its own amount goes straight to 1: at -30, 100 points become
// 70, but 60 become 1.
int64_t after_regeneration(int64_t points, int amount) {
  const int64_t left = saturating_add(points, amount);
  return amount < 0 && left <= -int64_t{amount} ? 1 : left;
}

// Field 25 becomes 15, and field 8 becomes 1.
int field_after_death(int field) { return std::max(saturating_add(field, -kFieldsLostByDeath), 1); }
