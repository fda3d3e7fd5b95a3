#include "character/stat_rules.h"

#include <algorithm>
#include <cstdint>

#include "battle/battle_state.h"
#include "character/bonus_sums.h"
#include "character/skill_table.h"
#include "core/player_hero.h"
#include "core/run_state.h"
#include "engine/base/saturate.h"
#include "items/inventory.h"
#include "world/stage_state.h"

namespace {

constexpr int kLevelsPerRatioStep = 5;

constexpr int kBaseHpRegen = 10;
constexpr int kJuiceCritical = 1500;
constexpr int kVoidSwordChestDrop = 5;
constexpr int64_t kPercentPerBadge = 3;
constexpr int64_t kExpPerAngelsWatch = 50;
constexpr float kVitToDoubleDefense = 500;
constexpr int kIntPerResistance = 6;
constexpr int kIntPerCurseResistance = 12;

constexpr float kSlowSeconds = 0.7f;
constexpr float kJuiceSeconds = 0.2f;

// The two sums that raise each base stat.
struct BaseStatSums {
  int TemporaryBonusSums::*flat;
  int BonusSums::*ratio;
};
constexpr std::array<BaseStatSums, base_stat::kCount> kBaseStatSums = {{
    {&BonusSums::ADD_STR, &BonusSums::ADD_STR_RATIO},
    {&BonusSums::ADD_INT, &BonusSums::ADD_INT_RATIO},
    {&BonusSums::ADD_VIT, &BonusSums::ADD_VIT_RATIO},
    {&BonusSums::ADD_DEX, &BonusSums::ADD_DEX_RATIO},
    {&BonusSums::ADD_LUK, &BonusSums::ADD_LUK_RATIO},
}};

// Stats are worked out in 64 bits, which no sum of a few ints can overflow, and narrowed once at the end.
template <class... Terms>
int64_t sum(Terms... terms) {
  return (int64_t{0} + ... + terms);
}

int64_t with_temporary(int TemporaryBonusSums::*bonus) { return sum(ADD_EQ_C.*bonus, TEMP_ADD_S_C.*bonus); }

float percent_factor(int64_t percent) { return 1 + static_cast<float>(percent) / 100; }

int raised_by(int percent, int64_t value) { return floor_int(percent_factor(percent) * static_cast<float>(value)); }

float tenths(int64_t count) { return static_cast<float>(count) / 10; }

// A base stat without what it gains every five levels.
int64_t flat_value(base_stat::Id id) {
  return sum(GSD::BSLIST_GL[id].VALUE, GSD::BSLIST_GL[id].ADDETCVALUE, with_temporary(kBaseStatSums[id].flat));
}

int64_t full_value(base_stat::Id id) {
  return saturate<int>(sum(GSD::BSLIST_GL[id].VALUE, GSD::BSLIST_GL[id].ADDETCVALUE, base_stat_bonus(id)));
}

int64_t from_base_stats(Stat stat) {
  switch (stat) {
    case Stat::kStr: return full_value(base_stat::kStr);
    case Stat::kInt: return full_value(base_stat::kInt);
    case Stat::kVit: return full_value(base_stat::kVit);
    case Stat::kDex: return full_value(base_stat::kDex);
    case Stat::kLuk: return full_value(base_stat::kLuk);
    case Stat::kAttack: return 3 * full_value(base_stat::kStr);
    case Stat::kTp: return 5 * full_value(base_stat::kInt);
    case Stat::kDefense: return 2 * full_value(base_stat::kVit);
    case Stat::kHp: return 8 * full_value(base_stat::kVit);
    case Stat::kHit: return 2 * full_value(base_stat::kDex);
    case Stat::kCritical: return full_value(base_stat::kDex);
    case Stat::kAvoid: return 2 * full_value(base_stat::kLuk);
    default: return 0;
  }
}

// The bonus and the hero's own share are rounded apart, as the status panel shows them apart.
int64_t maximum(int64_t own, int bonus, int percent) { return sum(raised_by(percent, bonus), raised_by(percent, own)); }

int64_t damage_cut() { return sum(GSD::BASE_ADD_DEF, ADD_EQ_C.ADD_DEF_P); }

int defense() {
  const int64_t plain = sum(GSD::BASE_DEF, from_base_stats(Stat::kDefense), ADD_EQ_C.ADD_EQBASE_DEF, ADD_EQ_C.ADD_DEF);
  const float vit_factor = 1 + static_cast<float>(full_value(base_stat::kVit)) / kVitToDoubleDefense;
  return floor_int(vit_factor * (percent_factor(damage_cut()) * static_cast<float>(plain)));
}

int64_t critical() {
  TEMP_ADD_S_C.ADD_CRITICAL = GSD::POSION_TIME[buff::kCritical] > 0 ? kJuiceCritical : 0;
  return sum(GSD::BASE_CRITICAL, from_base_stats(Stat::kCritical), with_temporary(&BonusSums::ADD_CRITICAL));
}

// The hardest areas wear the hero's resistances down.
int resistance_divisor(int special_area) {
  switch (special_area) {
    case area::kDemonRealm:
    case area::kVoid:
    case area::kDimensionInBetween: return 2;
    case area::kDemonNest: return 3;
    case area::kShrine: return 4;
    case area::kEndMaze: return 6;
    default: return 1;
  }
}

int64_t resistance(int bonus, int int_per_percent) {
  return sum(ADD_EQ_C.ADD_ALL_RES, bonus, full_value(base_stat::kInt) / int_per_percent) /
         resistance_divisor(GSD::STAGE_SP_NO_GL);
}

int owned(std::string_view item_id) { return GSD::OTHERITEM_COUNT_CHECK(item_id); }

int64_t extra_exp() {
  return sum(ADD_EQ_C.ADD_EXP, kPercentPerBadge * owned(item::kExpBadge),
             kExpPerAngelsWatch * owned(item::kAngelsWatch));
}

int material_drop() {
  return owned(item::kDemonsWatch) > 0 ? kMaterialDropLimit : std::min(ADD_EQ_C.ADD_MAT_P, kMaterialDropLimit);
}

int chest_drop() {
  return std::min(ADD_EQ_C.ADD_CHEST_DROP, kChestDropLimit) + (owned(item::kVoidSword) > 0 ? kVoidSwordChestDrop : 0);
}

int64_t effective(Stat stat) {
  using namespace GSD;
  const BonusSums& bonus = ADD_EQ_C;
  switch (stat) {
    case Stat::kStr:
    case Stat::kVit: return from_base_stats(stat);
    // These three leave out what they gain every five levels; RETURN_STATUS has it.
    case Stat::kInt: return flat_value(base_stat::kInt);
    case Stat::kDex: return flat_value(base_stat::kDex);
    case Stat::kLuk: return flat_value(base_stat::kLuk);
    case Stat::kStrRatio: return bonus.ADD_STR_RATIO;
    case Stat::kIntRatio: return bonus.ADD_INT_RATIO;
    case Stat::kVitRatio: return bonus.ADD_VIT_RATIO;
    case Stat::kDexRatio: return bonus.ADD_DEX_RATIO;
    case Stat::kLukRatio: return bonus.ADD_LUK_RATIO;

    case Stat::kHp: return maximum(own_maximum(stat), bonus.ADD_HP, bonus.ADD_HP_P);
    case Stat::kTp: return maximum(own_maximum(stat), bonus.ADD_TP, bonus.ADD_TP_P);
    case Stat::kAttack: return sum(BASE_ATK, from_base_stats(stat), bonus.ADD_EQBASE_ATK, bonus.ADD_ATK);
    case Stat::kDefense: return defense();
    case Stat::kHit: return sum(BASE_HIT, from_base_stats(stat), bonus.ADD_EQBASE_HIT, bonus.ADD_HIT);
    case Stat::kAvoid: return sum(BASE_AVOID, from_base_stats(stat), bonus.ADD_EQBASE_AVOID, bonus.ADD_AVOID);
    case Stat::kCritical: return critical();
    case Stat::kStun: return sum(BASE_STAN, bonus.ADD_STAN);
    case Stat::kDamage: return sum(BASE_ADD_DMG, bonus.ADD_EQBASE_DMG, bonus.ADD_DAMAGE);
    case Stat::kDamageCut: return damage_cut();
    case Stat::kAttackCount: return sum(BASE_ADD_ATKCOUNT, bonus.ADD_ATKCOUNT);
    case Stat::kCriticalDamage: return sum(BASE_ADD_CRITICALDMG, bonus.ADD_CRITICALDMG);
    case Stat::kSkillBoost: return with_temporary(&BonusSums::ADD_SKILLBST);
    case Stat::kTpGain: return bonus.ADD_TP_BONUS;
    case Stat::kHpDrain: return bonus.ADD_HP_ABS;
    case Stat::kTpDrain: return bonus.ADD_TP_ABS;
    case Stat::kMonsterHpCut: return bonus.ADD_MOBHP_SUB;
    case Stat::kParry: return std::min(bonus.ADD_PARRY, kParryLimit);
    case Stat::kCounter: return bonus.ADD_COUNTER_P;
    case Stat::kCounterFullImpact: return bonus.ADD_COUNTER_POWERSLASH_P;
    case Stat::kAttackSpeed: return 0;

    case Stat::kPoisonResist: return resistance(bonus.ADD_POISON_RES, kIntPerResistance);
    case Stat::kStunResist: return resistance(bonus.ADD_STAN_RES, kIntPerResistance);
    case Stat::kSlowResist: return resistance(bonus.ADD_SLOW_RES, kIntPerResistance);
    case Stat::kCurseResist: return resistance(bonus.ADD_REV_RES, kIntPerCurseResistance);
    case Stat::kAllResist: return bonus.ADD_ALL_RES;

    case Stat::kHpRegen:
      return raised_by(bonus.ADD_HP_AUTO_P, BASE_ADD_HPAUTO + with_temporary(&BonusSums::ADD_HPAUTO) + kBaseHpRegen);
    case Stat::kTpRegen:
      return raised_by(bonus.ADD_TP_AUTO_P, BASE_ADD_TPAUTO + with_temporary(&BonusSums::ADD_TPAUTO));
    case Stat::kPotion: return sum(BASE_ADD_POTION, bonus.ADD_POTIONV);
    case Stat::kHealEffect: return bonus.ADD_HEAL_ADD;
    case Stat::kAutoHeal: return bonus.ADD_AUTO_HEAL;
    case Stat::kAutoProtect: return bonus.ADD_AUTO_PROTECT;
    case Stat::kAutoHaste: return bonus.ADD_AUTO_HASTE;

    case Stat::kExp: return extra_exp();
    case Stat::kGold: return sum(bonus.ADD_GOLD, kPercentPerBadge * owned(item::kGoldBadge));
    case Stat::kMaterialDrop: return material_drop();
    case Stat::kChestDrop: return chest_drop();
    case Stat::kGemDrop: return bonus.ADD_GET_ORVANE;
    case Stat::kRareDrop: return with_temporary(&BonusSums::ADD_RAREDROP);
    case Stat::kLegendDrop: return with_temporary(&BonusSums::ADD_LEGEDROP);
    case Stat::kMatterHunter: return with_temporary(&BonusSums::ADD_MATHUNTER);
    case Stat::kClairvoyance: return with_temporary(&BonusSums::ADD_SENRI);
    case Stat::kNegativeOrvane: return with_temporary(&BonusSums::ADD_ORVANEX);
  }
  return 0;
}

float haste_seconds() {
  const auto level = static_cast<float>(PLAYER_SLV_C::S_HL_ARRAY[skill::kAcceleration]);
  return skill::kHasteBaseSeconds + SKILL_C::DETAIL_HL_LIST[skill::kAcceleration].iryokuzoukati * level;
}

}  // namespace

