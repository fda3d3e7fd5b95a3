/*
 * Works out what goods pay and carries out the sales on the bags in GSD. The piece formulas all
 * start from base_yield and differ in their minimums and in the multiplier for treasure box
 * pieces. A single sale checks everything first, then changes the stock and the gold in memory,
 * and saves last through save_sale. An all-sell has two steps: preview_all_sell copies the spare
 * pieces, and sell_all later looks up each copy again.
 */
#include "items/sale_rules.h"

#include <algorithm>
#include <iterator>

#include "core/income.h"
#include "core/save_families.h"
#include "engine/base/saturate.h"
#include "items/inventory.h"

namespace {

constexpr std::array<float, EQRANK::kCount> kRankFactors = {1.0f, 1.5f, 2.0f, 2.5f};
constexpr int kPlusLevelsPerGem = 3;

// What a piece of rank Rare or better pays in place of no gems.
constexpr int kLeastGemsSoldAlone = 4;
constexpr int kLeastGemsInChest = 2;

// A price of 10,000 at factor 1.5 with plus value 7 gives 15,000 gold, 15,000 / 2000 = 7
// materials, and 7 / 13 + 7 / 3 = 0 + 2 gems. Division cuts toward zero, so a plus value of -2
// costs no gem and -3 costs one.
SaleYield base_yield(const ITEM_C& row, int rank, int plus_value, int least_materials) {
  // Single precision is part of the price: above 2^24 it moves by a coin or two.
  const float factor = kRankFactors[std::clamp<int>(rank, EQRANK::kCommon, EQRANK::kEpic)];
  const int64_t gold = floor_long(factor * static_cast<float>(row.ITEM_SELL));
  const int materials = std::max(saturate<int>(gold / GSD::SOZAI_W), least_materials);
  return {gold, SLOT_MAT(row.ITEM_EQ_ELEM), materials, materials / GSD::SOZAI_W2 + plus_value / kPlusLevelsPerGem};
}

template <class Stacks>
bool sell_from(Stacks& stacks, int row, int count) {
  if (row < 0 || row >= std::ssize(stacks)) return false;
  auto& stack = stacks[row];
  // This row is not part of the stack, so its price can still be read after the erase below, when
  // `stack` no longer can.
  const ITEM_C& goods = GSD::ITEMDIC.at(id_of(stack));
  if (count < 1 || count > stack.COUNTv || !is_for_sale(goods)) return false;
  stack.COUNTv -= count;
  if (stack.COUNTv == 0) stacks.erase(stacks.begin() + row);
  gain_gold(saturating_mul(goods.ITEM_SELL, count));
  return true;
}

void save_sale(int kind) {
  // Has to outlive both saves, so that goods and payment reach storage together.
  const SaveBatch batch;
  INVITEM_SAVE::INVSAVE(kind);
  PLAYER_C::PL_SAVE();
}

}  // namespace

void GSD::ALS_SET() { ALS_LIST_BUFF = {}; }

bool is_for_sale(const ITEM_C& row) { return row.ITEM_SELL >= 0 && row.ITEM_SELL != kNotForSale; }

bool is_spare(const EQUIP_INV_C& piece) { return !piece.EQFLG && !piece.LOCKFLG; }

SaleYield all_sell_yield(const EQUIP_INV_C& piece) {
  SaleYield yield = base_yield(GSD::ITEMDIC.at(piece.ID), piece.EQRANK, piece.PLUSVALUE, 1);
  // A yield of 2 gems with GATYA_FLG 2 becomes 2 * 10 * 2 = 40. A negative yield grows in the same
  // way.
  if (piece.GATYA_FLG > origin::kOrdinary) {
    yield.gems = saturating_mul(yield.gems, int64_t{GSD::g_mag} * piece.GATYA_FLG);
  }
  return yield;
}

SaleYield EQ_SELL_VALUE(const EQUIP_INV_C& piece) {
  SaleYield yield = all_sell_yield(piece);
  // Only exactly 0 is replaced; a negative yield stays a cost.
  if (piece.EQRANK >= EQRANK::kRare && yield.gems == 0) yield.gems = kLeastGemsSoldAlone;
  return yield;
}

SaleYield chest_bonus(const ITEM_C& row, int rank, int plus_value) {
  SaleYield yield = base_yield(row, rank, plus_value, 0);
  // Unlike a sale, this also lifts a negative yield from kRare upward.
  if (rank >= EQRANK::kRare && yield.gems <= 0) yield.gems = kLeastGemsInChest;
  return yield;
}

void collect(const SaleYield& yield) {
  gain_gold(yield.gold);
  gain_material(yield.material_kind, yield.materials);
  gain_gems(yield.gems);
}

// For a stack of 5, 4 leads to 5 and 5 to 1.
int next_sale_count(int count, int stack_size) { return count >= stack_size ? 1 : count + 1; }

int previous_sale_count(int count, int stack_size) {
  if (count == 1) return stack_size;
  return count > 1 ? count - 1 : count;
}

bool sell_stack(int kind, int row, int count) {
  const bool sold = (kind == inv_kind::kSupply && sell_from(GSD::C_INV_LIST_GL, row, count)) ||
                    (kind == inv_kind::kOther && sell_from(GSD::O_INV_LIST_GL, row, count));
  if (sold) save_sale(kind);
  return sold;
}

bool sell_piece(int slot, int row) {
  auto& bag = GSD::E_INV_LIST_LIST_GL.at(slot);
  if (row < 0 || row >= std::ssize(bag) || !is_spare(bag[row])) return false;
  // Paid before the erase, which destroys the piece and moves the later rows up by one.
  collect(EQ_SELL_VALUE(bag[row]));
  bag.erase(bag.begin() + row);
  save_sale(inv_kind::kEquipment);
  return true;
}

AllSellPreview preview_all_sell(const EquipmentLists& bags) {
  AllSellPreview preview;
  for (const auto& bag : bags) std::ranges::copy_if(bag, std::back_inserter(preview.pieces), is_spare);
  for (const EQUIP_INV_C& piece : preview.pieces) {
    const SaleYield yield = all_sell_yield(piece);
    add_to(preview.sums[yield.material_kind], yield.materials);
    add_to(preview.sums[kGoldSum], yield.gold);
    add_to(preview.sums[kGemSum], yield.gems);
  }
  return preview;
}

void sell_all(const AllSellPreview& preview) {
  for (const EQUIP_INV_C& piece : preview.pieces) {
    auto& bag = GSD::E_INV_LIST_LIST_GL.at(piece.ELEMENT);
    const auto held = std::ranges::find(bag, piece);
    // A piece that is gone or has changed is neither removed nor paid, so the payment can be less
    // than the preview's sums. Of two equal pieces, each preview entry takes one.
    if (held == bag.end()) continue;
    bag.erase(held);
    collect(all_sell_yield(piece));
  }
  // One save after the loop covers all the pieces.
  save_sale(inv_kind::kEquipment);
}
