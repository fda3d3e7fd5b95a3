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

}  // namespace
