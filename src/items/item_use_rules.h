// What using a supply item does to the hero. Nothing here takes the item, saves or shows anything.
#pragma once

#include "engine/base/decimal.h"
#include "engine/base/random.h"
#include "items/item_use_table.h"

struct Healing {
  int hp = 0;
  int tp = 0;

  bool operator==(const Healing&) const = default;
};

// What an item heals from the inventory. An elixir's TP gets the potion bonus twice.
Healing inventory_healing(item_use::HealKind kind, int value, int potion_percent, int max_hp);

// What it heals from the shortcut bar, where the elixirs and the full heals have no potion bonus.
Healing bar_healing(const item_use::Heal& heal, int potion_percent, int max_hp);

// The experience of an Evil Fruit: the cost of the next level, and from level 4000 a shrinking share of it.
Decimal evil_fruit_experience(int level, Decimal next_level_cost);

int gold_ticket_amount(Random& random);

// The uses that are the same from the inventory and from the bar. A buff that is running starts afresh.
void take_effect(item_use::AutoHeal);
void take_effect(item_use::ExpBoost boost);
void take_effect(buff::Juice juice);
void take_effect(buff::Support support);

template <class Effect>
concept Timed = requires(Effect effect) {
  take_effect(effect);
};
