/*
 * Checks when monsters appear, when the boss is due and which monsters a place can yield. The
 * rules read global stage state, so go_to() first sets up a place from fresh tables, and the tests
 * then ask boss_is_due() or sample choose_monster() through spawned().
 */
#include "battle/spawn_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "world/stage_state.h"

namespace {

using Ids = std::set<std::string>;

// MOBLIST_SET() has to come last, because it fills the monster list for the place that the globals
// name at that moment.
void go_to(int stage, int special, int hidden = 0) {
  build_stage_tables();
  STAGE_Static::MOBGET();
  GSD::STAGE_NO_GL = stage;
  GSD::STAGE_SP_NO_GL = special;
  GSD::STAGE_REV_FLG = hidden;
  GSD::MOBLIST_SET();
}

// Collects the different ids from a hundred random choices, enough for each of a few monsters to
// turn up. A null choice is skipped, so a place without monsters gives an empty set.
Ids spawned(bool boss_due) {
  Random random;
  Ids ids;
  for (int i = 0; i < 100; ++i) {
    if (const MOB_C* row = choose_monster(GSD::MOBC_LIST_GL, boss_due, random)) ids.insert(row->MOB_ID);
  }
  return ids;
}

TEST(SpawnRules, Interval) {
  EXPECT_FLOAT_EQ(spawn_interval(0, false, false), 1);
  EXPECT_FLOAT_EQ(spawn_interval(0.2f, true, false), 0.54f);
  EXPECT_FLOAT_EQ(spawn_interval(0.2f, false, true), 0.71f);
  // Taking 0.95 off the base interval of 1 would leave 0.05 even before the flags count; the
  // interval stops at 0.1.
  EXPECT_FLOAT_EQ(spawn_interval(0.95f, true, true), 0.1f);
}

TEST(SpawnRules, TheBossComesAtItsThresholdUntilItIsBeaten) {
  const struct {
    int stage, special, hidden, contact_makers, threshold;
  } cases[] = {
      {1, 1, 0, 0, 20},
      {2, 1, 0, 1, 47},
      {1, 1, 0, 6, 14},
      {8, 1, 0, 0, 120},
      {8, 1, 1, 0, 140},
      {99, area::kGhostShip, 0, 3, 255},
      {99, area::kMaterialIsland, 0, 6, 200},
      {5, area::kSlateMaze, 0, 2, 72},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.threshold);
    // Fresh tables are needed for each case: the first one ends with stage 1 marked as cleared,
    // and the third needs its boss again.
    go_to(c.stage, c.special, c.hidden);
    // One kill short, exactly enough, then enough but already cleared. Contact makers lower the
    // threshold, as on stage 1, where six of them turn 20 into 14.
    NOW_STAGE_GET().FIELD_CNT = c.threshold - 1;
    EXPECT_FALSE(boss_is_due(c.contact_makers));
    NOW_STAGE_GET().FIELD_CNT = c.threshold;
    EXPECT_TRUE(boss_is_due(c.contact_makers));
    NOW_STAGE_GET().S_CLEAR_FLG = 1;
    EXPECT_FALSE(boss_is_due(c.contact_makers));
  }
}

TEST(SpawnRules, EachPlaceSpawnsItsOwnMonsters) {
  const struct {
    int stage, special;
    Ids regular, boss;
  } cases[] = {
      {1, 1, {"M_1", "M_2", "M_3"}, {"M_B1"}},
      {20, area::kSlateMaze, {"M_61", "M_62"}, {"M_B20"}},
      {99, area::kMaterialIsland, {"M_109"}, {"M_B907"}},
      {99, area::kPassy, {"M_B917"}, {"M_B917"}},
      {99, area::kRetirement, {}, {}},
  };
  for (const auto& c : cases) {
    go_to(c.stage, c.special);
    EXPECT_EQ(spawned(false), c.regular);
    EXPECT_EQ(spawned(true), c.boss);
  }
}

}  // namespace
