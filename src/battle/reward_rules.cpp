/*
 * Passes a monster's experience and gold through the reward buff, then luck, then the Wisdom Rime
 * for experience only, and last the factor that every kill gets. current_reward_bonuses reads the
 * hero's state, so kill_reward depends on its arguments alone.
 */
#include "battle/reward_rules.h"

#include <algorithm>

#include "battle/battle_state.h"
#include "character/stat_rules.h"
#include "world/stage_state.h"

namespace {

constexpr int kLuckPerPercent = 250;
constexpr int kLuckPercentLimit = 1000;
constexpr double kRewardBuffFactor = 2.5;
constexpr double kWisdomRimeShare = 0.2;
constexpr double kEveryKillFactor = 1.5;

int64_t times(int64_t value, double factor) { return GSD::FDC(static_cast<double>(value) * factor); }

int64_t plus_share(int64_t value, double share) {
  const auto amount = static_cast<double>(value);
  return GSD::FDC(amount + share * amount);
}

int64_t boosted(int64_t value, const RewardBonuses& bonuses) {
  return GSD::LUCKBONUSGET(bonuses.reward_buff ? times(value, kRewardBuffFactor) : value, bonuses.luck);
}

}  // namespace

// Reaches its limit at 250,000 LUK.
int luck_bonus_percent(int luck) { return std::min(luck / kLuckPerPercent, kLuckPercentLimit); }

int64_t GSD::LUCKBONUSGET(int64_t value, int luck) { return plus_share(value, luck_bonus_percent(luck) * 0.01); }

int64_t GSD::LUCKBONUS_VGET() { return luck_bonus_percent(RETURN_STATUS(Stat::kLuk)); }

int64_t GSD::GOLDR_GET(int64_t value) { return plus_share(value, kWisdomRimeShare); }

RewardBonuses current_reward_bonuses() {
  return {GSD::HEAL_TIME[buff::kReward] >= 1, GSD::RETURN_STATUS(Stat::kLuk), GSD::OUGONKUNSYOU >= 1};
}

// With the buff, 500 LUK and the Wisdom Rime, 100 experience goes to 250, 255, 306 and finally
// 459. 100 gold skips the Rime: 255 times 1.5 is rounded down to 382.
Reward kill_reward(Reward monster, const RewardBonuses& bonuses) {
  int64_t exp = boosted(monster.exp, bonuses);
  if (bonuses.wisdom_rime) exp = GSD::GOLDR_GET(exp);
  return {times(exp, kEveryKillFactor), times(boosted(monster.gold, bonuses), kEveryKillFactor)};
}
