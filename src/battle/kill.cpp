/*
 * Gathers the stage, the monster, the hero's stats, buffs and treasures into one Kill, turning
 * timers and counts into plain flags. It is a copy taken at one moment: MobMainScript::Dead takes
 * it before STAGE_UP and the stage clear, so the drops and the clear are judged by the stage where
 * the monster fell.
 */
#include "battle/kill.h"

#include "battle/battle_state.h"
#include "battle/field_effects.h"
#include "battle/monster_rules.h"
#include "character/stat_rules.h"
#include "world/stage_state.h"

Kill current_kill(const MonsterStats& monster) {
  using namespace GSD;
  // Areas count from 1 and their list from 0, hence the - 1 for maze_fields.
  return {
      .stage = STAGE_NO_GL,
      .area = STAGE_SP_NO_GL,
      .hidden_list = STAGE_REV_FLG == 1,
      .maze_fields = STAGE_SP_LIST_GL.at(area::kInfiniteMaze - 1).FIELD_CNT,
      .boss = monster.MOBELEM == mob::kBoss,
      .material_drop = NOW_STATUS_GET(Stat::kMaterialDrop),
      .matter_hunter = NOW_STATUS_GET(Stat::kMatterHunter),
      .gem_drop = NOW_STATUS_GET(Stat::kGemDrop),
      .chest_drop = NOW_STATUS_GET(Stat::kChestDrop),
      .rare_drop = NOW_STATUS_GET(Stat::kRareDrop),
      .legend_drop = NOW_STATUS_GET(Stat::kLegendDrop),
      .luck = RETURN_STATUS(Stat::kLuk),
      .negative_orvane = NOW_STATUS_GET(Stat::kNegativeOrvane) > 0,
      .triple_material = HEAL_TIME[buff::kTripleMaterial] >= 1,
      .extra_material = POSION_TIME[buff::kExtraMaterial] >= 1,
      .chest_buff = HEAL_TIME[buff::kChest] >= 1,
      .demons_watch = monster.mat100,
      .flashlight = KAITYUFLG >= 1,
      .holy_wing = HOLYWING >= 1,
      .void_sword = KYOMUFLG >= 1,
      .telescopes = TANSAKUFLG,
      .shown = effects_shown(),
  };
}