int64_t base_stat_bonus(base_stat::Id id) {
  const int64_t steps = PLAYER_C::PL_LV / kLevelsPerRatioStep;
  return with_temporary(kBaseStatSums[id].flat) + ADD_EQ_C.*kBaseStatSums[id].ratio * steps;
}

int64_t own_maximum(Stat stat) {
  const bool hp = stat == Stat::kHp;
  const int64_t level = PLAYER_SLV_C::S_PS_ARRAY[hp ? skill::kPhysiqueAureole : skill::kTechniqueAureole];
  const int per_level = hp ? skill::kHpPerPhysiqueLevel : skill::kTpPerTechniqueLevel;
  return sum(hp ? GSD::BASE_HP : GSD::BASE_TP, from_base_stats(stat), per_level * level);
}

int GSD::NOW_STATUS_GET(Stat stat) { return saturate<int>(effective(stat)); }

int GSD::RETURN_STATUS(Stat stat) { return saturate<int>(from_base_stats(stat)); }

float GSD::ASPD_GET() {
  if (!SETUP_FLG) return 1;
  float interval = ADD_EQ_C.BASE_ASPD - tenths(with_temporary(&BonusSums::ADD_ASPD));
  if (SLOW_FLG) interval += kSlowSeconds;
  if (HEAL_FLG[buff::slot_of(buff::kHaste)]) interval -= haste_seconds();
  if (POSION_TIME[buff::kAttackSpeed] > 0) interval -= kJuiceSeconds;

  FLG007 = interval < kShortestAttackInterval;
  if (FLG007) return kShortestAttackInterval;
  EF_FLG_GL = true;
  return interval;
}

float GSD::HTT_GET(int no) {
  const bool hp = no == kHpRegeneration;
  const float base = hp ? PLAYER_C::PL_HP_AUTOT : PLAYER_C::PL_TP_AUTOT;
  const int cut = hp ? ADD_EQ_C.ADD_HP_AUTO_T : ADD_EQ_C.ADD_TP_AUTO_T;
  return std::max(base - tenths(std::max(cut, 0)), AUTOLIMIT);
}
