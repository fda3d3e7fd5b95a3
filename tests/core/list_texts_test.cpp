/*
 * Checks the texts that item stacks, pets, slates, equipment and number lists are written to and
 * read from. A reader returns the list along with a flag, whole, that is false when the text fell
 * short of its form. Saves and transfers have different forms, so one text can be whole in the one
 * and not in the other.
 */
#include "core/list_texts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ListTexts, HaveTheirExactForms) {
  EXPECT_EQ(stack_list_text<CONSUME_INV_C>({{"0001", 50}, {"0006", 7}}), "0001,50;0006,7");
  EXPECT_EQ(stack_list_text<ITEM_INV_C>({}), "");
  EXPECT_EQ(pet_list_text({{1, 2, 3, 4, 5, 6, 1, 0}, {}}), "1,2,3,4,5,6,1,0;0,1,0,0,0,0,0,0");
  EXPECT_EQ(slate_list_text({{1, 2, 3, 4, 5, 1, 7}}), "1,2,3,4,5,1,7");
  // A transfer does not carry the last two fields: a 0 takes the sixth place and the 7 is left
  // out.
  EXPECT_EQ(slate_list_text({{1, 2, 3, 4, 5, 1, 7}}, ListForm::kTransfer), "1,2,3,4,5,0");

  EquipmentLists lists;
  EXPECT_EQ(equipment_list_text(lists), ":::::");
  lists[1].push_back({"6001", 1, -2, 3, 4, 5, 6, 7, 8, 2, true, false, 9, 10, 3});
  const std::string text = ":6001,1,-2,3,4,5,6,7,8,2,1,0,9,10,3;::::";
  EXPECT_EQ(equipment_list_text(lists), text);
  EXPECT_EQ(read_equipment_list(text).list, lists);
  EXPECT_TRUE(read_equipment_list(text + ":", ListForm::kTransfer).whole);
}

TEST(ListTexts, ASaveMayHoldShorterEntriesThanATransfer) {
  // Twelve fields are enough for a saved piece, and the missing three take their defaults. With
  // eleven the piece is dropped.
  const char* const twelve_fields = "6000,0,5,0,0,0,0,0,0,1,1,1;:::::";
  EXPECT_THAT(read_equipment_list(twelve_fields).list[0],
              ElementsAre(EQUIP_INV_C{.ID = "6000", .PLUSVALUE = 5, .EQRANK = 1, .EQFLG = true, .LOCKFLG = true}));
  EXPECT_FALSE(read_equipment_list(twelve_fields, ListForm::kTransfer).whole);
  EXPECT_THAT(read_equipment_list("6000,0,5,0,0,0,0,0,0,1,1;").list[0], IsEmpty());
  EXPECT_FALSE(read_equipment_list("::::", ListForm::kTransfer).whole);

  // A pet entry that is too short is not dropped but becomes a default pet.
  EXPECT_THAT(read_pet_list("3,4,0,0,0,0,1;9").list, ElementsAre(PET_INV_C{3, 4, 0, 0, 0, 0, 1, 0}, PET_INV_C{0, 1}));
  EXPECT_FALSE(read_pet_list("3,4,0,0,0,0,1", ListForm::kTransfer).whole);

  EXPECT_THAT(read_slate_list("1,2,3,4,5", ListForm::kTransfer).list, ElementsAre(SLATE_C{1, 2, 3, 4, 5, 0, 0}));
  EXPECT_FALSE(read_slate_list("1,2,3,4,5").whole);
}

TEST(ListTexts, ABadEntryCostsOnlyItself) {
  const auto stacks = read_stack_list<ITEM_INV_C>("1001;1002,x;1003,3;1004,99999999999");
  EXPECT_THAT(stacks.list, ElementsAre(ITEM_INV_C{"1003", 3}));
  EXPECT_FALSE(stacks.whole);

  std::array values = {9, 9, 9, 9, 9};
  // Empty and unreadable entries leave the old 9. With a third argument, empty ones take that
  // value instead, and text after the fifth entry is ignored.
  EXPECT_FALSE(read_int_list("1,,x,4", values));
  EXPECT_THAT(values, ElementsAre(1, 9, 9, 4, 9));
  EXPECT_TRUE(read_int_list("1,,3,4,5,x", values, 0));
  EXPECT_THAT(values, ElementsAre(1, 0, 3, 4, 5));
}

}  // namespace
