/*
 * Derives the base values from the retirement count alone, in whole numbers that round down.
 */
#include "character/base_stats.h"

#include <algorithm>

#include "core/player_hero.h"

namespace {
constexpr int kCountedRetirements = 5000;
constexpr int kHighestExpRate = 200;
}  // namespace

void GSD::BASE_STATUS_SET() {
  const int retirements = std::clamp(PLAYER_C::PL_RC, 0, kCountedRetirements);
  BASE_HP = 4 * retirements + 400;
  BASE_TP = 4 * retirements + 20;
  BASE_ATK = BASE_DEF = BASE_HIT = BASE_AVOID = retirements + 10;
  BASE_CRITICAL = BASE_STAN = retirements / 2 + 10;
  BASE_ADD_DMG = BASE_ADD_DEF = retirements / 3;
  BASE_ADD_ATKCOUNT = 0;
  BASE_ADD_CRITICALDMG = BASE_ADD_POTION = retirements;
  BASE_ADD_HPAUTO = BASE_ADD_TPAUTO = retirements / 2;
  // Reaches its limit at 300 retirements, as 300 / 3 + 100 = 200, while maximum HP grows on to
  // 20400 at 5000.
  BASE_EXP = std::min(retirements / 3 + 100, kHighestExpRate);
}
