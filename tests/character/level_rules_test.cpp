/*
 * Checks the experience table, the points each level grants and gain_due_levels(), which turns the
 * experience at hand into levels. The tests set PL_LV and PL_EXP directly and compare the returned
 * LevelUps with the changed globals and the save. One call handles a limited number of levels, so
 * callers have to call again until nothing is left to gain.
 */
#include "core/player_hero.h"
#include "core/player_wallet.h"
#include "core/save_store.h"
#include "hero_test.h"

namespace {

using namespace PLAYER_C;
using Levels = HeroTest;

TEST_F(Levels, CostWhatTheCurveSays) {
  // The index is the level being reached, so entry 2 is the price of going from 1 to 2. The table
  // runs past the last level, 9999, and holds -1 beyond it at 10001.
  const std::pair<int, int64_t> kEntries[] = {{0, 100},
                                              {2, 110},
                                              {15, 1300},
                                              {16, 2540},
                                              {17, 2698},
                                              {20, 3171},
                                              {21, 3886},
                                              {26, 5611},
                                              {50, 19993},
                                              {65, 41317},
                                              {100, 187'555},
                                              {1000, 1'906'353'065},
                                              {5000, 1'588'956'323'800'660'993},
                                              {9999, 3'177'563'084'201'353'841},
                                              {10001, -1}};
  ASSERT_EQ(GSD::EXP_TABLE.size(), 10005u);
  for (auto [level, cost] : kEntries) EXPECT_EQ(GSD::EXP_TABLE[level].to_long(), cost) << level;
}

TEST_F(Levels, GrantMorePointsOnRoundNumbers) {
  // Level 2 stands for an ordinary level. Multiples of 5 give more, multiples of 10 more again,
  // and 30 and 60 the most.
  for (auto [level, skill, status] : {std::array{2, 2, 1}, {15, 5, 2}, {10, 9, 4}, {30, 14, 7}, {60, 14, 7}}) {
    EXPECT_EQ(points_for_level(level), (LevelPoints{skill, status})) << level;
  }
}

TEST_F(Levels, ComeAtExactlyTheirCostAndTheFirstBringsATip) {
  PL_EXP = 109;
  EXPECT_EQ(gain_due_levels().levels, 0);
  PL_EXP = 110;
  EXPECT_TRUE(gain_due_levels().first_ever);
  EXPECT_EQ(PL_LV, 2);
  // A level-up adds the maximum HP to what the hero has left instead of setting it, so a hero with
  // 1 HP ends at 409.
  EXPECT_EQ(PL_NOW_HP, 1 + 408);

  PL_LV = 4;
  // Exactly the cost of levels 5, 6 and 7, so nothing remains. The callback has to run once for
  // each level gained and not once for each call.
  PL_EXP = 950;
  int sounds = 0;
  const LevelUps gained = gain_due_levels([&] { ++sounds; });
  EXPECT_EQ(gained.levels, 3);
  EXPECT_EQ(sounds, 3);
  EXPECT_TRUE(gained.finished);
  EXPECT_FALSE(gained.first_ever);
  EXPECT_EQ(PL_EXP.text(), "0");
  // The first summand is left from level 2 above. Levels 3 and 4 were skipped by setting PL_LV and
  // granted nothing.
  EXPECT_EQ(PL_SKILLPOINT, 2 + 5 + 2 + 2);
  EXPECT_EQ(PL_STATUSPOINT, 1 + 2 + 1 + 1);
  EXPECT_EQ(XPlayerPrefs::GetString("PL_LV"), "7");
}

TEST_F(Levels, SixtyFiveBringsMaterialsOnce) {
  // The second round puts the hero back to level 64 with the price of level 65 in hand. He climbs
  // again, but the materials stay at 300.
  for (bool first_time : {true, false}) {
    PL_LV = 64;
    PL_EXP = 41317;
    EXPECT_EQ(gain_due_levels().material_reward, first_time);
    EXPECT_EQ(PL_SOUL, 300);
  }
}

// The cap ends the climb as the lack of experience would not: with experience to spare there is no save and no word.
TEST_F(Levels, AWindfallIsSpreadOverCallsAndStopsAtTheLimit) {
  PL_LV = 9700;
  // Enough for every level left, so it is the limit of 200 levels a call that stops the first call
  // at 9900. The second gains the last 99 and the third none.
  PL_EXP = *Decimal::parse("1E+25");
  EXPECT_FALSE(gain_due_levels().finished);
  EXPECT_EQ(PL_LV, 9900);
  const LevelUps last = gain_due_levels();
  EXPECT_EQ(last.levels, 99);
  EXPECT_FALSE(last.finished);
  EXPECT_EQ(gain_due_levels().levels, 0);
  EXPECT_EQ(PL_LV, 9999);
  EXPECT_EQ(XPlayerPrefs::GetString("PL_LV"), "");

  PL_LV = 9998;
  // The price of the last level and 5 more. With so little left the climb counts as finished and
  // is saved.
  PL_EXP = *Decimal::parse("3177563084201353846");
  EXPECT_TRUE(gain_due_levels().finished);
  EXPECT_EQ(PL_EXP.text(), "5");
  EXPECT_EQ(XPlayerPrefs::GetString("PL_LV"), "9999");
}

}  // namespace
