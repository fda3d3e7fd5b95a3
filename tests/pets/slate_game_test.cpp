// A slate's life in the real game: made, kept in the list, fought through and paid out.
#include "../economy/shop_game_test.h"
#include "items/item_ids.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Steps shared by the slate tests: saves that the altar admits, the way to it, and the wait for
// the end of a fight.
class SlateGame : public ShopGameTest {
 protected:
  // Gold is negative while there is debt, and this is the lowest amount at which the altar opens.
  static PreparedSave admitted() { return PreparedSave().gold(-700'000'000); }

  // Builds on admitted(), with a level and base stats high enough to win the slate fights.
  static PreparedSave champion() {
    PreparedSave save = admitted().level(500);
    for (int stat = 0; stat < 5; ++stat) save.base_stat(stat, 20'000);
    return save;
  }

  // Used again after each restart, because a launch does not return to the altar.
  void go_to_altar() { tap({"OutsideBTN", "NextBTN", "NextBTN", "NextBTN", "SlateBTN"}); }

  void start_at_altar(const PreparedSave& save) {
    start(save);
    go_to_altar();
  }

  // The length of a fight varies, so this polls for the reward window instead of waiting a fixed
  // time.
  void fight_until_cleared() {
    wait_until([&] { return shows("SLATE_CLEAR_WND"); }, 900, 2);
  }
};

TEST_F(SlateGame, TheAltarWaitsUntilPartOfTheDebtIsPaid) {
  // One gold below the limit.
  start_at_altar(PreparedSave().gold(-700'000'001));
  EXPECT_EQ(text("iDetail"), "Visit special maze with Slate Shards, but you need to be a bit stronger.");
  // Closing the message must not let the slate menu open behind it.
  escape();
  EXPECT_FALSE(shows("SLATECHECKWND"));
  expect_clean("slate-ruins");
}

TEST_F(SlateGame, ASlateIsMadeFoughtThroughAndPaidOut) {
  start_at_altar(champion().item(item::kSlateFragment, 15).item(item::kSlateGlue, 3));
  expect_clean("slate-menu");
  tap("AboutBTN");
  expect_clean("slate-explanation");
  escape();
  // Shards are set in steps of ten. The first tap sets 10, the second would need 20 of the 15
  // owned and is refused, so 10 stay set.
  tap({"CreateBTN", "MoreFragments", "MoreFragments"});
  EXPECT_TRUE(says("No enough Slate Shards."));
  // No glue has been set yet, and that alone stops the making.
  tap("MakeBTN");
  EXPECT_EQ(text("iDetail"), "No enough Slate Shards or Glue.");
  // Up twice and down once leaves one piece of glue.
  tap({"INFOWND/OKBTN", "MoreGlue", "MoreGlue", "LessGlue"});
  expect_clean("slate-creation");
  tap("MakeBTN");
  EXPECT_EQ(text("label2"), "Glue1 pieces.");
  expect_clean("slate-creation-confirmation");
  tap("SLCREATECONFIRM/OKBTN");
  EXPECT_EQ(text("SLT_itemc"), "Reward items: 2 pieces.");
  EXPECT_EQ(text("sc_kakera/Text"), "5");
  expect_clean("slate-result");
  // The words of the slate are random, so the title is kept for comparison with the list after the
  // restart.
  const std::string title = text("SLT_itemname");

  kill();
  EXPECT_EQ(saved().item_count(item::kSlateFragment), 5);
  EXPECT_EQ(saved().item_count(item::kSlateGlue), 2);
  launch();
  go_to_altar();
  tap({"UseBTN", "SLATEU_ITEM0"});
  EXPECT_EQ(text("SLATEU_ITEM0/ItemName"), title);
  tap("EnterBTN");
  expect_clean("slate-use");
  tap("SLATEUSEOKWND/OKBTN");
  // The slate is used up on entering, before the fight has been won.
  EXPECT_THAT(saved().slates(), IsEmpty());

  fight_until_cleared();
  // A slate from so few ingredients pays the smallest amounts, and at its low rate the first
  // artifact is the only one within reach.
  EXPECT_EQ(text("EXPV/Text"), "EXP + 5,000");
  EXPECT_EQ(text("GOLDV/Text"), "GOLD + 1,000,000");
  EXPECT_EQ(text("ARTV/Text"), "Artifact of Health");
  EXPECT_TRUE(shows("SLAGROUP/ITEM1"));
  EXPECT_FALSE(shows("SLAGROUP/ITEM2"));
  EXPECT_FALSE(says("Not received"));
  expect_clean("slate-reward");
  tap("SLATE_CLEAR_WND/OKBTN");
  EXPECT_TRUE(can_tap("SlateBTN"));

  kill();
  EXPECT_EQ(saved().number("SLATE_COUNTER"), 1);
  EXPECT_GE(saved().entry("ART_LIST", 0), 1);
  // One million on top of -700,000,000 makes -699,000,000. Only the lower bound is checked, so
  // other gold earned on the way does no harm.
  EXPECT_GE(saved().gold(), Decimal(-699'000'000));
  launch();
  go_to_altar();
  tap("UseBTN");
  EXPECT_EQ(text("SLATE_INV_COUNT"), "0/50");
  expect_clean("slate-list-empty");
}

TEST_F(SlateGame, ARewardThatFindsNoRoomIsMarkedAsNotReceived) {
  // The third number promises ten reward items while all 60 supply places are taken.
  start_at_altar(with_full_supplies(champion()).slate({0, 0, 10, 20, 900}));
  tap({"UseBTN", "SLATEU_ITEM0", "EnterBTN", "SLATEUSEOKWND/OKBTN"});
  fight_until_cleared();
  expect_clean("slate-reward-full");
  // Rewards that find no room are still listed, up to the tenth, and the supplies stay at 60.
  EXPECT_TRUE(shows("SLAGROUP/ITEM9"));
  EXPECT_TRUE(says("Not received"));
  EXPECT_THAT(saved().supplies(), SizeIs(60));
}

TEST_F(SlateGame, TheListSortsLocksAndDeletes) {
  // The fields are the two words, the number of reward items, the level and the rate. The rates 1,
  // 40, 900 and 9 all differ, so sorting has one possible order.
  const SLATE_C low{0, 0, 2, 20, 1}, middle{6, 1, 3, 300, 40}, high{19, 19, 10, 90'000, 900}, spare{2, 5, 4, 70, 9};
  SLATE_C locked = middle;
  locked.SLATE_LOCK_FLG = 1;
  start_at_altar(admitted().slate(middle).slate(low).slate(high).slate(spare));
  tap("UseBTN");
  EXPECT_FALSE(can_tap("EnterBTN"));
  // The middle slate is listed first. Once it is locked, the delete button does not even ask.
  tap({"SLATEU_ITEM0", "LockBTN", "SLATEBTNGROUP/DeleteBTN"});
  EXPECT_FALSE(shows("SLATEALLDELETEWND1"));
  EXPECT_EQ(text("SLATEU_ITEMN"), "SilentSmallSlate Lv. 300");
  expect_clean("slate-list");

  tap("SortBTN");
  // Sorted by falling rate: 900, 40, 9, 1.
  EXPECT_THAT(saved().slates(), ElementsAre(high, locked, spare, low));
  // Sorting drops the selection, so a slate that has moved cannot be entered or deleted by
  // mistake.
  EXPECT_FALSE(can_tap("EnterBTN"));
  tap({"SLATEU_ITEM2", "SLATEBTNGROUP/DeleteBTN"});
  expect_clean("slate-delete");
  tap("SLATEALLDELETEWND1/OKBTN");
  EXPECT_EQ(text("SLATE_INV_COUNT"), "3/50");

  kill();
  launch();
  go_to_altar();
  tap({"UseBTN", "SortBTN"});
  // The direction outlives the restart: this second sorting runs upwards, where a fresh start
  // would have sorted downwards again.
  EXPECT_THAT(saved().slates(), ElementsAre(low, locked, high));
  tap("DeleteAllBTN");
  expect_clean("slate-delete-all");
  tap("SLATEALLDELETEWND2/OKBTN");
  // Deleting all passes over the locked slate.
  EXPECT_THAT(saved().slates(), ElementsAre(locked));
}

TEST_F(SlateGame, AFullListTakesNoMore) {
  // Ingredients are plentiful, so the full list is the only reason left to refuse.
  start_at_altar(maxed_game().item(item::kSlateFragment, 999).item(item::kSlateGlue, 999));
  tap({"CreateBTN", "MoreFragments", "MoreGlue", "MakeBTN"});
  EXPECT_EQ(text("iDetail"), "Can't take more Slate.");
  tap({"INFOWND/OKBTN", "SLATECREATEWND/CloseBTN", "UseBTN", "SLATEU_ITEM38"});
  expect_clean("slate-list-full");
  EXPECT_THAT(saved().slates(), SizeIs(50));
}

}  // namespace
