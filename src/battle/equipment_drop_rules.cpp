/*
 * Rolls one piece of equipment for a kill, and works out what a piece yields when it is sold at
 * once instead of kept. CHESTDROP runs the stages in turn: whether there is a drop, which row, its
 * plus value, its rank and then its effects, any early failure ending with no piece. Stage number
 * steers almost all of it, through scaled_to_stage for the values and DR_RLP_ADD for the ranks.
 * The results depend on the order of the random draws, so moving a roll changes what a given
 * sequence of numbers produces.
 */
#include "battle/equipment_drop_rules.h"

#include <algorithm>
#include <array>

#include "battle/reward_rules.h"
#include "equipment/effect_rules.h"
#include "equipment/effect_table.h"

namespace {

using namespace GSD;

constexpr int kFirstRareStage = 3;
constexpr int kFirstLegendStage = 8;

// The stages at and below which a value loses another tenth.
constexpr std::array kPlusBounds = {28, 25, 21, 17, 13, 9, 7, 5, 3};
// One bound fewer than for plus values: on stage 3 and below an effect keeps about a fifth of its
// raw value, a plus value about a tenth.
constexpr std::array kEffectBounds = {25, 21, 17, 13, 9, 7, 5, 3};

constexpr std::array kUnscaledEffects = {effect::kConsecutiveAttacks, effect::kHpAbsorb,       effect::kTpAbsorb,
                                         effect::kSkillBoost,         effect::kClairvoyance,   effect::kMatterHunter,
                                         effect::kRareDropRate,       effect::kLegendDropRate, effect::kNegativeOrvane,
                                         effect::kAttackSpeed};

// The member pointers let one loop fill the three option and value pairs of a chest.
struct EffectSlot {
  int first_stage;
  int chance;
  int CHESTBUFF_C::*option;
  int CHESTBUFF_C::*value;
};

constexpr EffectSlot kEffectSlots[] = {
    {1, DR_OP1, &CHESTBUFF_C::ITEM_OP1, &CHESTBUFF_C::ITEM_OP1_V},
    {4, DR_OP2, &CHESTBUFF_C::ITEM_OP2, &CHESTBUFF_C::ITEM_OP2_V},
    {11, DR_OP3, &CHESTBUFF_C::ITEM_OP3, &CHESTBUFF_C::ITEM_OP3_V},
};

// The tenths come off one by one in single precision, which leaves each factor just short: half of 10 is 4.
int scaled_to_stage(int value, int stage, std::span<const int> bounds) {
  float factor = 1.0f;
  for (const int bound : bounds) {
    if (stage <= bound) factor -= 0.1f;
  }
  return floor_int(factor * static_cast<float>(value));
}

bool passes_chest_chance(const Kill& kill, Random& random) {
  constexpr int kChanceLimit = 31;
  // The cap covers only the base and the hero's stat; the sword and the buff come on top. A stat
  // of 50 is held at 31, and with both extras the chance is 66. The saturating sum keeps a huge
  // stat from wrapping round.
  const int chance = std::min(saturating_add(CHEST_MAG, kill.chest_drop), kChanceLimit) + (kill.void_sword ? 5 : 0) +
                     (kill.chest_buff ? 30 : 0);
  // The narrower roll makes hidden stages a little more generous.
  return random.between(0, kill.hidden_stage() ? 96 : 100) <= chance + 1 && kill.area != area::kMaterialIsland;
}

int roll_raw_plus(const Kill& kill, Random& random) {
  // These two areas go past DR_PLUS_MAX: from 15 to below 45 here, and from 30 to below 60 in the
  // next.
  if (kill.area == area::kVoid) return random.below(DR_PLUS_MAX, 3 * DR_PLUS_MAX);
  if (kill.area == area::kDimensionInBetween) return random.below(2 * DR_PLUS_MAX, 4 * DR_PLUS_MAX);
  return random.below(0, DR_PLUS_MAX);
}

// Each point of the stat adds a tenth of the chance.
int raised_chance(int chance, int stat) {
  return floor_int((1.0f + 0.1f * static_cast<float>(stat)) * static_cast<float>(chance));
}

int roll_rank(const Kill& kill, Random& random) {
  const auto passes = [&](int chance) { return random.below(0, 100) <= chance; };
  // The special number in force on the normal and hidden stages must not count as an area's.
  const int bonus = DR_RLP_ADD(kill.stage, kill.area == area::kRetirement ? area::kNone : kill.area);
  // A boss is sure of passing the Rare roll, as the roll stays below 100, but still has to reach
  // the stage limits below.
  const int rare = kill.boss ? 100 : raised_chance(DR_R + bonus, kill.rare_drop);
  const int legend = kill.boss ? 30 : raised_chance(DR_L + bonus, kill.legend_drop);

  // Each rank is rolled only after the one beneath it has passed. On stage 12 without stats the
  // bonus is 12, so the chances are 16 for Rare, then 21 for Legend, then 17 for Epic.
  if (kill.stage < kFirstRareStage || !passes(rare)) return EQRANK::kCommon;
  if (kill.stage < kFirstLegendStage || !passes(legend)) return EQRANK::kRare;
  return passes(DR_E + bonus) ? EQRANK::kEpic : EQRANK::kLegend;
}

void roll_effects(const Kill& kill, Random& random, CHESTBUFF_C& chest) {
  int number = 0;
  for (const EffectSlot& slot : kEffectSlots) {
    // The first slot that fails ends the loop, so a piece has no second effect without a first.
    // Luck counts less for each further slot, since LUCKCALC divides by its number.
    if (kill.stage < slot.first_stage || random.between(0, 100) > slot.chance + LUCKCALC(++number, kill)) return;
    const int option = ContinueObject::OPNO_RANDGET_DROP(kill.stage, random);
    const int raw_value = random.between(1, OP_LIMIT_LIST_GL.at(option).DROP_V_MAX);
    chest.*slot.option = option;
    chest.*slot.value = DR_OP_CALC(option, raw_value, random.between(0, 2), kill.stage);
  }
}

}  // namespace

