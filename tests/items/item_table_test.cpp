/*
 * Pins down the contents of the item, option and box pool tables that the fixture loads. Other
 * code addresses these tables by position as well as by id, so the tests fix row order, the bounds
 * of whole groups of rows, a few complete rows and the make-up of each pool. An edit to a table
 * that shifts a row or a pool entry should fail here first.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "engine/art/sprite.h"
#include "items/item_fixture.h"

namespace {

using namespace GSD;
using ItemTableTest = ItemTest;

TEST_F(ItemTableTest, RowsStandInTheOrderThatDrawsRelyOn) {
  ASSERT_EQ(ITEMDIC.size(), 474);
  ASSERT_EQ(ITEMDIC_ID.size(), 474U);
  // Positions 0 to PAS_SONOTA hold goods and equipment starts at 107, so 474 rows leave 367 pieces
  // of equipment, the number the box tests count from.
  const std::map<int, std::string> ids = {{0, "0001"},   {37, "0042"},  {38, "7000"},         {PAS_SYOUHI, "7023"},
                                          {62, "1000"},  {104, "1049"}, {PAS_SONOTA, "9999"}, {105, "9998"},
                                          {107, "0050"}, {473, "6002"}};
  for (const auto& [position, id] : ids) {
    EXPECT_EQ(ITEMDIC_ID[position], id);
    // Comparing addresses shows that a lookup by id yields the row itself at that position, not an
    // equal one elsewhere.
    EXPECT_EQ(&ITEMDIC.at(id), &ITEMDIC.rows()[position]);
  }
}

TEST_F(ItemTableTest, GoodsHaveTheirKindBoundsAndPicture) {
  for (int position = 0; position <= PAS_SONOTA; ++position) {
    const ITEM_C& row = ITEMDIC.rows()[position];
    const std::string& id = row.ITEM_ID;
    SCOPED_TRACE(id);
    // The first digit decides the kind with one exception: "1004" belongs to the others, but
    // "1021" is a supply item.
    EXPECT_EQ(row.ITEM_ELEM, id[0] == '1' && id != "1021" ? inv_kind::kOther : inv_kind::kSupply);
    // Comparing ids as text works because they all have four digits. "0012", "0018" and "7013"
    // carry the flag, while "0020" and "7014" do not.
    EXPECT_EQ(row.ITEM_SC_FLG, id <= "0012" || id == "0018" || (id >= "7000" && id <= "7013") || id == "7021");
    EXPECT_FALSE(row.is_equipment());
    EXPECT_EQ(row.ITEM_UQ_OPNO, -1);
    EXPECT_EQ(row.ITEM_SPD, 1);
    EXPECT_LE(row.ITEM_RARE, 12);
    // This holds in both directions: "1012" must have a rarity of 0, and no other goods may.
    EXPECT_EQ(row.ITEM_RARE == 0, id == "1012");
    EXPECT_TRUE(Sprite::exists("item/" + id));
  }
  // This counts over the whole table, equipment included, not just the goods looped over above.
  EXPECT_EQ(std::ranges::count(ITEMDIC, kNotForSale, &ITEM_C::ITEM_SELL), 30);
}

TEST_F(ItemTableTest, KnownRows) {
  const struct {
    const char *id, *name;
    int stars, value, price;
  } rows[] = {{"0001", "Mini Potion", 1, 100, 5},
              {"0005", "Ultimate Healing Potion.", 4, 99999999, 500},
              {"0020", "Incredible Chest [Weapon]", 2, 0, 0},
              {"7017", "System Admin Console", 12, 0, 30000000},
              {"1001", "Gold Badge", 4, 0, -1},
              {"1032", "Gold Pickexe", 10, 0, 5000000}};
  for (const auto& known : rows) {
    const ITEM_C& row = ITEMDIC.at(known.id);
    EXPECT_THAT(std::tie(row.ITEM_NAME, row.ITEM_RARE, row.ITEM_VALUE, row.ITEM_SELL),
                testing::FieldsAre(known.name, known.stars, known.value, known.price));
  }
}

TEST_F(ItemTableTest, UnknownIdsAndOptionsAreRefused) {
  EXPECT_TRUE(ITEMSHOW("9998"));
  // Ids must match in full: "1" does not find "0001", and "0019" is a gap in the numbering.
  for (const char* id : {"", "0019", "1"}) EXPECT_FALSE(ITEMSHOW(id)) << id;
  EXPECT_THROW(ITEMDIC.at("0019"), std::out_of_range);
  // Options 0 to 59 exist; both ends and their neighbours are tried.
  for (const int option : {0, 59}) EXPECT_TRUE(OPBOOLCHECK(option));
  for (const int option : {-1, 60, 61}) EXPECT_FALSE(OPBOOLCHECK(option));
}

TEST_F(ItemTableTest, BoxPoolsHoldTheRightSorts) {
  using Counts = std::array<int, 7>;  // goods, then each slot
  const std::pair<const BoxPool&, Counts> pools[] = {{R1_G1, {0, 25}},
                                                     {R1_G2, {0, 0, 15, 9, 6, 3, 8}},
                                                     {R1_G3, {2}},
                                                     {R1_G4, {5}},
                                                     {R2_G1, {0, 54}},
                                                     {R2_G2, {0, 0, 34, 28, 19, 16, 23}},
                                                     {R2_G3, {7}},
                                                     {R3_G1, {0, 97}},
                                                     {R3_G2, {0, 0, 45, 38, 35, 31, 41}},
                                                     {R3_G3, {11}}};
  for (const auto& [pool, expected] : pools) {
    Counts counts{};
    // Goods have slot -1, so adding 1 puts them at index 0 and weapons, slot 0, at index 1. at()
    // throws if a slot falls outside the seven counters.
    for (const std::string& id : pool) ++counts.at(ITEMDIC.at(id).ITEM_EQ_ELEM + 1);
    EXPECT_EQ(counts, expected);
  }
  EXPECT_EQ(R1_G1.back(), "3038");
  // These two stand out of numerical order. Draws pick by index, so sorting the pool would change
  // which weapon an index yields.
  EXPECT_EQ(R2_G1[18], "0073");
  EXPECT_EQ(R2_G1[19], "0072");
  // "0172" is listed twice, which doubles its share of the draws. The counts above are therefore
  // entries, not distinct ids.
  EXPECT_EQ(std::ranges::count(R3_G2, "0172"), 2);
}

}  // namespace
