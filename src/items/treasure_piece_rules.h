// The pieces of equipment that treasure boxes give: which item, and its effects, plus value and rank.
// The higher the box, the better each of them; within a pool the best items are made rare by drawing again.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/random.h"
#include "equipment/equipment_piece.h"
#include "items/treasure_box_table.h"

using ItemIds = std::initializer_list<std::string_view>;

// One id of a pool. A first draw among `scarce` is drawn again, and so is a second draw among `scarcest`.
std::string draw_from_pool(const BoxPool& pool, Random& random, ItemIds scarce = {}, ItemIds scarcest = {});

// The Incredible, Mysterious and Supreme boxes each come in two sorts.
enum class BoxSort { kWeapon, kArmor };

EQUIP_INV_C draw_incredible_piece(BoxSort sort, Random& random);
EQUIP_INV_C draw_mysterious_piece(BoxSort sort, Random& random);

struct SupremePiece {
  EQUIP_INV_C piece;
  bool jackpot = false;
};

// `pity` counts the Supreme equipment boxes opened since the last jackpot, this one included.
SupremePiece draw_supreme_piece(BoxSort sort, int pity, Random& random);

// These three draw among all the equipment of the item table.
EQUIP_INV_C draw_exotic_piece(Random& random);
EQUIP_INV_C draw_infinite_piece(Random& random);
EQUIP_INV_C draw_ultimate_piece(Random& random);

// What the System Admin Console always holds.
EQUIP_INV_C passys_sword();
