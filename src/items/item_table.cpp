/*
 * Joins the goods and the equipment rows into one table, with a map from id to position for
 * lookups. ITEMSET has to run before ITEMSETID, which copies the ids in table order.
 */
#include "items/item_table.h"

#include <stdexcept>
#include <utility>

#include "equipment/effect_table.h"
#include "items/equipment_table.h"
#include "items/goods_table.h"

namespace {

// Negative, so OPBOOLCHECK refuses it as an effect number.
constexpr int kNoFixedEffect = -1;

ITEM_C item_row(const GoodsRow& goods) {
  return {.ITEM_ID = goods.id,
          .ITEM_NAME = goods.name,
          .ITEM_RARE = goods.stars,
          .ITEM_ELEM = goods.kind,
          .ITEM_EQ_ELEM = eq_slot::kNone,
          .ITEM_VALUE = goods.value,
          .ITEM_SELL = goods.price,
          .ITEM_DETAIL = goods.description,
          .ITEM_ROTEN = goods.stall_flag,
          .ITEM_DESTROY = goods.discard_flag,
          .ITEM_SC_FLG = goods.fits_shortcut,
          .ITEM_UQ_OPNO = kNoFixedEffect,
          .ITEM_SPD = 1,
          .ITEM_DR_AREA = goods.drop_area,
          .ITEM_DR_KEISU = goods.drop_chance};
}

}  // namespace

void ItemTable::add(ITEM_C row) {
  // size() is the position the row is about to take: 3 when three rows are stored. A repeated id
  // throws before the row is appended.
  if (!positions_.emplace(row.ITEM_ID, size()).second) throw std::logic_error("two items have the id " + row.ITEM_ID);
  rows_.push_back(std::move(row));
}

const ITEM_C* ItemTable::find(std::string_view id) const {
  const auto found = positions_.find(id);
  return found == positions_.end() ? nullptr : &rows_[found->second];
}

const ITEM_C& ItemTable::at(std::string_view id) const {
  if (const ITEM_C* row = find(id)) return *row;
  throw std::out_of_range("no item has the id \"" + std::string(id) + '"');
}

void GSD::ITEMSET() {
  // A second call must stop here, or its first row would throw as a duplicate.
  if (ITEMDIC.size() > 0) return;
  for (const GoodsRow& goods : goods_rows()) ITEMDIC.add(item_row(goods));
  for (const ITEM_C& row : equipment_rows()) ITEMDIC.add(row);
}

void GSD::ITEMSETID() {
  // Emptied first so that a repeated call does not list the ids twice.
  ITEMDIC_ID.clear();
  for (const ITEM_C& row : ITEMDIC) ITEMDIC_ID.push_back(row.ITEM_ID);
}

bool GSD::ITEMSHOW(std::string_view itemid) { return ITEMDIC.contains(itemid); }

bool GSD::OPBOOLCHECK(int opno) { return opno >= 0 && opno < effect::kCount; }
