/*
 * Checks what a sale pays and which goods may be sold. The formulas are compared first on single
 * pieces, then sell_stack(), sell_piece() and sell_all() are run on the global inventories and the
 * wallet. The all-sell works in two steps: preview_all_sell() picks the pieces and adds up their
 * yield, and sell_all() carries out exactly that preview.
 */
#include "items/sale_rules.h"

#include <gmock/gmock.h>

#include "core/player_records.h"
#include "core/player_wallet.h"
#include "items/item_fixture.h"

namespace {

using namespace GSD;
using namespace PLAYER_C;
using namespace MAT_KIND;
using testing::ElementsAre;
using SaleTest = ItemTest;

// Looks the slot up in the item table, so it needs the fixture's setup and throws for an unknown
// id.
EQUIP_INV_C piece(const char* id, int rank = 0, int plus = 0, int source = 0) {
  return {.ID = id, .ELEMENT = ITEMDIC.at(id).ITEM_EQ_ELEM, .PLUSVALUE = plus, .EQRANK = rank, .GATYA_FLG = source};
}

TEST_F(SaleTest, TheThreeFormulas) {
  const struct {
    EQUIP_INV_C piece;
    SaleYield alone;
    // Gold and the kind of material are the same in all three formulas; what can differ are the
    // gems and the chest's materials.
    int all_sell_gems, chest_materials, chest_gems;
  } cases[] = {
      {piece("0050"), {7000, kIron, 3, 0}, 0, 3, 0},
      {piece("0050", 1), {10500, kIron, 5, 4}, 0, 5, 2},
      {piece("6001"), {2, kStone, 1, 0}, 0, 0, 0},
      {piece("0150", 2, 8), {6600, kWood, 3, 2}, 2, 3, 2},
      {piece("0200", 3, 2, 1), {8250, kGrass, 4, 4}, 0, 4, 2},
      {piece("0250", 0, -149, 1), {4250, kCloth, 2, -490}, -490, 2, -49},
      {piece("0061", 0, 3, 8), {236000, kIron, 118, 800}, 800, 118, 10},
      {piece("0320"), {28146300, kSoul, 14073, 1082}, 1082, 14073, 1082},  // the price is 28146299
  };
  for (const auto& [sold, alone, all_sell_gems, chest_materials, chest_gems] : cases) {
    SCOPED_TRACE(sold.ID);
    // In these rows, one material comes per 2000 gold, rounded down: 10500 gives 5. A piece worth
    // 2 gold still gives 1 when sold but 0 from a chest. A plus of -149 makes the gems negative.
    EXPECT_EQ(EQ_SELL_VALUE(sold), alone);
    EXPECT_EQ(all_sell_yield(sold), (SaleYield{alone.gold, alone.material_kind, alone.materials, all_sell_gems}));
    EXPECT_EQ(chest_bonus(ITEMDIC.at(sold.ID), sold.EQRANK, sold.PLUSVALUE),
              (SaleYield{alone.gold, alone.material_kind, chest_materials, chest_gems}));
  }
}

TEST_F(SaleTest, TheCountWrapsAround) {
  EXPECT_EQ(next_sale_count(4, 5), 5);
  // The count runs from 1 to what is held and never reaches 0, so a sale cannot be for nothing.
  EXPECT_EQ(next_sale_count(5, 5), 1);
  EXPECT_EQ(previous_sale_count(2, 5), 1);
  EXPECT_EQ(previous_sale_count(1, 5), 5);
}

TEST_F(SaleTest, StacksSellOnlyWhatIsHeldAndPriced) {
  PL_GOLD = 0;
  C_INV_LIST_GL = {{item::kPotion, 3}};
  O_INV_LIST_GL = {{item::kGoldBadge, 1}, {item::kWishGem, 1}, {item::kGoldPickaxe, 1000}};
  EXPECT_FALSE(sell_stack(inv_kind::kSupply, 0, 4));
  // Rows 0 and 1 are held but refused, and row 3 is past the end.
  for (const int row : {0, 1, 3}) EXPECT_FALSE(sell_stack(inv_kind::kOther, row, 1));
  EXPECT_TRUE(sell_stack(inv_kind::kSupply, 0, 2));
  EXPECT_TRUE(sell_stack(inv_kind::kOther, 2, 1000));
  reload_inventories();
  // 1000 pickaxes at 5,000,000 and 2 potions at 15, more than 32 bits can hold.
  EXPECT_EQ(PL_GOLD, 5'000'000'030);
  EXPECT_EQ(C_COUNT_CHECK(item::kPotion), 1);
  // The pickaxe stack was sold out, so its row is gone as well.
  EXPECT_EQ(O_INV_LIST_GL.size(), 2U);
}

TEST_F(SaleTest, OnlyASparePieceSells) {
  // bag refers to the global list itself, so the flags set below and the sale act on the same
  // pieces.
  auto& bag = E_INV_LIST_LIST_GL[0] = {piece("0050"), piece("0050"), piece("0050", 1)};
  bag[0].EQFLG = bag[1].LOCKFLG = true;
  for (const int row : {0, 1, 3}) EXPECT_FALSE(sell_piece(0, row));
  EXPECT_TRUE(sell_piece(0, 2));
  EXPECT_EQ(bag.size(), 2U);
  EXPECT_THAT(std::tie(PL_GOLD_ALL, PL_IRON, PL_MATERIAL, PL_ORVANE), testing::FieldsAre(10500, 5, 5, 4));
}

TEST_F(SaleTest, AllSellRemovesAndPaysExactlyThePreviewBeyond32Bits) {
  auto& rings = E_INV_LIST_LIST_GL[eq_slot::kAccessory];
  rings.assign(22, piece(item::kNegativeOrvane));  // 150,000,000 each
  rings[0].EQFLG = rings[1].LOCKFLG = true;
  const AllSellPreview preview = preview_all_sell(E_INV_LIST_LIST_GL);
  // 20 of the 22 rings count: 20 times 150,000,000 gold and 20 times 75,000 souls. The sums hold
  // the six materials, then gold, then gems.
  EXPECT_THAT(preview.sums, ElementsAre(0, 0, 0, 0, 0, 1'500'000, 3'000'000'000, 115'380));

  // These two pieces arrive after the preview, so they must be neither sold nor paid for. The
  // worn, the locked and the new ring make the 3 left.
  rings.push_back(piece(item::kNegativeOrvane));
  E_INV_LIST_LIST_GL[0].push_back(piece("0050"));
  sell_all(preview);
  reload_inventories();
  EXPECT_EQ(rings.size(), 3U);
  EXPECT_EQ(E_INV_LIST_LIST_GL[0].size(), 1U);
  EXPECT_THAT(std::tie(PL_GOLD_ALL, PL_SOUL, PL_ORVANE), testing::FieldsAre(3'000'000'000, 1'500'000, 115'380));
}

}  // namespace
