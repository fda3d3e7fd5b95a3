// The monster's death: it pays its reward, leaves its drops, counts a field and, if it was the boss, clears the stage.
// All of that reaches the save in one write.
#include <algorithm>

#include "battle/auto_collect.h"
#include "battle/drop_rules.h"
#include "battle/equipment_drop_rules.h"
#include "battle/field_effects.h"
#include "battle/field_scene.h"
#include "battle/hero_avatar.h"
#include "battle/kill_effects.h"
#include "battle/monster.h"
#include "battle/spawn_rules.h"
#include "character/artifact_table.h"
#include "character/bonus_rules.h"
#include "core/income.h"
#include "core/player_hero.h"
#include "core/save_families.h"
#include "economy/currency_labels.h"
#include "engine/scene.h"
#include "items/dropped_chest.h"
#include "items/inventory.h"
#include "ui/help_windows.h"
#include "ui/messages.h"
#include "ui/sounds.h"
#include "world/stage_drops.h"
#include "world/stage_mode.h"
#include "world/stage_progress.h"
#include "world/stage_state.h"

namespace {

using namespace PLAYER_C;

// The level-up follows on a timer of its own.
void pay(const Reward& reward) {
  gain_gold(reward.gold);
  PL_EXP += reward.exp;
  PL_EXP_ALL += reward.exp;
  show_reward(reward);
}

// An item whose inventory has no place for it is lost, and a lost Mecha Component is not announced as obtained.
void pick_up(const Loot& loot) {
  gain_material(loot.material_kind, loot.materials);
  gain_gems(loot.gems);
  add_to(PL_ORBK, loot.orbs);
  for (const auto& [id, count] : loot.items) {
    const bool mecha = id == item::kMechaComponent;
    if (mecha) play_sound(GSD::EqetClip);
    if (GSD::ITEM_INV_ADD(id, count) && mecha) ContinueObject::POP_F_MESSAGE("Obtained Mecha Component!");
  }
  show_loot(loot);
}

void drop_equipment(const Kill& kill) {
  const auto contents = CHESTDROP(kill, GSD::DITEM_LIST_GL, rng());
  if (!contents) return;
  PL_EQAUTO_GET == 0 ? drop_chest(*contents, chest_point()) : auto_collect(*contents);
}

void drop_artifact(const Kill& kill) {
  const auto gain = ARTDROP(kill, GSD::ARTIFACT_LIST, rng());
  if (!gain) return;
  int& level = GSD::ARTIFACT_LIST.at(gain->id);
  level = std::min(saturating_add(level, gain->levels), kArtifactLevelLimit);
  add_to(PL_ART_COUNTER, gain->levels);
  ZISSEKI_SAVE();
  PL_SML_SAVE();
  GSD::GET_EQOP_STATUS(0);
  if (!effects_shown() && SET_OP3 != 1) return;
  ContinueObject::POP_F_MESSAGE(std::string(GSD::ARTIFACT_C_LIST[gain->id].ART_NAME) + "Obtained!");
  play_sound(GSD::EqGetClip);
}

// Three places send their victor home. On the stages the fight goes straight on, perhaps on the next one.
void clear_stage(const Kill& kill) {
  ContinueObject::STAGE_CLEARFUNC();
  if (kill.area == area::kMaterialIsland || kill.area == area::kSlateMaze || kill.area == area::kPassy) return;
  ContinueObject::POP_F_MESSAGE("Boss!");
  if (kill.special()) return;
  GSD::STAGE_C_LOADINGFLG_GL = true;
  GSD::MOBLIST_SET();
  GSD::STAGE_SPRITE_SET();
  GSD::DROPLIST_SET();
}

}  // namespace

void MobMainScript::Dead() {
  if (std::exchange(DeadFlg, true)) return;
  GSD::M_POPFLG = false;
  GSD::MobStanTime = 0;
  GSD::GAGE_SHOW(0);
  GSD::PLANIM_GL->set_scale(1);

  const SaveBatch batch;
  const Kill kill = current_kill(*this);
  pay(kill_reward({EXP, GOLD}, current_reward_bonuses()));
  pick_up(roll_loot(kill, rng()));
  if (kill.area != area::kSlateMaze) {
    drop_equipment(kill);
    drop_artifact(kill);
  }
  // Before the clear, which may take the field and the camera away.
  show_knock_down();
  show_help_once(help::kFirstKill);

  add_to(PL_MOB_COUNTER, 1);
  ContinueObject::STAGE_UP();
  if (kill.boss) clear_stage(kill);
  GSD::STAGE_SAVE();
  PL_SAVE();
  SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE_F();
  node().destroy();
}
