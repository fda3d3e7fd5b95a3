#include <fmt/format.h>

#include "battle/reward_rules.h"
#include "character/ability_labels.h"
#include "character/base_stats.h"
#include "character/bonus_sums.h"
#include "character/stat_rules.h"
#include "core/player_hero.h"
#include "core/player_identity.h"
#include "engine/base/number_format.h"
#include "engine/base/saturate.h"

using namespace GSD;
using namespace PLAYER_C;
using fmt::format;
using std::to_string;

namespace {

constexpr int kBoostPercent = 100;

std::string plus(int64_t value) { return format("+{}", value); }
std::string with_sign(int64_t value) { return format("{:+}", value); }
std::string percent(int64_t value) { return format("{}％", value); }
const char* limit_color(bool reached) { return reached ? kAtLimitColor : kBelowLimitColor; }

int64_t raised_by(int64_t percent, int64_t value) {
  return floor_long((1 + static_cast<float>(percent) / 100) * static_cast<float>(value));
}

// What the percentage adds to the hero's own share, and the flat bonus with the percentage on top.
int64_t maximum_bonus(int64_t own, int flat, int percent) {
  return floor_long(static_cast<float>(percent) / 100 * static_cast<float>(own)) + raised_by(percent, flat);
}

void add_base_stats(PanelLabels& labels) {
  for (const BASE_S_C& allocation : BSLIST_GL) {
    const auto id = static_cast<base_stat::Id>(allocation.SID);
    labels.push_back({format("{}V", base_stat::kNames[id]), to_string(allocation.VALUE)});
    labels.push_back({format("{}V_ADD", base_stat::kNames[id]), plus(base_stat_bonus(id))});
  }
}

PanelLabels own_shares() {
  const auto own = [](int64_t base, Stat stat) { return to_string(base + RETURN_STATUS(stat)); };
  return {
      {"HPV", to_string(own_maximum(Stat::kHp))},
      {"TPV", to_string(own_maximum(Stat::kTp))},
      {"ATKV", own(BASE_ATK, Stat::kAttack)},
      {"DEFV", own(BASE_DEF, Stat::kDefense)},
      {"HITV", own(BASE_HIT, Stat::kHit)},
      {"AVOIDV", own(BASE_AVOID, Stat::kAvoid)},
      {"CRV", own(BASE_CRITICAL, Stat::kCritical)},
      {"STANV", to_string(BASE_STAN)},
      {"ADDDMGV", format("{}%", BASE_ADD_DMG)},
      {"ADDDEFV", format("{}%", BASE_ADD_DEF)},
      {"CRITICALDMGV", format("{}%", BASE_ADD_CRITICALDMG)},
      {"POTIONV", format("{}%", BASE_ADD_POTION)},
      {"ATKCOUNTV", to_string(BASE_ADD_ATKCOUNT)},
  };
}

PanelLabels bonuses() {
  NOW_STATUS_GET(Stat::kCritical);  // brings the juice's share up to date
  const BonusSums& bonus = ADD_EQ_C;
  const auto both = [](int64_t first, int64_t second) { return first + second; };
  return {
      {"HPV_ADD", plus(maximum_bonus(own_maximum(Stat::kHp), bonus.ADD_HP, bonus.ADD_HP_P))},
      {"TPV_ADD", plus(maximum_bonus(own_maximum(Stat::kTp), bonus.ADD_TP, bonus.ADD_TP_P))},
      {"ATKV_ADD", with_sign(both(bonus.ADD_EQBASE_ATK, bonus.ADD_ATK))},
      {"DEFV_ADD",
       with_sign(raised_by(both(bonus.ADD_DEF_P, BASE_ADD_DEF), both(bonus.ADD_EQBASE_DEF, bonus.ADD_DEF)))},
      {"HITV_ADD", with_sign(both(bonus.ADD_EQBASE_HIT, bonus.ADD_HIT))},
      {"AVOIDV_ADD", with_sign(both(bonus.ADD_EQBASE_AVOID, bonus.ADD_AVOID))},
      {"CRV_ADD", plus(both(bonus.ADD_CRITICAL, TEMP_ADD_S_C.ADD_CRITICAL))},
      {"STANV_ADD", plus(bonus.ADD_STAN)},
      {"ADDDMGV_ADD", with_sign(both(bonus.ADD_EQBASE_DMG, bonus.ADD_DAMAGE)) + "%"},
      {"ADDDEFV_ADD", plus(bonus.ADD_DEF_P) + "%"},
      {"CRITICALDMGV_ADD", plus(bonus.ADD_CRITICALDMG) + "%"},
      {"POTIONV_ADD", plus(bonus.ADD_POTIONV) + "%"},
      {"ATKCOUNTV_ADD", plus(bonus.ADD_ATKCOUNT)},
  };
}

// The stats that are shown as one figure.
PanelLabels totals() {
  const std::string interval = fixed(ASPD_GET(), 2);
  const int64_t boost = PL_EXPUP_S > 0 ? kBoostPercent : 0;
  const int materials = NOW_STATUS_GET(Stat::kMaterialDrop);
  const int chests = NOW_STATUS_GET(Stat::kChestDrop);
  const int parry = NOW_STATUS_GET(Stat::kParry);
  return {
      {"ASPDV", interval + " s", limit_color(interval == fixed(kShortestAttackInterval, 2))},
      {"HPAUTOV", to_string(NOW_STATUS_GET(Stat::kHpRegen))},
      {"TPAUTOV", to_string(NOW_STATUS_GET(Stat::kTpRegen))},
      {"HPAUTOTV", fixed(HTT_GET(kHpRegeneration), 1) + " s"},
      {"TPAUTOTV", fixed(HTT_GET(kTpRegeneration), 1) + " s"},
      {"EXPGETSV", percent(boost + BASE_EXP + NOW_STATUS_GET(Stat::kExp))},
      {"GOLDGETSV", percent(int64_t{100} + NOW_STATUS_GET(Stat::kGold))},
      {"POISONRESSV", percent(NOW_STATUS_GET(Stat::kPoisonResist))},
      {"STANRESSV", percent(NOW_STATUS_GET(Stat::kStunResist))},
      {"SLOWRESSV", percent(NOW_STATUS_GET(Stat::kSlowResist))},
      {"REVRESSV", percent(NOW_STATUS_GET(Stat::kCurseResist))},
      {"MATERIALSSV", "+" + percent(materials), limit_color(materials >= kMaterialDropLimit)},
      {"TDROPSV", "+" + percent(chests), limit_color(chests >= kChestDropLimit)},
      {"PARRYSV", percent(parry), limit_color(parry >= kParryLimit)},
      {"LUKSV", "+" + percent(LUCKBONUS_VGET())},
  };
}

}  // namespace

PanelLabels status_labels() {
  PanelLabels labels = {
      {"PLAYERNAME", format("{} (Lv.{})", PL_NAME, PL_LV)},
      {"SEDAIKOUTAI", PL_RC > 0 ? format("Retirement: {} times", PL_RC) : ""},
  };
  add_base_stats(labels);
  for (const PanelLabels& part : {own_shares(), bonuses(), totals()}) {
    labels.insert(labels.end(), part.begin(), part.end());
  }
  return labels;
}
