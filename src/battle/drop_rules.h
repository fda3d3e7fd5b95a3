// What a monster leaves behind besides equipment: materials, Orvane Gems, orbs, items and artifact levels.
// These only roll; monster_death.cpp hands the result over and shows it.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "battle/kill.h"
#include "engine/base/random.h"

struct ItemDrop {
  std::string_view id;
  int count = 1;

  bool operator==(const ItemDrop&) const = default;
};

// One icon of a burst of materials: how far to the right of the monster it starts, in world units (it starts half as
// far below the hero's feet), and its scale.
struct IconToss {
  float offset = 0;
  float scale = 1;

  bool operator==(const IconToss&) const = default;
};

struct Loot {
  int material_kind = 0;  // MAT_KIND
  int materials = 0;
  int gems = 0;
  int orbs = 0;
  std::vector<ItemDrop> items;
  // The currency icons follow the finds, not the amounts: the gem that the kill itself found starts further out, each
  // other find of gems shows one (a boss pays two at a time), and of a boss's orbs only the odd ones show.
  bool own_gem = false;
  int gem_icons = 0;
  int orb_icons = 0;
  std::vector<IconToss> material_icons;  // of a kill that is shown, one a piece up to 35

  bool operator==(const Loot&) const = default;
};

// Decides which of the four drops below happen, and rolls them.
Loot roll_loot(const Kill& kill, Random& random);

// Materials of one kind, with the rare items that only come with materials, and a boss's extras.
void MATERIAL_DROP(int kind, const Kill& kill, Random& random, Loot& loot);
// One fruit, or on a hidden stage perhaps two.
void FL_DROP(const Kill& kill, Random& random, Loot& loot);
// Perhaps a Gold Rolling Pin, and perhaps an Evil Fruit.
void COMMONITEMDROP(const Kill& kill, Random& random, Loot& loot);
// Perhaps a Reborn Feather.
void WINGDROP(const Kill& kill, Random& random, Loot& loot);

struct ArtifactGain {
  int id = 0;
  int levels = 1;

  bool operator==(const ArtifactGain&) const = default;
};

// A stage raises its own artifact, and the deeper special areas any. `levels` are those owned, by id.
std::optional<ArtifactGain> ARTDROP(const Kill& kill, std::span<const int> levels, Random& random);
