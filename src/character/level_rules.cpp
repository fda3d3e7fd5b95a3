#include "character/level_rules.h"

#include <algorithm>
#include <array>

#include "character/retirement_rules.h"
#include "character/stat_rules.h"
#include "core/player_hero.h"
#include "core/player_progress.h"
#include "core/save_families.h"
#include "engine/base/saturate.h"
#include "items/inventory.h"

using namespace PLAYER_C;

namespace {

constexpr int kTableSize = 10'005;
constexpr int kEndMarkEntry = 10'001;
constexpr int kFirstStep = 85;
constexpr int kLastGrowingEntry = 4999;

// The first levels are tuned by hand, in place of the curve.
constexpr std::array kFirstCosts = {100, 80, 110, 130, 170, 240, 330, 380, 410, 450, 520, 600, 750, 900, 1100, 1300};

// After each entry from `first` to `last` that is a multiple of `every`, the curve's step grows by `per_mille`.
struct Growth {
  int first, last, every, per_mille;
};

// clang-format off
constexpr Growth kGrowths[] = {
    {   0, 799,               5,  15},
    {   0, 249,               5, 150},
    { 551, kLastGrowingEntry, 1,   1},
    { 801, kLastGrowingEntry, 1,   1},
    {1551, kLastGrowingEntry, 1,   1},
    {2251, kLastGrowingEntry, 1,   2},
    {4001, kLastGrowingEntry, 1,   2},
};
// clang-format on

// A level that is a multiple of `every` grants these points. The grants add up.
struct Grant {
  int every;
  LevelPoints points;
};
constexpr Grant kGrants[] = {{1, {2, 1}}, {5, {3, 1}}, {10, {4, 2}}, {30, {5, 3}}};

constexpr int kMostLevelsAtOnce = 200;
constexpr int kRewardMaterials = 300;
constexpr int kRewardGiven = 2;
constexpr int kLevelUpTipFlag = 14;

bool level_affordable() { return PL_EXP >= next_level_cost(); }

bool level_due() { return PL_LV < GSD::LVLIMIT && level_affordable(); }

void gain_level() {
  PL_EXP -= next_level_cost();
  ++PL_LV;
  const LevelPoints points = points_for_level(PL_LV);
  add_to(PL_SKILLPOINT, points.skill);
  add_to(PL_STATUSPOINT, points.status);
  // The gauges cut both back to their maxima.
  add_to(PL_NOW_HP, GSD::NOW_STATUS_GET(Stat::kHp));
  add_to(PL_NOW_TP, GSD::NOW_STATUS_GET(Stat::kTp));
}

// Enough for the first three retirements, the first time one is within reach.
bool claim_material_reward() {
  if (PL_LV != GSD::SEDAILV || L100FLG != 0) return false;
  L100FLG = kRewardGiven;
  PL_SML_SAVE();
  GSD::MATERIAL_ADD(kRewardMaterials);
  return true;
}

bool claim_tip() {
  if (GSD::FLG_LIST[kLevelUpTipFlag] != 0) return false;
  GSD::FLG_LIST[kLevelUpTipFlag] = 1;
  FLG_SAVE();
  return true;
}

}  // namespace

void ContinueObject::EXP_GET() {
  const Decimal tenth = Decimal(1) / 10;
  const Decimal thousandth = Decimal(1) / 1000;
  GSD::EXP_TABLE.resize(kTableSize);
  Decimal step = kFirstStep;
  for (int entry = 0; entry < kTableSize; ++entry) {
    GSD::EXP_TABLE[entry] = (step * (entry + tenth)).floor();
    for (const Growth& growth : kGrowths) {
      if (entry >= growth.first && entry <= growth.last && entry % growth.every == 0) {
        step *= (1000 + growth.per_mille) * thousandth;
      }
    }
  }
  GSD::EXP_TABLE[kEndMarkEntry] = -1;
  std::ranges::copy(kFirstCosts, GSD::EXP_TABLE.begin());
}

Decimal next_level_cost() { return GSD::EXP_TABLE.at(PL_LV + 1); }

LevelPoints points_for_level(int level) {
  LevelPoints total;
  for (const Grant& grant : kGrants) {
    if (level % grant.every != 0) continue;
    total.skill += grant.points.skill;
    total.status += grant.points.status;
  }
  return total;
}

LevelUps gain_due_levels(const std::function<void()>& each_level) {
  LevelUps gained;
  if (!level_due()) return gained;

  const SaveBatch batch;
  for (; gained.levels < kMostLevelsAtOnce && level_due(); ++gained.levels) {
    gain_level();
    if (each_level) each_level();
    gained.material_reward |= claim_material_reward();
  }
  gained.finished = !level_affordable();
  if (gained.finished) {
    PL_SAVE();
    gained.first_ever = claim_tip();
  }
  return gained;
}
