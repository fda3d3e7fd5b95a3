/*
 * Checks the texts and colours that the ability pages are given, without opening a window. Each
 * test writes the hero's global values directly, calls status_labels(), skill_labels() or
 * record_labels(), and looks up single labels by path. The labels are computed from the globals at
 * the time of the call, so the values must be set first.
 */
#include "character/ability_labels.h"

#include <algorithm>
#include <map>

#include "battle/battle_state.h"
#include "character/bonus_sums.h"
#include "core/player_hero.h"
#include "core/player_records.h"
#include "hero_test.h"

namespace {

using namespace PLAYER_C;
using AbilityLabels = HeroTest;

PanelLabel label(const PanelLabels& labels, const std::string& path) {
  const auto found = std::ranges::find(labels, path, &PanelLabel::path);
  // A label that is not there comes back with a text of its own, so the comparison fails with the
  // path in its message and the remaining labels are still checked.
  return found == labels.end() ? PanelLabel{path, "(missing)"} : *found;
}

void expect_texts(const PanelLabels& labels, const std::map<std::string, std::string>& expected) {
  for (const auto& [path, text] : expected) EXPECT_EQ(label(labels, path).text, text) << path;
}

TEST_F(AbilityLabels, SplitAStatIntoOwnShareAndBonus) {
  PL_LV = 12;
  PL_RC = 1;
  PL_EXPUP_S = 1;
  PLAYER_SLV_C::S_PS_ARRAY[skill::kPhysiqueAureole] = 2;
  // The percentage works on the hero's own share and the flat bonus together: half of 508 + 100 is
  // 304, and with the flat 100 the label says +404.
  ADD_EQ_C.ADD_HP = 100;
  ADD_EQ_C.ADD_HP_P = 50;
  // Negative bonuses are written in two ways: attack drops the plus sign, while strength keeps it
  // and reads +-3.
  ADD_EQ_C.ADD_ATK = -12;
  ADD_EQ_C.ADD_STR = -3;
  ADD_EQ_C.ADD_DEX_RATIO = 2;
  ADD_EQ_C.ADD_DEF = 10;
  ADD_EQ_C.ADD_DEF_P = 25;
  GSD::POSION_TIME[buff::kCritical] = 5;

  expect_texts(status_labels(), {{"HPV", "508"},
                                 {"HPV_ADD", "+404"},
                                 {"ATKV_ADD", "-12"},
                                 {"STRV_ADD", "+-3"},
                                 {"DEXV", "1"},
                                 {"DEXV_ADD", "+4"},
                                 {"DEFV_ADD", "+12"},
                                 {"CRV_ADD", "+1500"},
                                 {"EXPGETSV", "200％"},
                                 {"HPAUTOTV", "3.5 s"},
                                 {"SEDAIKOUTAI", "Retirement: 1 times"}});
}

TEST_F(AbilityLabels, MarkTheStatsThatHaveReachedTheirLimit) {
  const std::map<std::string, std::string> limits = {
      {"ASPDV", "0.07 s"}, {"MATERIALSSV", "+100％"}, {"PARRYSV", "60％"}, {"TDROPSV", "+22％"}};
  // Checked before any bonus is set, so that the change of colour is shown to come from reaching
  // the limit.
  for (const auto& [path, text] : limits) EXPECT_STREQ(label(status_labels(), path).color, "#274DFFFF") << path;

  // Material and parry bonuses go past their limits and are shown cut, 150 as 100％ and 75 as 60％.
  // The chest drop bonus lands exactly on its limit, which must already change the colour.
  ADD_EQ_C.ADD_ASPD = 30;
  ADD_EQ_C.ADD_MAT_P = 150;
  ADD_EQ_C.ADD_PARRY = 75;
  ADD_EQ_C.ADD_CHEST_DROP = 22;
  expect_texts(status_labels(), limits);
  for (const auto& [path, text] : limits) EXPECT_STREQ(label(status_labels(), path).color, "#AE0000FF") << path;
}

TEST_F(AbilityLabels, ShowWhatEachSkillDoesAndCosts) {
  GSD::ENDATK = 101;
  ADD_EQ_C.BASE_ASPD = 1;
  GSD::BSLIST_GL[base_stat::kStr].VALUE = 100;
  GSD::BSLIST_GL[base_stat::kInt].VALUE = 11;
  PLAYER_SLV_C::S_ATK_ARRAY[skill::kShockingShot] = 8;

  // Damage is rounded down: 1.5 x 131 is 196.5 and is shown as 196. Paths begin with the skill's
  // own panel, since the names after the slash repeat from skill to skill.
  expect_texts(skill_labels(), {{"ACSKILL01/costtpvalue", "1"},
                                {"ACSKILL01/detail", "Automatically deal\n　　damage in 1.00s."},
                                {"ACSKILL02/name", "Full ImpactLv.1"},
                                {"ACSKILL02/value", "196"},      // 1.5 x (101 + 30)
                                {"ACSKILL04/value", "999 x 3"},  // 1.5 x (101 + 565)
                                {"ACSKILL04/costtpvalue", "160"},
                                {"ACSKILL04/needskillvalue", "4"},
                                {"HLSKILL01/value", "34"},  // 13 + 1 + 20
                                {"HLSKILL02/value", "10"},
                                {"HLSKILL03/value", "0.10"},
                                {"PSSKILL01/value", "0"},
                                {"PSSKILL03/value", "1.000"}});
}

// Hours go on past 24 and past two digits, while minutes and seconds wrap at 60: 100,000 s are 27
// x 3600 + 46 x 60 + 40.
TEST_F(AbilityLabels, ThePlayTimeDoesNotWrapItsHours) {
  for (const auto& [time, text] :
       std::map<int, std::string>{{61, "00 h 01 m 01 s"}, {100'000, "27 h 46 m 40 s"}, {360'000, "100 h 00 m 00 s"}}) {
    PL_TIME = time;
    expect_texts(record_labels(), {{"l01_V", text}});
  }
}

}  // namespace
