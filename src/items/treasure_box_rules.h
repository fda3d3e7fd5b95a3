// The fifteen treasure boxes: the room each needs, and what comes out. A box gives exactly one thing: a piece of
// equipment, a stack of an item or an amount of a material. The draws of pieces are in treasure_piece_rules.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/random.h"
#include "equipment/equipment_piece.h"
#include "items/item_kinds.h"

enum class BoxKind : int {
  kIncredibleWeapon,
  kIncredibleArmor,
  kIncredibleMaterial,
  kMysteriousWeapon,
  kMysteriousArmor,
  kMysteriousForge,
  kSupremeWeapon,
  kSupremeArmor,
  kSupremeForge,
  kIncredibleForge,
  kExoticEquipment,
  kSupremeMaterials,
  kInfiniteEquipment,
  kUltimateEquipment,
  kAdminConsole,
};

struct ItemPrize {
  std::string id;
  int count = 0;

  bool operator==(const ItemPrize&) const = default;
};

struct MaterialPrize {
  int kind = 0;  // MAT_KIND
  int count = 0;

  bool operator==(const MaterialPrize&) const = default;
};

struct BoxPrize {
  std::variant<EQUIP_INV_C, ItemPrize, MaterialPrize> contents;
  bool special = false;  // a jackpot or a rare item: the result window shows its mark

  bool operator==(const BoxPrize&) const = default;
};

// The inventory that keeps a box shut.
struct FullInventory {
  INV_KIND kind = inv_kind::kSupply;
  int slot = eq_slot::kNone;  // which bag, for equipment

  bool operator==(const FullInventory&) const = default;
};

// Nothing for an item that is not one of the fifteen boxes.
std::optional<BoxKind> box_kind_of(std::string_view item_id);

// The first inventory that a box needs a free place in before it is opened; nothing if the box may be opened.
std::optional<FullInventory> box_refusal(BoxKind kind);

// The inventory that has no room for a prize that has been drawn; nothing if the prize fits.
std::optional<FullInventory> prize_refusal(const BoxPrize& prize);

// Draws a prize. The two Supreme equipment boxes raise `pity`, and their jackpots set it back to 0.
BoxPrize draw_box(BoxKind kind, int& pity, Random& random);

// Draws a prize with the player's pity counter, gives it and saves. The caller asks box_refusal first, and holds a
// SaveBatch over this call and the consumption of the box. A prize that finds no room is not given, and the box
// stays shut: the inventory that is full comes back instead.
std::variant<BoxPrize, FullInventory> open_box(BoxKind kind, Random& random);