int GSD::DR_RLP_ADD(int stage, int stagesp) {
  if (stagesp <= area::kNone) return std::min(stage, 12);
  return stagesp <= area::kChainedMaze ? 15 : 20;
}

int GSD::DR_P_CALC(int pval, int stage) { return scaled_to_stage(pval, stage, kPlusBounds); }

int GSD::DR_OP_CALC(int opno, int hosei, int randi, int stage) {
  // Unscaled effects leave here without `randi` as well.
  if (std::ranges::find(kUnscaledEffects, opno) != kUnscaledEffects.end()) return hosei;
  // The floor of 1 matters on early stages: a raw 4 on stage 3 scales to 0, and with a `randi` of
  // 0 the effect would be worth nothing.
  return std::max(1, scaled_to_stage(hosei, stage, kEffectBounds) + randi);
}

int GSD::LUCKCALC(int no, const Kill& kill) {
  // Luck stops counting at 5250, which gives 75 points. At 2100 the slots get 30, 15 and 10; the
  // 20 points are not divided.
  return std::min(kill.luck / 70, 75) / no + (kill.negative_orvane ? 20 : 0);
}

std::optional<CHESTBUFF_C> CHESTDROP(const Kill& kill, std::span<const ITEM_C> rows, Random& random) {
  constexpr int kSureWeight = 200;
  // A boss skips the chance roll but not the check for rows, which must come before the pick.
  if ((!kill.boss && !passes_chest_chance(kill, random)) || rows.empty()) return std::nullopt;
  const ITEM_C& row = random.pick(rows);
  // Rows are picked evenly and then thinned by weight: a weight of 50 survives about one time in
  // four. A rejected row is not replaced by another, so the whole drop is lost.
  if (random.between(1, kSureWeight) > row.ITEM_DR_KEISU && !kill.boss) return std::nullopt;

  CHESTBUFF_C chest;
  chest.ITEM_ID = row.ITEM_ID;
  chest.ITEM_ELEM = inv_kind::kEquipment;
  chest.ITEM_PVALUE = DR_P_CALC(roll_raw_plus(kill, random), kill.stage);
  chest.ITEM_RARE = roll_rank(kill, random);
  roll_effects(kill, random, chest);
  return chest;
}

SaleYield auto_sale_yield(const ITEM_C& row, int plus_value, bool regals_might) {
  constexpr int kPlusLevelsPerGem = 4;
  SaleYield yield{.gold = row.ITEM_SELL / 2, .material_kind = SLOT_MAT(row.ITEM_EQ_ELEM)};
  yield.materials = std::max(saturate<int>(yield.gold / SOZAI_W) / 2, 1);
  // Gems come from the materials before the bonus below raises them, plus one for every four plus
  // levels: a plus value of 9 adds 2.
  yield.gems = yield.materials / SOZAI_W2 + plus_value / kPlusLevelsPerGem;
  if (regals_might) {
    yield.gold = FDC(1.5 * static_cast<double>(yield.gold));
    // Rounding down means a single material stays 1 in spite of the bonus.
    yield.materials = floor_int(1.5f * static_cast<float>(yield.materials));
    yield.gems = floor_int(1.5f * static_cast<float>(yield.gems));
  }
  return yield;
}
