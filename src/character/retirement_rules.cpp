#include "character/retirement_rules.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "battle/battle_state.h"
#include "character/base_stats.h"
#include "character/bonus_rules.h"
#include "character/gift_rules.h"
#include "character/skill_levels.h"
#include "core/income.h"
#include "core/player_hero.h"
#include "core/player_progress.h"
#include "core/player_records.h"
#include "core/player_wallet.h"
#include "core/save_families.h"
#include "engine/base/saturate.h"
#include "items/inventory.h"
#include "world/stage_state.h"

using namespace PLAYER_C;

namespace {

// Every level from `first` on is worth `points`, until the next band begins. Level 66 is number 0.
struct LevelBand {
  int first;
  int points;
};

// clang-format off
constexpr LevelBand kLevelBands[] = {
    {  1,  1},
    { 20,  2},
    { 50,  3},
    { 80,  4},
    {110,  5},
    {125,  7},
    {150,  8},
    {175,  9},
    {200, 10},
    {225, 11},
    {250, 13},
    {300, 16},
    {350, 21},
    {400, 27},
    {450, 34},
    {500, 42},
    {600, 50},
    {700, 58},
    {800, 67},
};
// clang-format on

constexpr float kStagesPerMultiple = 6;
constexpr float kLevelGemLimit = 500'000;
constexpr int kCountedBadges = 500;
constexpr int kCountedWatches = 10;
constexpr float kSharePerBadge = 0.01f;
constexpr float kSharePerWatch = 0.1f;

// The Shrine's first-clear reward can be earned again by every generation.
constexpr int kShrineRewardFlag = 12;

int64_t band_points(int level) {
  const int64_t levels = int64_t{level} - GSD::SEDAILV;
  int64_t total = 0;
  int points_before = 0;
  for (const LevelBand& band : kLevelBands) {
    total += std::max<int64_t>(levels - band.first, 0) * (band.points - points_before);
    points_before = band.points;
  }
  return total;
}

bool first_gift_due() { return PLRESTART == 0 && PL_RC == 0; }

std::vector<std::string_view> chests_due() {
  if (!first_gift_due()) return {item::kIncredibleChestForge};
  return {item::kIncredibleChestForge, item::kMysteriousChestWeapon, item::kMysteriousChestArmor,
          item::kMysteriousChestForge};
}

void pay_and_reward() {
  for (int kind = 0; kind < MAT_KIND::kCount; ++kind) material(kind) -= GSD::SEDAIMAT;
  gain_gems(GSD::OrvaneBuff_GL);
  for (std::string_view chest : chests_due()) GSD::ITEM_INV_ADD(chest, 1);
  GSD::ITEM_INV_ADD(item::kRetirementBadge, 1);
  if (first_gift_due()) PLRESTART = 1;
}

void reset_hero() {
  PL_LV = 1;
  PL_EXP = 0;
  PL_STATUSPOINT = PL_STATUSSEED;
  PL_SKILLPOINT = PL_SKILLSEED;
  PL_AR_STATUSPOINT = PL_AR_SKILLPOINT = 0;
  for (BASE_S_C& allocation : GSD::BSLIST_GL) allocation.VALUE = 1;
  PLAYER_SLV_C::S_ATK_ARRAY = PLAYER_SLV_C::kFirstAttackLevels;
  PLAYER_SLV_C::S_HL_ARRAY = PLAYER_SLV_C::kFirstHealLevels;
  PLAYER_SLV_C::S_PS_ARRAY = PLAYER_SLV_C::kFirstPassiveLevels;
  for (buff::Support cast : {buff::kProtect, buff::kHaste}) {
    GSD::HEAL_TIME[cast] = 0;
    GSD::HEAL_FLG[buff::slot_of(cast)] = false;
  }
}

void reset_progress(STAGE_C& stage) {
  stage.S_CLEAR_FLG = 0;
  stage.FIELD_CNT = 1;
}

void reset_stages() {
  PL_ACC_STAGE = 0;
  GSD::STAGE_REV_FLG = 0;
  std::ranges::for_each(GSD::STAGE_LIST_GL, reset_progress);
  std::ranges::for_each(GSD::STAGE_LIST_R_GL, reset_progress);
  for (STAGE_C& special : GSD::STAGE_SP_LIST_GL) {
    if (special.S_NO != area::kInfiniteMaze) reset_progress(special);
  }
  GSD::ROKUTEN_LIST[kShrineRewardFlag] = 0;
  // The stage window's way to retirement chooses the retirement area, and closing the window by retiring would leave
  // it chosen: the town would then refuse what it only offers in town, such as moving the save.
  if (GSD::MAPFLG == 1) {
    GSD::STAGE_NO_GL = kTownStage;
    GSD::STAGE_SP_NO_GL = area::kNone;
  }
}

void save_generation() {
  PLAYER_SLV_C::SLV_SAVE();
  GSD::STAGE_SAVE();
  PL_SAVE();
  PL_DATA::PLAYER_BS_SAVE();
  STAGEADDSAVE();
  ROKUTEN_SAVE();
  ACC_SAVE();
}

}  // namespace

int retirement_reward(int level, int stages, int badges, int watches) {
  const float level_gems = static_cast<float>(stages) / kStagesPerMultiple * static_cast<float>(band_points(level));
  const int gems = floor_int(std::min(level_gems, kLevelGemLimit)) + GSD::GenBaseOrvane;
  const float factor = 1 + kSharePerWatch * static_cast<float>(std::min(watches, kCountedWatches)) +
                       kSharePerBadge * static_cast<float>(std::min(badges, kCountedBadges));
  return floor_int(factor * static_cast<float>(gems));
}

int preview_retirement_reward() {
  GSD::OrvaneBuff_GL = retirement_reward(PL_LV, PL_ACC_STAGE, GSD::OTHERITEM_COUNT_CHECK(item::kOrvaneBadge),
                                         GSD::OTHERITEM_COUNT_CHECK(item::kReapersWatch));
  return GSD::OrvaneBuff_GL;
}

RetirementRefusal check_retirement() {
  if (PL_LV < GSD::SEDAILV) return RetirementRefusal::kLevelTooLow;
  if (!GSD::MATERIAL_C_CHECK(GSD::SEDAIMAT)) return RetirementRefusal::kTooFewMaterials;
  if (!supplies_fit(chests_due())) return RetirementRefusal::kSuppliesFull;
  if (!has_room_for(item::kRetirementBadge)) return RetirementRefusal::kOthersFull;
  return RetirementRefusal::kNone;
}

Retirement retire() {
  if (const RetirementRefusal refusal = check_retirement(); refusal != RetirementRefusal::kNone) return {refusal};
  const Retirement done{.first_gift = first_gift_due()};

  const SaveBatch batch;
  pay_and_reward();
  add_to(PL_RC, 1);
  add_to(GSD::SEDAI, 1);
  reset_hero();
  reset_stages();
  GSD::BASE_STATUS_SET();
  // The new Retirement Badge counts at once, as every change of what gives stats does.
  GSD::GET_EQOP_STATUS();
  save_generation();
  return done;
}
