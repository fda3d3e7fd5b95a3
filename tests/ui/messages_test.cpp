#include "items/item_ids.h"
#include "support/full_bags.h"
#include "support/game_test.h"

namespace {

using Messages = GameTest;

// Where a label stands in the drawing order, from back to front.
size_t depth_of(const std::string& screen, const std::string& text) {
  const size_t at = screen.find(text + "\n");
  EXPECT_NE(at, std::string::npos) << text << " is not on the screen:\n" << screen;
  return at;
}

// A toast is drawn over the window it answers, but a window opened after it covers it.
TEST_F(Messages, AToastStaysBehindAWindowOpenedAfterIt) {
  start();
  tap({"AbilityBTN", "RankingBTN"});
  wait(0.5);
  sync();
  wait(0.2);
  std::string screen = screen_text();
  EXPECT_GT(depth_of(screen, "Connection failed."), depth_of(screen, "Ranking"));

  tap("RANKSELECTBTN");
  screen = screen_text();
  EXPECT_LT(depth_of(screen, "Connection failed."), depth_of(screen, "Which ranking?"));
  expect_clean("toast_behind_window");
}

template <class Drawn>
bool overlap(const Drawn& a, const Drawn& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// The console in a full weapon bag says so twice, 0.5 s apart. Both toasts stay their whole time, the older one moved
// up out of the way of the newer, which stands where every toast starts.
TEST_F(Messages, TwoToastsHalfASecondApartCanBothBeRead) {
  start(with_full_bags(PreparedSave()).no_items().item(item::kSystemAdminConsole, 1));
  tap({"ItemsBTN", "CITEMBTN", "CITEM1", "USEBTN"});
  wait(0.6);
  const std::vector<DrawnText> first = drawn_saying("Weapon inventory is full."),
                               second = drawn_saying("Weapon Inventory is full.");
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_FALSE(overlap(first[0], second[0]));
  EXPECT_GT(first[0].bottom, second[0].top);
  EXPECT_NEAR((second[0].left + second[0].right) / 2, 320 - 5, 1);
  EXPECT_NEAR((second[0].bottom + second[0].top) / 2, 568, 12) << "it has risen for 0.1 s";
  expect_clean("two_toasts");

  wait(1.8);  // 2.5 s after the first
  EXPECT_FALSE(says("Weapon inventory is full."));
  EXPECT_TRUE(says("Weapon Inventory is full."));
}

}  // namespace
