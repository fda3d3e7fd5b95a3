/*
 * Works out what a supply item heals or grants, and starts the effects that run for a time. The
 * healing, experience and gold functions only return amounts, which the caller must apply and cap;
 * the take_effect overloads write straight to shared hero and buff state. Healing from the bar
 * falls back on the inventory formula when an item has no flat bar amount.
 */
#include "items/item_use_rules.h"

#include <algorithm>

#include "core/player_hero.h"
#include "core/rounding.h"
#include "engine/base/saturate.h"

using namespace item_use;

namespace {

constexpr int kAutoHealTicks = 30;

struct LevelBand {
  int from_level;
  int divisor;
};
// Must stay sorted from the highest level down, because the first match wins. Level 4450 passes
// over 4501 and stops at 4401, which gives an eighth of the cost.
constexpr LevelBand kEvilFruitBands[] = {{5501, 50}, {5101, 33}, {4801, 25}, {4501, 13},
                                         {4401, 8},  {4201, 5},  {4000, 3}};

int with_bonus(int value, int percent) {
  return floor_int((static_cast<float>(percent) / 100 + 1) * static_cast<float>(value));
}

}  // namespace

Healing inventory_healing(HealKind kind, int value, int potion_percent, int max_hp) {
  const int amount = with_bonus(value, potion_percent);
  switch (kind) {
    case kHpPotion: return {amount, 0};
    case kTpPotion: return {0, amount};
    // With a value of 2000 and a bonus of 50 percent, HP gets 3000 and TP 4500.
    case kElixir: return {amount, with_bonus(amount, potion_percent)};
    // A fruit ignores the potion bonus: 50 percent of 1000 maximum HP is 500.
    case kFruit: return {floor_int(static_cast<float>(value) / 100 * static_cast<float>(max_hp)), 0};
  }
  return {};
}

Healing bar_healing(const Heal& heal, int potion_percent, int max_hp) {
  if (heal.bar_value == 0) return inventory_healing(heal.kind, heal.value, potion_percent, max_hp);
  return {heal.heals_hp() ? heal.bar_value : 0, heal.heals_tp() ? heal.bar_value : 0};
}

Decimal evil_fruit_experience(int level, Decimal next_level_cost) {
  const auto band = std::ranges::find_if(kEvilFruitBands, [level](LevelBand each) { return level >= each.from_level; });
  // Below the lowest band nothing matches, and the whole cost is granted.
  return GSD::DConv(band == std::end(kEvilFruitBands) ? next_level_cost : next_level_cost / band->divisor);
}

int gold_ticket_amount(Random& random) { return random.below(5'000'000, 50'000'000); }

void take_effect(AutoHeal) { PLAYER_C::AUTOHEAL = kAutoHealTicks; }

// Time adds up, unlike the other effects: two boosts of 300 seconds give 600.
void take_effect(ExpBoost boost) { add_to(PLAYER_C::PL_EXPUP_S, boost.seconds); }

void take_effect(buff::Juice juice) { GSD::POSION_TIME[juice] = buff::kTicks; }

void take_effect(buff::Support support) { GSD::HEAL_TIME[support] = buff::kTicks; }
