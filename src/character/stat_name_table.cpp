// The stats by name. Code that knows which stat it wants uses the enum, which needs no search.
#include <algorithm>
#include <iterator>

#include "character/stat_rules.h"

namespace {

struct StatName {
  std::string_view name;
  Stat stat;
};

// clang-format off
constexpr StatName kStatNames[] = {
    {"STR",                Stat::kStr},
    {"INT",                Stat::kInt},
    {"VIT",                Stat::kVit},
    {"DEX",                Stat::kDex},
    {"LUK",                Stat::kLuk},
    {"STR_RATIO",          Stat::kStrRatio},
    {"INT_RATIO",          Stat::kIntRatio},
    {"VIT_RATIO",          Stat::kVitRatio},
    {"DEX_RATIO",          Stat::kDexRatio},
    {"LUK_RATIO",          Stat::kLukRatio},
    {"HP",                 Stat::kHp},
    {"TP",                 Stat::kTp},
    {"ATK",                Stat::kAttack},
    {"DEF",                Stat::kDefense},
    {"HIT",                Stat::kHit},
    {"AVOID",              Stat::kAvoid},
    {"CRITICAL",           Stat::kCritical},
    {"STAN",               Stat::kStun},
    {"DMG",                Stat::kDamage},
    {"DMGCUT",             Stat::kDamageCut},
    {"ATKCOUNT",           Stat::kAttackCount},
    {"CRDMG",              Stat::kCriticalDamage},
    {"SKILLBST",           Stat::kSkillBoost},
    {"TP_ADD",             Stat::kTpGain},
    {"HP_DRAIN",           Stat::kHpDrain},
    {"TP_DRAIN",           Stat::kTpDrain},
    {"MOBHP_SUB",          Stat::kMonsterHpCut},
    {"PARRY",              Stat::kParry},
    {"COUNTER",            Stat::kCounter},
    {"COUNTER_POWERSLASH", Stat::kCounterFullImpact},
    {"POISON_RES",         Stat::kPoisonResist},
    {"STAN_RES",           Stat::kStunResist},
    {"SLOW_RES",           Stat::kSlowResist},
    {"REV_RES",            Stat::kCurseResist},
    {"ALL_RES",            Stat::kAllResist},
    {"HPAUTO",             Stat::kHpRegen},
    {"TPAUTO",             Stat::kTpRegen},
    {"POTION",             Stat::kPotion},
    {"HEAL_ADD",           Stat::kHealEffect},
    {"AUTO_HEAL",          Stat::kAutoHeal},
    {"AUTO_PROTECT",       Stat::kAutoProtect},
    {"AUTO_HASTE",         Stat::kAutoHaste},
    {"EXP",                Stat::kExp},
    {"GOLD",               Stat::kGold},
    {"MAT_P",              Stat::kMaterialDrop},
    {"CHEST_DROP",         Stat::kChestDrop},
    {"GET_ORVANE",         Stat::kGemDrop},
    {"RAREDROP",           Stat::kRareDrop},
    {"LEGEDROP",           Stat::kLegendDrop},
    {"MATHUNTER",          Stat::kMatterHunter},
    {"SENRI",              Stat::kClairvoyance},
    {"ORVANEX",            Stat::kNegativeOrvane},
    {"ASPD",               Stat::kAttackSpeed},
};
// clang-format on

int ask_by_name(std::string_view name, int (*ask)(Stat)) {
  const auto* row = std::ranges::find(kStatNames, name, &StatName::name);
  return row == std::end(kStatNames) ? 0 : ask(row->stat);
}

}  // namespace

int GSD::NOW_STATUS_GET(std::string_view sName) { return ask_by_name(sName, NOW_STATUS_GET); }

int GSD::RETURN_STATUS(std::string_view sName) { return ask_by_name(sName, RETURN_STATUS); }
