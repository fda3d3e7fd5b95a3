// What a kill pays: the monster's experience and gold, raised by the reward buff, luck and the Wisdom Rime.
// Every factor is rounded down on its own, so their order matters.
#pragma once

#include <cstdint>

#include "engine/base/saturate.h"

namespace GSD {

inline int64_t FDC(double dd) { return floor_long(dd); }

// `value` with the luck bonus: 1 % for every full 250 LUK, at most 1000 %.
int64_t LUCKBONUSGET(int64_t value, int luck);

// The hero's luck bonus in percent.
int64_t LUCKBONUS_VGET();

// `value` with the Wisdom Rime's 20 %.
int64_t GOLDR_GET(int64_t value);

}  // namespace GSD

struct Reward {
  int64_t exp = 0;
  int64_t gold = 0;

  bool operator==(const Reward&) const = default;
};

struct RewardBonuses {
  bool reward_buff = false;
  int luck = 0;
  bool wisdom_rime = false;
};

RewardBonuses current_reward_bonuses();

Reward kill_reward(Reward monster, const RewardBonuses& bonuses);

int luck_bonus_percent(int luck);
