/*
 * Turns points into stat values and skill levels, and a stored mode into a batch size. A purchase
 * that the points can't fully cover is cut down, not refused, and the result tells the caller how
 * much was bought. What is spent is also added to a running total for its kind of point.
 */
#include "character/point_rules.h"

#include <algorithm>

#include "core/player_hero.h"
#include "core/save_families.h"
#include "engine/base/saturate.h"

using namespace PLAYER_C;

namespace {

struct Batch {
  int steps;
  std::string_view label;
};
// Indexed by Mode, so the rows must keep the order of that enum.
constexpr std::array<Batch, batch_mode::kCount> kBatches = {{{10, "x10"}, {100, "x100"}, {1000, "x1000"}}};

const Batch& batch_of(int mode) { return kBatches[mode >= 0 && mode < batch_mode::kCount ? mode : batch_mode::kTen]; }

}  // namespace

int batch_mode::steps(int mode) { return batch_of(mode).steps; }

std::string_view batch_mode::label(int mode) { return batch_of(mode).label; }

batch_mode::Mode batch_mode::next(int mode) {
  if (mode == kTen) return kHundred;
  return mode == kHundred ? kThousand : kTen;
}

int spend_status_points(base_stat::Id stat, int steps) {
  // 100 steps with 40 points spend 40; a negative balance or step count spends 0.
  const int spent = std::max(std::min(steps, PL_STATUSPOINT), 0);
  add_to(GSD::BSLIST_GL.at(stat).VALUE, spent);
  PL_STATUSPOINT -= spent;
  add_to(PL_AR_STATUSPOINT, spent);

  const SaveBatch batch;
  PL_SAVE();
  PL_DATA::PLAYER_BS_SAVE();
  return spent;
}

const SKILL_DETAIL& skill_detail(skill::Group group, int row) {
  if (group == skill::kAttackGroup) return SKILL_C::DETAIL_ATK_LIST.at(row);
  return group == skill::kHealGroup ? SKILL_C::DETAIL_HL_LIST.at(row) : SKILL_C::DETAIL_PS_LIST.at(row);
}

// Refers to the live level, so writing through it changes the skill but saves nothing.
int& skill_level(skill::Group group, int row) {
  if (group == skill::kAttackGroup) return PLAYER_SLV_C::S_ATK_ARRAY.at(row);
  return group == skill::kHealGroup ? PLAYER_SLV_C::S_HL_ARRAY.at(row) : PLAYER_SLV_C::S_PS_ARRAY.at(row);
}

SkillPurchase spend_skill_points(skill::Group group, int row, int cost, int steps) {
  const int cap = skill_detail(group, row).cap;
  int& level = skill_level(group, row);

  SkillPurchase purchase;
  // At cost 3 with 10 points, a batch of 10 buys three levels and leaves 1 point.
  for (; purchase.levels < steps && PL_SKILLPOINT >= cost && level < cap; ++purchase.levels) {
    ++level;
    PL_SKILLPOINT -= cost;
    add_to(PL_AR_SKILLPOINT, cost);
  }
  if (purchase.levels < steps) {
    // Points are tested first, so kMaxLevel means another level was still affordable.
    purchase.end = PL_SKILLPOINT < cost ? SkillPurchase::End::kNoPoints : SkillPurchase::End::kMaxLevel;
  }
  if (purchase.levels > 0) {
    const SaveBatch batch;
    PLAYER_SLV_C::SLV_SAVE();
    PL_SAVE();
  }
  return purchase;
}
