#include "items/treasure_box_window.h"

#include "items/item_table.h"

BoxPrize open_treasure_box(BoxKind kind) { return open_box(kind, rng()); }

bool is_supply_prize(const BoxPrize& prize) {
  const auto* items = std::get_if<ItemPrize>(&prize.contents);
  return items && GSD::ITEMDIC.at(items->id).ITEM_ELEM == inv_kind::kSupply;
}
