/*
 * Checks the stage tables that build_stage_tables fills and the lookups that start from them. One
 * test compares the lists row by row, one sets the three stage globals and asks NOW_STAGE_GET
 * which row they choose, and one matches places against sprites and bosses. Tables and chosen
 * place are globals, so each test builds the tables anew before it reads them.
 */
#include "world/stage_table.h"

#include <gtest/gtest.h>

#include "engine/art/sprite.h"
#include "world/monster_table.h"
#include "world/place_view.h"
#include "world/stage_rules.h"
#include "world/stage_state.h"

namespace {

auto numbers(const STAGE_C& row) {
  return std::array{row.LV_MIN, row.LV_MAX, row.BOSS_POP_F, row.DROP_PER, row.TOKUSYU_FLG};
}

TEST(StageTable, HoldsEveryPlaceUnplayed) {
  build_stage_tables();
  ASSERT_EQ(GSD::STAGE_LIST_GL.size(), 30u);
  ASSERT_EQ(GSD::STAGE_LIST_R_GL.size(), 30u);
  ASSERT_EQ(GSD::STAGE_SP_LIST_GL.size(), 20u);
  for (const auto* list : {&GSD::STAGE_LIST_GL, &GSD::STAGE_LIST_R_GL, &GSD::STAGE_SP_LIST_GL}) {
    int number = 0;
    for (const STAGE_C& row : *list) {
      EXPECT_EQ(std::tuple(row.S_NO, row.S_CLEAR_FLG, row.FIELD_CNT), std::tuple(++number, 0, 1)) << row.S_NAME;
    }
  }

  int level = 1;
  for (STAGE_C row : GSD::STAGE_LIST_GL) {
    SCOPED_TRACE(row.S_NAME);
    // The level ranges must join without a gap: stage 1 runs from 1 to 5, so level holds 5 when
    // stage 2 is checked, and its LV_MIN has to be 5.
    EXPECT_EQ(row.LV_MIN, std::exchange(level, row.LV_MAX));
    const STAGE_C& twin = GSD::STAGE_LIST_R_GL[row.S_NO - 1];
    EXPECT_EQ(twin.S_NAME, row.S_NAME + " [Hidden]");
    // Stage 8 is the one row whose hidden twin differs, with 140 instead of 120. The loop variable
    // is a copy, so the table keeps its value.
    if (row.S_NO == 8) row.BOSS_POP_F = 140;
    EXPECT_EQ(numbers(twin), numbers(row));
  }

  std::string kinds;
  for (const STAGE_C& row : GSD::STAGE_SP_LIST_GL) kinds += std::to_string(row.TOKUSYU_FLG);
  EXPECT_EQ(kinds, "00001122223343333211");
}

// Stage 8 with special number 1 is still a normal stage, while the slate maze's number wins over
// stage 5. The hidden switch changes the normal row but leaves the special ones alone.
TEST(StageTable, TheTwoNumbersAndTheHiddenSwitchPickTheRow) {
  const struct {
    int stage, special, hidden;
    const char* name;
    std::array<int, 5> numbers;
  } cases[] = {
      {1, 1, 0, "Peaceful Plain", {1, 5, 20, 10, 0}},
      {8, 1, 0, "Stalactite Cave", {100, 120, 120, 15, 0}},
      {8, 1, 1, "Stalactite Cave [Hidden]", {100, 120, 140, 15, 0}},
      {30, 1, 0, "Afterlife", {1250, 1500, 1000, 35, 0}},
      {5, area::kSlateMaze, 1, "Slate Maze", {1, 1, 200, 45, 4}},
      {99, area::kFrozenCave, 1, "Frozen Cave", {7000, 12000, 500, 45, 2}},
      {99, area::kEndMaze, 0, "End Maze", {150000, 220000, 200, 45, 3}},
      {99, area::kPassy, 0, "Passy", {5000, 5000, 1, 0, 1}},
  };
  build_stage_tables();
  EXPECT_EQ(current_area_kind(), area::kPlain) << "in town";
  for (const auto& c : cases) {
    GSD::STAGE_NO_GL = c.stage;
    GSD::STAGE_SP_NO_GL = c.special;
    GSD::STAGE_REV_FLG = c.hidden;
    EXPECT_EQ(NOW_STAGE_GET().S_NAME, c.name);
    EXPECT_EQ(numbers(NOW_STAGE_GET()), c.numbers) << c.name;
  }
}

// The slate maze borrows the backdrop and the monsters of a normal stage.
TEST(StageTable, EveryPlaceHasItsBackdropAndItsBoss) {
  build_stage_tables();
  STAGE_Static::MOBGET();
  std::vector<std::pair<int, int>> places;
  for (int stage = 1; stage <= 30; ++stage) places.emplace_back(stage, 0);
  for (int area = 1; area <= 20; ++area) {
    if (area != area::kSlateMaze) places.emplace_back(kSpecialStage, area);
  }
  for (const auto& [stage, area] : places) {
    SCOPED_TRACE(scenery_name(stage, area));
    EXPECT_TRUE(Sprite::exists("stage/" + scenery_name(stage, area)));
    const MOB_C* boss = boss_of(stage, area);
    EXPECT_TRUE(!boss || boss->is_boss());
    // The null let through above is settled here: the retirement area must have no boss, and every
    // other place in the list must have one.
    EXPECT_EQ(boss == nullptr, area == area::kRetirement);
  }
}

}  // namespace
