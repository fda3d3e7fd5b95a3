// The rows of the item table that are not equipment: supply items, other items and the two placeholders.
// They hold only the columns that mean something for such goods; ITEMSET fills in the rest.
#pragma once

#include <cstdint>
#include <span>

#include "items/item_table.h"

// The fields are those of ITEM_C.
struct GoodsRow {
  const char* id;
  const char* name;
  INV_KIND kind;
  int stars;
  int value;
  int64_t price;
  bool fits_shortcut;
  int stall_flag;
  int discard_flag;
  int drop_area;
  int drop_chance;
  const char* description;
};

// In table order.
std::span<const GoodsRow> goods_rows();
