#include "equipment/equipped_set.h"

#include "items/item_fixture.h"

namespace {

using RankedSet = ItemTest;

TEST_F(RankedSet, ReadsPiecesAndTreatsWhatDoesNotParseAsEmpty) {
  const EquippedSet set = parse_equipped_set(
      "0050,-3,2,3,80,60,5,-1,7,4,2;"  // options 60 and -1 do not exist
      "0000,0,0,0,0,0,0,0,0,00;"
      "6002,x,0,0,0,0,0,0,0,0,0;"
      "0001,0,0,0,0,0,0,0,0,0,0;"  // a potion
      "0254,5,1,0,0,0,0,0,0,1,3;"
      "0320,6,0,0,0,0,0,0,0,2;"
      "0050,0,0,0,0,0,0,0,0,0,0;");
  EXPECT_EQ(set[0], (EQUIP_INV_C{"0050", 0, -3, 3, 80, 0, 0, 0, 0, 2, false, false, 0, 4, 2}));
  EXPECT_FALSE(set[1] || set[2] || set[3]);
  EXPECT_EQ(set[4].value().AWAKE, 3);
  EXPECT_EQ(set[5], (EQUIP_INV_C{.ID = "0320", .ELEMENT = 5, .PLUSVALUE = 6, .RECNT = 2}));
  EXPECT_EQ(parse_equipped_set(""), EquippedSet());
  // A short text leaves the slots after it empty, so that they show "-" and not the set shown before.
  const EquippedSet short_set = parse_equipped_set("0050,1,0,0,0,0,0,0,0,0,0;0101,2,0,0,0,0,0,0,0,0,0;");
  EXPECT_TRUE(short_set[0] && short_set[1]);
  EXPECT_FALSE(short_set[2] || short_set[3] || short_set[4] || short_set[5]);
}

}  // namespace
