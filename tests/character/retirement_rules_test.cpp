/*
 * Checks the gems paid for retiring, the state a retirement leaves behind, and the order in which
 * it is refused. The fixture supplies a hero who qualifies, and the tests change fields before
 * calling retire(). Results are read from the global fields and, after XPlayerPrefs::unload(),
 * from the stored text, so a value that was reset but not saved shows up.
 */
#include "character/retirement_rules.h"

#include "battle/battle_state.h"
#include "character/stat_rules.h"
#include "core/player_hero.h"
#include "core/player_progress.h"
#include "core/player_records.h"
#include "core/player_upgrades.h"
#include "core/player_wallet.h"
#include "core/save_store.h"
#include "hero_test.h"
#include "items/inventory.h"
#include "world/stage_state.h"

namespace {

using namespace PLAYER_C;

class Retiring : public HeroTest {
 protected:
  Retiring() { become_a_veteran(); }

  // Called again after a retirement, which takes the level and the materials away. Level 100 with
  // 30 stages is worth 310 gems.
  static void become_a_veteran() {
    PL_LV = 100;
    PL_ACC_STAGE = 30;
    for (int kind = 0; kind < MAT_KIND::kCount; ++kind) material(kind) = 100;
    preview_retirement_reward();
  }
};

TEST(RetirementReward, GrowsWithLevelsStagesAndBadges) {
  // Level 66 earns no more than the base of 65, even with 600 stages. At level 100 the extra is
  // 245 for 30 stages and 24 for 3, a tenth rounded down. Badges and watches multiply the base
  // too: 310 becomes 930.
  const struct {
    int level, stages, badges, watches, gems;
  } kCases[] = {{1, 6, 0, 0, 65},          {66, 600, 0, 0, 65},        {67, 6, 0, 0, 65 + 1},
                {85, 6, 0, 0, 65 + 19},    {165, 6, 0, 0, 65 + 249},   {200, 6, 0, 0, 65 + 434},
                {300, 6, 0, 0, 65 + 1324}, {875, 6, 0, 0, 65 + 22709}, {100, 30, 0, 0, 310},
                {100, 3, 0, 0, 65 + 24},   {100, 30, 100, 10, 930},    {9999, 60, 900, 11, 7 * 500'065}};
  for (const auto& row : kCases) {
    EXPECT_EQ(retirement_reward(row.level, row.stages, row.badges, row.watches), row.gems) << row.level;
  }
}

TEST_F(Retiring, StartsANewGenerationAndKeepsWhatLasts) {
  PL_EXP = 500;
  PL_GOLD = 1234;
  PL_STATUSPOINT = PL_SKILLPOINT = PL_AR_STATUSPOINT = PL_AR_SKILLPOINT = 50;
  PL_STATUSSEED = 2;
  PL_SKILLSEED = 3;
  GSD::BSLIST_GL[base_stat::kVit].VALUE = 40;
  PLAYER_SLV_C::S_ATK_ARRAY = PLAYER_SLV_C::S_HL_ARRAY = PLAYER_SLV_C::S_PS_ARRAY = {9, 9, 9};
  for (auto* stages : {&GSD::STAGE_LIST_GL, &GSD::STAGE_LIST_R_GL, &GSD::STAGE_SP_LIST_GL}) {
    (*stages)[3].S_CLEAR_FLG = (*stages)[4].S_CLEAR_FLG = 1;
    (*stages)[3].FIELD_CNT = (*stages)[4].FIELD_CNT = 17;
  }
  GSD::ROKUTEN_LIST.fill(1);
  GSD::HEAL_TIME.fill(30);
  GSD::STAGE_NO_GL = 99;
  GSD::STAGE_SP_NO_GL = 1;

  const int generations_before = GSD::SEDAI;
  EXPECT_TRUE(retire().first_gift);
  EXPECT_EQ(GSD::SEDAI, generations_before + 1);

  XPlayerPrefs::unload();
  // The seeds come back as points (2 and 3), the gold stays, and entry 12 of ROKUTEN, counted from
  // 0, is the one cleared.
  const std::pair<const char*, const char*> kSaved[] = {
      {"PL_LV", "1"},         {"PL_EXP", "0"},
      {"PL_RC", "1"},         {"PL_GOLD", "1234"},
      {"PL_ORVANE", "310"},   {"PL_ORVANE_ALL", "310"},
      {"PL_SOUL", "0"},       {"PL_STATUSPOINT", "2"},
      {"PL_SKILLPOINT", "3"}, {"PL_AR_SKILLPOINT", "0"},
      {"PL_ACC_STAGE", "0"},  {"PLVIT", "1"},
      {"PLRESTART", "1"},     {"ROKUTEN", "1,1,1,1,1,1,1,1,1,1,1,1,0,1,1,1,1"}};
  for (auto [key, value] : kSaved) EXPECT_EQ(XPlayerPrefs::GetString(key), value) << key;
  EXPECT_TRUE(XPlayerPrefs::GetString("S_ATK_ARRAY").starts_with("1,1,0,"));
  EXPECT_EQ(GSD::C_INV_LIST_GL, (std::vector<CONSUME_INV_C>{{"0036", 1}, {"0023", 1}, {"0024", 1}, {"0025", 1}}));
  // 400, plus 4 for one retirement, plus 8 from the base stats.
  EXPECT_EQ(GSD::NOW_STATUS_GET(Stat::kHp), 412);
  EXPECT_EQ(GSD::NOW_STATUS_GET(Stat::kDamage), 2) << "the badge counts at once";
  EXPECT_EQ(GSD::STAGE_LIST_GL[4].S_CLEAR_FLG, 0);
  EXPECT_EQ(GSD::STAGE_LIST_R_GL[4].FIELD_CNT, 1);
  EXPECT_EQ(GSD::STAGE_SP_LIST_GL[3].FIELD_CNT, 1);
  EXPECT_EQ(GSD::STAGE_SP_LIST_GL[4].FIELD_CNT, 17) << "the Infinite Maze goes on";
  EXPECT_EQ(GSD::HEAL_TIME, (std::array{0, 0, 30, 30, 30, 30}));
  EXPECT_EQ(GSD::STAGE_NO_GL + GSD::STAGE_SP_NO_GL, 0);

  become_a_veteran();
  // PLRESTART alone does not bring the first gift back: 0036 is given again, 0023 is not.
  PLRESTART = 0;
  EXPECT_FALSE(retire().first_gift);
  EXPECT_EQ(GSD::C_COUNT_CHECK("0036"), 2);
  EXPECT_EQ(GSD::C_COUNT_CHECK("0023"), 1);
}

TEST_F(Retiring, IsRefusedUnchangedUntilEverythingIsInOrder) {
  const auto expect_refusal = [](RetirementRefusal refusal) {
    EXPECT_EQ(retire().refusal, refusal);
    EXPECT_EQ(PL_RC + PL_ORVANE + PLRESTART, 0);
    EXPECT_EQ(PL_GRASS, 100);
  };
  PL_LV = 64;
  PL_IRON = 99;
  // Room for four stacks. 0001 and the four gift supplies would make five, while 0024 is itself a
  // gift and shares its stack, which leaves four. 1020 does the same for the other bag.
  PL_INVSIZE = 4;
  GSD::C_INV_LIST_GL = {{"0001", 1}};
  GSD::O_INV_LIST_GL = {{"1004", 1}, {"1005", 1}, {"1006", 1}, {"1007", 1}};

  // Several reasons hold at once, so each answer also shows which check comes first.
  expect_refusal(RetirementRefusal::kLevelTooLow);
  PL_LV = 65;
  expect_refusal(RetirementRefusal::kTooFewMaterials);
  PL_IRON = 100;
  expect_refusal(RetirementRefusal::kSuppliesFull);
  GSD::C_INV_LIST_GL = {{"0024", 1}};
  expect_refusal(RetirementRefusal::kOthersFull);
  GSD::O_INV_LIST_GL.back() = {"1020", 1};
  EXPECT_EQ(retire().refusal, RetirementRefusal::kNone);
}

}  // namespace
