/*
 * Checks the skill table, the batch modes, and how status and skill points are spent in batches.
 * The tests set the hero's global fields directly, call the spending functions, and read the
 * results from those fields and from the text kept by XPlayerPrefs. A batch larger than what can
 * be bought is cut down, not refused.
 */
#include "character/point_rules.h"

#include "core/player_hero.h"
#include "core/save_store.h"
#include "engine/art/sprite.h"
#include "hero_test.h"

namespace {

using namespace PLAYER_C;
using End = SkillPurchase::End;
using Points = HeroTest;

TEST_F(Points, EverySkillHasItsRowAndPicture) {
  using namespace skill;
  const struct {
    Group group;
    int row, cost;
    float growth, tp;
    int first_level, cap;
  } kSkills[] = {{kAttackGroup, 0, 1, 0.02f, 0.5f, 1, kNoCap}, {kAttackGroup, 1, 1, 0.3f, 3, 1, kNoCap},
                 {kAttackGroup, 2, 2, 0.2f, 15, 0, kNoCap},    {kAttackGroup, 3, 4, 0.7f, 20, 0, kNoCap},
                 {kHealGroup, 0, 1, 1.2f, 3, 1, kNoCap},       {kHealGroup, 1, 3, 1, 15, 0, 65},
                 {kHealGroup, 2, 15, 0.02f, 25, 0, 30},        {kPassiveGroup, 0, 1, 1, 0, 0, kNoCap},
                 {kPassiveGroup, 1, 1, 1, 0, 0, kNoCap},       {kPassiveGroup, 2, 7, 0.02f, 0, 0, 35}};
  for (const auto& want : kSkills) {
    const SKILL_DETAIL& row = skill_detail(want.group, want.row);
    EXPECT_EQ(std::tie(row.rank, row.iryokuzoukati, row.syouhitp, skill_level(want.group, want.row), row.cap),
              std::tie(want.cost, want.growth, want.tp, want.first_level, want.cap))
        << row.name;
    EXPECT_TRUE(Sprite::exists(row.art)) << row.name;
  }
}

TEST_F(Points, BatchModesGoRound) {
  int mode = 0;
  for (int steps : {10, 100, 1000, 10}) {
    EXPECT_EQ(batch_mode::steps(mode), steps);
    EXPECT_EQ(batch_mode::label(mode), "x" + std::to_string(steps));
    mode = batch_mode::next(mode);
  }
  // A mode outside the three known ones, here 7, goes back to the first.
  EXPECT_EQ(batch_mode::next(7), 0);
}

TEST_F(Points, AStatusBatchSpendsWhatThereIs) {
  PL_STATUSPOINT = 30;
  EXPECT_EQ(spend_status_points(base_stat::kVit, 100), 30);
  EXPECT_EQ(spend_status_points(base_stat::kVit, 1), 0);
  // Vitality starts at 1, so 30 points make 31, and the second call, which found no points, adds
  // nothing.
  EXPECT_EQ(XPlayerPrefs::GetString("PLVIT"), "31");
  EXPECT_EQ(XPlayerPrefs::GetString("PL_STATUSPOINT"), "0");
  EXPECT_EQ(XPlayerPrefs::GetString("PL_AR_STATUSPOINT"), "30");
}

TEST_F(Points, ASkillBatchEndsAtTheCapOrTheLastPoint) {
  // The level starts at 25 of 30 and each step costs 15: 74 points buy four levels and leave 14.
  // With 75 both limits are met at the fifth level, and the lack of points is what gets reported.
  const struct {
    int points, steps;
    SkillPurchase purchase;
  } kCases[] = {{14, 1, {0, End::kNoPoints}},
                {15, 1, {1, End::kComplete}},
                {74, 10, {4, End::kNoPoints}},
                {75, 10, {5, End::kNoPoints}},
                {9000, 1000, {5, End::kMaxLevel}}};
  for (const auto& press : kCases) {
    PLAYER_SLV_C::S_HL_ARRAY[skill::kAcceleration] = 25;
    PL_SKILLPOINT = press.points;
    EXPECT_EQ(spend_skill_points(skill::kHealGroup, skill::kAcceleration, 15, press.steps), press.purchase);
    EXPECT_EQ(PL_SKILLPOINT, press.points - 15 * press.purchase.levels);
  }

  // What the last press left is read back: level 30, and 9000 - 5 x 15 = 8925 points.
  XPlayerPrefs::unload();
  EXPECT_TRUE(XPlayerPrefs::GetString("S_HL_ARRAY").starts_with("1,0,30,"));
  EXPECT_EQ(XPlayerPrefs::GetString("PL_SKILLPOINT"), "8925");
}

}  // namespace
