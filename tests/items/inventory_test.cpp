/*
 * Checks the inventory rules against the global lists, with the item table and a temporary data
 * directory set up by the fixture. Items go in by id, and the lists are then compared directly or
 * after reload_inventories(), which empties them first so that what is compared came from disk.
 * The lists, the size limits and the selection are shared globals, so several tests set them by
 * hand before the call under test.
 */
#include <gmock/gmock.h>

#include <climits>

#include "core/player_records.h"
#include "core/player_wallet.h"
#include "items/item_fixture.h"

namespace {

using namespace GSD;
using namespace inv_kind;
using testing::ElementsAre;
using InventoryTest = ItemTest;

TEST_F(InventoryTest, ItemsStackInTheListOfTheirKindAndAreSaved) {
  for (const char* id : {item::kPotion, item::kGrowthGem, item::kGraceGem, item::kPotion}) {
    EXPECT_TRUE(ITEM_INV_ADD(id, 2));
  }
  // Equipment ids are refused here because pieces enter through ITEM_EQ_INV_ADD(), one entry per
  // piece instead of a count.
  for (const char* equipment : {"0050", "0061"}) EXPECT_FALSE(ITEM_INV_ADD(equipment, 1));
  reload_inventories();
  EXPECT_THAT(C_INV_LIST_GL, ElementsAre(CONSUME_INV_C{"0002", 4}, CONSUME_INV_C{"1021", 2}));
  EXPECT_THAT(O_INV_LIST_GL, ElementsAre(ITEM_INV_C{"1004", 2}));
  EXPECT_EQ(C_INDEX_CHECK(item::kGraceGem), 1);
  EXPECT_EQ(C_INDEX_CHECK(item::kGrowthGem), -1);
  EXPECT_TRUE(ITEM_BOOL_CHECK(kOther, item::kGrowthGem, 2));
  EXPECT_FALSE(ITEM_BOOL_CHECK(kOther, item::kGrowthGem, 3));
  // No apple is held, and asking for zero of them still fails: a missing stack does not count as a
  // stack of zero.
  EXPECT_FALSE(ITEM_BOOL_CHECK(kSupply, item::kApple, 0));
}

TEST_F(InventoryTest, AFullListRefusesNewIdsButGrowsItsStacksWithoutWrapping) {
  fill(kSupply);
  fill(kOther);
  for (const char* id : {item::kPotion, item::kGrowthGem}) {
    EXPECT_FALSE(has_room_for(id));
    EXPECT_FALSE(ITEM_INV_ADD(id, 1));
  }
  // Both ids already have a stack, so they need no new row. Adding INT_MAX to a count of 1 stops
  // at INT_MAX.
  for (const char* id : {item::kApple, item::kSlateGlue}) {
    EXPECT_TRUE(has_room_for(id));
    EXPECT_TRUE(ITEM_INV_ADD(id, INT_MAX));
  }
  EXPECT_EQ(C_COUNT_CHECK(item::kApple), INT_MAX);
  EXPECT_EQ(OTHERITEM_COUNT_CHECK(item::kSlateGlue), INT_MAX);
  EXPECT_FALSE(ITEM_INV_CHECK(kOther, 0, 0));
}

TEST_F(InventoryTest, APieceGoesIntoTheBagOfItsSlotWhileThereIsRoom) {
  fill(kEquipment, eq_slot::kArmor);
  EXPECT_FALSE(ITEM_INV_CHECK(kEquipment, eq_slot::kArmor, 1));
  EXPECT_FALSE(ITEM_EQ_INV_ADD({item::kRags}));
  // The slot is not among the arguments; it comes from the item's table row, which is why the
  // stored piece has a 2 right after its id.
  EXPECT_TRUE(ITEM_EQ_INV_ADD("6002", 1, 2, 3, 4, 5, 6, 7, 2, false, true, 8, 9, 1));
  reload_inventories();
  EXPECT_THAT(E_INV_LIST_LIST_GL[2], ElementsAre(EQUIP_INV_C{"6002", 2, 1, 2, 3, 4, 5, 6, 7, 2, false, true, 8, 9, 1}));

  PLAYER_C::PL_EQINVSIZE = 49;
  // The first call takes the size from 49 to 50, and the second is held at 50.
  for (int i = 0; i < 2; ++i) EQ_INV_ADD_FUNC(1);
  EXPECT_EQ(PLAYER_C::PL_EQINVSIZE, 50);
  EXPECT_TRUE(ITEM_EQ_INV_ADD({item::kRags}));
}

TEST_F(InventoryTest, TakingAwayDropsAnEmptiedStackButUsingLeavesIt) {
  C_INV_LIST_GL = {{"0001", 3}, {"0002", 5}, {"0003", 1}};
  O_INV_LIST_GL = {{"1004", 3}, {"1006", 3}, {"1005", 3}};
  // The id passed here belongs to the very row that the call removes.
  ITEM_DELETE(kSupply, C_INV_LIST_GL[0].ID, 3);
  ITEM_DELETE(kSupply, "0002", 3);
  ITEM_DELETE(kSupply, "0004", 1);
  // Taking 4 from a stack of 3 removes the stack and does not leave a negative count.
  ITEM_DELETE(kOther, "1004", 4);
  ITEM_DELETE(kOther, "1006", 3);
  reload_inventories();
  EXPECT_THAT(O_INV_LIST_GL, ElementsAre(ITEM_INV_C{"1005", 3}));
  // Row 1 is "0003" with one left: the first use makes it 0, the second leaves it at 0, and row 7
  // is past the end and ignored.
  for (const int row : {1, 1, 7}) ITEM_USE(kSupply, row);
  EXPECT_THAT(C_INV_LIST_GL, ElementsAre(CONSUME_INV_C{"0002", 2}, CONSUME_INV_C{"0003", 0}));
}

TEST_F(InventoryTest, TakingEquipmentAwayRemovesTheSelectedPiece) {
  E_INV_LIST_LIST_GL[1] = {{"6001", 1}, {"0101", 1}};
  EQ_ELEM_GL = 1;
  INVNO_GL = 1;
  // EQ_ELEM_GL and INVNO_GL choose the piece. The second call finds no second piece left and must
  // not take the first one instead.
  for (int i = 0; i < 2; ++i) ITEM_DELETE(kEquipment, "", 0);
  EXPECT_THAT(E_INV_LIST_LIST_GL[1], ElementsAre(EQUIP_INV_C{"6001", 1}));
}

TEST_F(InventoryTest, MaterialsGrowTogetherWithoutWrapping) {
  PLAYER_C::PL_IRON = INT_MAX - 1;
  MATERIAL_ADD(5);
  EXPECT_EQ(PLAYER_C::PL_IRON, INT_MAX);
  // The total grows by 5 for each of the six kinds, although iron itself could take only 1 more.
  EXPECT_EQ(PLAYER_C::PL_MATERIAL, 30);
  EXPECT_TRUE(MATERIAL_C_CHECK(5));
  // The scarcest kind decides: iron has plenty, but the others hold 5.
  EXPECT_FALSE(MATERIAL_C_CHECK(6));
  EXPECT_TRUE(MATERIAL_S_CHECK(MAT_KIND::kIron, 6));
  // Kinds run from 0 to 5, so 6 is refused even for an amount of zero.
  EXPECT_FALSE(MATERIAL_S_CHECK(6, 0));
}

}  // namespace
