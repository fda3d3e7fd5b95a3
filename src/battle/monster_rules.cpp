/*
 * Builds a monster in two stages: current_encounter gathers the stage and hero globals into an
 * Encounter, and set_up_monster turns that plus a table row into finished stats, reading no game
 * state itself. Its helpers all write to the same MonsterStats, and each relies on fields that
 * earlier ones filled. The level comes first, then the tenth-field mark, the row's stats, the
 * slate or hidden changes, the random build, the hero's bonuses and finally the label. Healing and
 * the HP bar work on the result later, during the fight.
 */
#include "battle/monster_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "character/base_stats.h"
#include "character/stat_rules.h"
#include "core/player_hero.h"
#include "engine/base/saturate.h"
#include "world/stage_state.h"

namespace {

constexpr int kEliteEvery = 10;  // fields
constexpr double kEliteFactor = 1.3;
constexpr int kHiddenLevelFactor = 10;
constexpr float kShortestHiddenInterval = 0.1f;
constexpr int kMostSlateRetirements = 2500;
constexpr int kMostSlateAvoid = 30'000;
constexpr int kMostHpCut = 80;             // percent
constexpr int kRetirementsPerPayout = 50;  // on Material Island

constexpr Color kEliteTint = {0x78, 0x88, 0xA8, 0xFF};
constexpr Color kSlateTint = {0x78, 0xC7, 0xFF, 0xFF};
constexpr Color kHiddenTint = {0x95, 0x00, 0x00, 0xBB};

// Monsters grow as the hero goes deeper into a stage. The steps pile up.
struct FieldStep {
  int beyond_field;
  float level_factor;
};
// A step counts only strictly beyond its field, so field 20 still has none. Each result is rounded
// down before the next: a level 100 monster on field 60 goes to 110 and then 126, and on field 201
// on through 138 to 151.
constexpr FieldStep kFieldSteps[] = {{20, 1.1f}, {50, 1.15f}, {100, 1.1f}, {200, 1.1f}};

// The product is formed in float, so values above 16,777,216 keep only about seven significant
// digits.
int64_t scaled(int64_t value, float factor) { return floor_long(static_cast<float>(value) * factor); }

double variant_factor(const MonsterStats& monster) { return monster.elite ? kEliteFactor : 1; }

// LvMargin is taken after the hidden factor but before the field steps, so growth with depth
// doesn't enter the damage bonus built on it. A slate's level is used as given, without a roll or
// field steps.
void roll_level(MonsterStats& monster, const Encounter& encounter, Random& random) {
  monster.lv = encounter.slate ? encounter.slate_level : random.below(encounter.lowest_level, encounter.level_bound);
  if (encounter.hidden && !encounter.special_area) monster.lv *= kHiddenLevelFactor;
  monster.LvMargin = std::max(0, monster.lv - encounter.hero_level);
  if (encounter.slate) return;
  for (const FieldStep& step : kFieldSteps) {
    if (encounter.field > step.beyond_field) monster.lv = saturate<int>(scaled(monster.lv, step.level_factor));
  }
}

// Must run before take_stats_from_row, which reads the elite flag through variant_factor, and
// after MOBELEM is set. A boss only grows in size here: it never becomes elite and so gets no
// elite factor.
void mark_tenth_field(MonsterStats& monster) {
  if (monster.MOBELEM == mob::kBoss) {
    monster.scale = 1.4f;
    return;
  }
  monster.elite = true;
  monster.tint = kEliteTint;
  monster.scale = 1.25f;
}

// The elite factor raises HP, DEF, HIT, AVOID, EXP and GOLD, while ATK and the rest come unchanged
// from the row. MOB_BASE_HP stays outside the factor: with base 100, 20 per level and level 10, an
// elite has 100 + 260 = 360 HP.
void take_stats_from_row(MonsterStats& monster, const MOB_C& row) {
  const double factor = variant_factor(monster);
  const auto strengthened = [&](int stat) { return saturate<int>(scaled(stat, static_cast<float>(factor))); };
  monster.MAXHP = row.MOB_BASE_HP + floor_long(factor * static_cast<double>(row.MOB_HP * monster.lv));
  monster.ATK = row.MOB_ATK;
  monster.DEF = strengthened(row.MOB_DEF);
  monster.HIT = strengthened(row.MOB_HIT);
  monster.AVOID = strengthened(row.MOB_AVOID);
  monster.ATKSPD = row.MOB_ATK_SPD;
  monster.DMGCUT = row.MOB_DAMAGE_CUT;
  monster.CRIT = row.MOB_CRITICAL;
  monster.CRITM = row.MOB_CRITICAL_MINUS;
  monster.ATKELEM = row.MOB_ATK_ELEM;
  monster.ATKPER = row.MOB_ATK_PER;
  monster.KOTEI = row.MOB_KOTEI_DMG;
  // Each level above the hero adds a thousandth: a margin of 50 gives 0.05 more.
  monster.DMGADD = row.MOB_DMG_ADD + static_cast<float>(monster.LvMargin) / 1000;
  monster.EXP = floor_long(factor * static_cast<double>(row.MOB_EXPBASE + row.MOB_EXP * monster.lv));
  monster.GOLD = floor_long(factor * static_cast<double>(row.MOB_GOLD));
}

// Works on the values already taken from the row, so an elite's factor is multiplied again here.
// Tint and scale replace the elite look, but the elite flag stays and still shows in the label.
void make_hidden(MonsterStats& monster) {
  monster.MAXHP *= 30;
  monster.CRITM += 1000;
  monster.ATK *= 5;
  monster.DEF *= 8;
  monster.HIT *= 3;
  monster.AVOID *= 3;
  // ATKSPD is in seconds, so less is faster. The floor keeps the interval positive: 2 becomes 1.5,
  // but 0.5 would become 0 and is held at 0.1.
  monster.ATKSPD = std::max(monster.ATKSPD - 0.5f, kShortestHiddenInterval);
  monster.EXP /= 2;
  monster.GOLD *= 2;
  monster.DMGADD += 0.5f;
  monster.tint = kHiddenTint;
  monster.scale = 1.4f;
}

float slate_damage_cut(int level) {
  if (level >= 20'000) return 0.0001f;
  if (level >= 10'000) return 0.001f;
  return level >= 5000 ? 0.01f : 0.2f;
}

// The upper bounds are exclusive: level 300 rolls 30 to 99, level 500 rolls 125 to 249.
int roll_slate_fixed_damage(int level, Random& random) {
  if (level < 500) return random.below(level / 10, level / 3);
  if (level < 2000) return random.below(level / 4, level / 2);
  if (level < 5000) return random.below(level / 4, level);
  return random.below(level / 2, saturating_mul(level, 2));
}

// A slate's monster fights by the slate's level, whatever stage it is borrowed from.
void make_slate(MonsterStats& monster, const Encounter& encounter, Random& random) {
  const int level = encounter.slate_level;
  const int retirements = std::min(encounter.retirements, kMostSlateRetirements);
  // With 1000 retirements the factor is 200 to 999, and from 2500 on it is 500 to 2499. The
  // minimum of 1 keeps the HP from being multiplied by 0 for a hero with hardly any retirements.
  monster.MAXHP = saturating_mul(monster.MAXHP, std::max(random.below(retirements / 5, retirements), 1));
  monster.ATK = random.below(level / 3, level);
  monster.DEF = random.below(level / 3, level);
  monster.HIT = random.below(level / 3, saturating_mul(level, 2));
  monster.AVOID = std::min(random.below(level / 10, level), kMostSlateAvoid);
  monster.KOTEI = roll_slate_fixed_damage(level, random);
  monster.CRITM = 1'000'000;
  monster.DMGCUT = slate_damage_cut(level);
  monster.DMGADD = 1.5f;

  // Dividing before multiplying makes the rate move in tens: 57 gives 10, and EXP and GOLD then
  // grow 20 times. A rate from 30 to 39 gives 6, the same as the minimum, so there is no jump at
  // 30.
  const int64_t rate = encounter.slate_rate < 30 ? 6 : encounter.slate_rate / 10 * 2;
  monster.EXP = saturating_mul(monster.EXP, rate * 2);
  monster.GOLD = saturating_mul(monster.GOLD, rate * 2);
  monster.tint = kSlateTint;
  monster.scale = 1.7f;
}

// A bonus of a single percent counts for nothing.
float bonus_share(int percent) { return percent >= 2 ? static_cast<float>(percent) * 0.01f : 0; }

void apply_hero_bonuses(MonsterStats& monster, const Encounter& encounter) {
  // Sets the current HP for the first time, so every change to MAXHP has to come before. The cut
  // leaves MAXHP alone: with 1000 HP and a cut of 90, held at 80, the monster starts with 200 of
  // 1000 and can heal above that.
  monster.NHP = saturating_mul(monster.MAXHP, 100 - std::min(encounter.monster_hp_cut, kMostHpCut)) / 100;
  monster.mat100 = encounter.demons_watch;

  // The bonuses add up instead of multiplying: the boost, 30 percent extra and a base of 150 give
  // 2 + 0.3 + 0.5 = 2.8. A base of 100 adds nothing.
  float expmag = encounter.exp_boost ? 2 : 1;
  expmag += bonus_share(encounter.extra_exp);
  expmag += static_cast<float>(encounter.base_exp) / 100 - 1;
  monster.EXP = scaled(scaled(monster.EXP, expmag), GSD::EXPCUTH);

  monster.GOLD = scaled(monster.GOLD, 1 + bonus_share(encounter.extra_gold));
  if (encounter.material_island) {
    // Only full fifties count: 120 retirements double the gold, and fewer than 50 leave none.
    monster.GOLD = saturating_mul(monster.GOLD, encounter.retirements / kRetirementsPerPayout);
  }
}

std::string label_of(const MonsterStats& monster, const std::string& name, const Encounter& encounter) {
  if (encounter.slate) return fmt::format("Slate defeat.{} Lv.{}", name, monster.lv);
  const char* plus = encounter.hidden ? "+" : "";
  if (monster.elite) return fmt::format("{}EX{}  Lv.{}", name, plus, monster.lv);
  if (monster.MOBELEM == mob::kBoss) return fmt::format("{}Boss{}  Lv.{}", name, plus, monster.lv);
  return fmt::format("{}{} Lv.{}", name, plus, monster.lv);
}

Color label_color_of(int levels_above_hero) {
  if (levels_above_hero >= 50) return {0x52, 0x00, 0x00, 0xFF};
  if (levels_above_hero >= 30) return {0x9B, 0x00, 0x00, 0xFF};
  if (levels_above_hero >= 10) return {0xFF, 0x68, 0x68, 0xFF};
  if (levels_above_hero >= 1) return {0xFF, 0xB0, 0xB0, 0xFF};
  return {0xFF, 0xFF, 0xFF, 0xFF};
}

}  // namespace

Encounter current_encounter() {
  // Hidden stages and slate battles go by the normal row, its field counter included.
  const STAGE_C& place = in_special_area() ? current_special_row() : current_normal_row();
  // LV_MAX is an exclusive bound for the roll: 5 and 8 give levels 5, 6 or 7.
  return {.lowest_level = place.LV_MIN,
          .level_bound = place.LV_MAX,
          .field = place.FIELD_CNT,
          .special_area = in_special_area(),
          .material_island = GSD::STAGE_SP_NO_GL == area::kMaterialIsland,
          .hidden = GSD::STAGE_REV_FLG != 0 && current_area_kind() == area::kPlain,
          .slate = in_slate_battle(),
          .slate_level = GSD::SLATE_LV_GL,
          .slate_rate = GSD::SLATE_RATE_BUFF,
          .hero_level = PLAYER_C::PL_LV,
          .retirements = PLAYER_C::PL_RC,
          .monster_hp_cut = GSD::NOW_STATUS_GET(Stat::kMonsterHpCut),
          .base_exp = GSD::BASE_EXP,
          .extra_exp = GSD::NOW_STATUS_GET(Stat::kExp),
          .extra_gold = GSD::NOW_STATUS_GET(Stat::kGold),
          .exp_boost = PLAYER_C::PL_EXPUP_S >= 1,
          .demons_watch = GSD::MAT100FLG >= 1};
}

MonsterStats set_up_monster(const MOB_C& row, const Encounter& encounter, Random& random) {
  MonsterStats monster;
  // Set before anything else, because mark_tenth_field and label_of tell a boss by it.
  monster.MOBELEM = row.MOB_ELEM;
  monster.fc = encounter.field;
  roll_level(monster, encounter, random);
  if (encounter.field % kEliteEvery == 0) mark_tenth_field(monster);
  take_stats_from_row(monster, row);
  if (encounter.slate) make_slate(monster, encounter, random);
  if (encounter.hidden) make_hidden(monster);

  // One draw scales all three, so a sturdier monster also pays more.
  const float build = random.real(0.7f, 0.75f);
  for (int64_t* value : {&monster.MAXHP, &monster.EXP, &monster.GOLD}) *value = scaled(*value, build);
  apply_hero_bonuses(monster, encounter);

  monster.label = label_of(monster, row.MOB_NAME, encounter);
  // Uses the final level, field steps included, so the colour can be redder than LvMargin
  // suggests.
  monster.label_color = label_color_of(monster.lv - encounter.hero_level);
  return monster;
}

// The tenth is rounded down, so a maximum below 10 heals nothing.
int64_t heal_monster(MonsterStats& monster) {
  const int64_t amount = monster.MAXHP / 10;
  monster.NHP = std::min(saturating_add(monster.NHP, amount), monster.MAXHP);
  return amount;
}

// The first test also prevents a division by zero. Rounding to the nearest hundredth means that a
// living monster can show an empty bar: 4 HP of 1000 gives 0.
float hp_bar_share(const MonsterStats& monster) {
  if (monster.MAXHP <= 0 || monster.NHP <= 0) return 0;
  const double share = static_cast<double>(monster.NHP) / static_cast<double>(monster.MAXHP);
  return static_cast<float>(std::round(share * 100) / 100);
}
