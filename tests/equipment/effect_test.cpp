/*
 * Checks the option tables and the two random draws that pick from them. The draws are run on
 * scripted numbers, where both the option returned and the use of the whole script are checked, so
 * a missing redraw fails as well as a wrong result. A long run on the real generator then covers
 * the range of the box draw.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "equipment/effect_rules.h"
#include "equipment/effect_table.h"
#include "support/scripted_random.h"

namespace {

TEST(EffectTable, HoldsSixtyOptionsUnderTheirNumbers) {
  // Filled twice on purpose: a second call that appended to the lists would leave 120 entries.
  GSD::OPSET();
  GSD::OPSET();
  ASSERT_EQ(GSD::OP_LIST_GL.size(), 60u);
  ASSERT_EQ(GSD::OP_LIMIT_LIST_GL.size(), 60u);

  std::vector<int> never_enchanted;
  for (int option = 0; option < 60; ++option) {
    const OP_LIMIT_C& limits = GSD::OP_LIMIT_LIST_GL[option];
    EXPECT_EQ(limits.NO, option);
    EXPECT_TRUE(limits.DROP_V_MAX >= 1 && limits.DROP_V_MAX <= limits.STRONG_LIMIT) << option;
    if (!limits.GRANT_FLG) never_enchanted.push_back(option);
  }
  EXPECT_THAT(never_enchanted,
              testing::ElementsAre(0, 11, 14, 15, 27, 28, 30, 33, 43, 44, 45, 46, 47, 53, 54, 55, 56, 57, 58, 59));

  using Row = std::tuple<int, std::string_view, int, int>;
  for (const auto& [option, text, new_limit, recast_limit] :
       {Row{0, "None", 1, 1}, Row{1, "Max HP +{0}", 600, 2000}, Row{35, "Attack Speed -{0}s", 1, 1},
        Row{59, "Counter Full Impact +{0}％", 5, 10}}) {
    EXPECT_EQ(GSD::OP_LIST_GL[option], text);
    EXPECT_EQ(GSD::OP_LIMIT_LIST_GL[option].DROP_V_MAX, new_limit);
    EXPECT_EQ(GSD::OP_LIMIT_LIST_GL[option].STRONG_LIMIT, recast_limit);
  }
}

TEST(EffectDraw, DrawsScarceOptionsAgain) {
  // Each script lists the numbers in the order they are drawn. In the last case 35 and 59 are both
  // drawn again, and 11 then stands although it is refused as a first draw above.
  std::pair<ScriptedRandom, int> cases[] = {
      {{31}, 31},  // scarce in drops only
      {{11, 3}, 3},
      {{32, 32}, 32},      // a second draw stands unless it is one of the scarcest
      {{35, 59, 11}, 11},  // the third always stands
  };
  for (auto& [random, option] : cases) {
    EXPECT_EQ(ContinueObject::OPNO_RANDGET(random), option);
    EXPECT_TRUE(random.used_up()) << option;
  }
}

TEST(EffectDraw, NeverGivesABoxTheEmptyEffect) {
  Random random;
  std::set<int> seen;
  for (int i = 0; i < 20'000; ++i) seen.insert(ContinueObject::OPNO_RANDGET(random));
  // 59 different numbers with 1 as the lowest and 59 as the highest mean that each option came up
  // and 0 did not.
  EXPECT_EQ(seen.size(), 59u);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 59);
}

TEST(EffectDraw, KeepsStrongOptionsOutOfTheDropsOfEarlyStages) {
  // Stage, script and expected option. 35 stands at stage 9 but is drawn again at stage 8. The
  // script 14, 58, 11 ends with 11 at stage 99, while stage 8 refuses that too and takes 22.
  // Unlike a box, a drop may be 0.
  std::tuple<int, ScriptedRandom, int> cases[] = {
      {9, {35}, 35},     {8, {35, 24}, 24},      {0, {28, 20}, 20},         {1, {31, 0}, 0},
      {1, {39, 39}, 39}, {99, {14, 58, 11}, 11}, {8, {14, 58, 11, 22}, 22}, {30, {57, 14}, 14},
  };
  for (auto& [stage, random, option] : cases) {
    EXPECT_EQ(ContinueObject::OPNO_RANDGET_DROP(stage, random), option);
    EXPECT_TRUE(random.used_up()) << option;
  }
}

}  // namespace
