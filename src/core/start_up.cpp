// What happens once, before the first frame of the game's scene: tables, the save, the scene's bindings, and what the
// player has gained while away.
#include "core/start_up.h"

#include "battle/battle_state.h"
#include "battle/field_scene.h"
#include "character/artifact_levels.h"
#include "character/base_stats.h"
#include "character/bonus_rules.h"
#include "character/character_scene.h"
#include "character/clear_record.h"
#include "character/level_rules.h"
#include "character/skill_table.h"
#include "character/stat_rules.h"
#include "core/new_game.h"
#include "core/player_hero.h"
#include "core/player_identity.h"
#include "core/player_progress.h"
#include "core/player_records.h"
#include "core/player_settings.h"
#include "core/return_bonus_rules.h"
#include "core/run_state.h"
#include "core/save_families.h"
#include "core/time_keeping.h"
#include "economy/currency_labels.h"
#include "economy/economy_scene.h"
#include "economy/price_table.h"
#include "engine/base/saturate.h"
#include "engine/scene.h"
#include "equipment/collection.h"
#include "equipment/effect_table.h"
#include "equipment/forge_windows.h"
#include "equipment/mirror_rolls.h"
#include "items/dropped_chest.h"
#include "items/item_table.h"
#include "items/item_window.h"
#include "items/sale_rules.h"
#include "items/treasure_box_table.h"
#include "online/ranking.h"
#include "pets/owned_pets.h"
#include "pets/pet_table.h"
#include "pets/pets_scene.h"
#include "pets/slate_table.h"
#include "sdk/offers_state.h"
#include "ui/screen.h"
#include "ui/window_manager.h"
#include "world/monster_table.h"
#include "world/stage_mode.h"

namespace {

// Stores the initial record, debt and all, if no game has been started before.
bool begin_if_new_game() {
  // Runs before load_player, which then reads the fresh record back, so a new game and an old one
  // take the same path through the loaders. The result has to be kept by the caller, because the
  // game counts as started from here on.
  if (PLAYER_C::PL_AR_LOAD()) return false;
  PLAYER_C::PL_ALREADY = 1;
  PLAYER_C::PL_SAVE();
  return true;
}

void build_tables() {
  GSD::ITEMSET();
  GSD::ITEMSETID();
  GSD::OPSET();
  GSD::PETSET();
  GSD::SLATESET();
  GSD::ARTLIST_SET();
  GSD::ALS_SET();
  SKILL_C::SETSKILLDETAIL();
  ContinueObject::MATERIALTREE_SET();
  ContinueObject::TRADE_T_SET();
  ContinueObject::OMISE_TABLESET();
  ContinueObject::EXP_GET();
  GatyaSetScript::GATYA_SET();
  STAGE_Static::MOBGET();
}

}  // namespace

void load_player() {
  PLAYER_C::PET_INVLOAD();
  PLAYER_C::FLG_LOAD();
  PLAYER_C::ARTIFACT_LOAD();
  PLAYER_C::PL_LOAD();
  GSD::BASE_STATUS_SET();
  PL_DATA::PLAYER_BS_LOAD();
  PLAYER_SLV_C::SLV_LOAD();
  SC::ShortCutLoad();
  INVITEM_SAVE::INVLOAD();
  PLAYER_C::PL_NAMELOAD();
  PLAYER_C::SLATE_LOAD();
  PLAYER_C::PL_LOAD10000();
  // Stands after PL_LOAD and PL_LOAD10000, so that it corrects whatever the loaders left. A
  // negative value becomes 1, while 0 stays 0.
  if (PLAYER_C::PL_EXP < 0) PLAYER_C::PL_EXP = 1;
  EQCOL_SAVE_C::EQCOL_LOAD();
  CLEAR_C::LOAD();
  GSD::FLG_MANAGE_GL.LOAD();
  GSD::FLG_MANAGE_GL.ALL_LIST_RECREATE(rng());
  GSD::GET_EQOP_STATUS(0);
}

namespace {

// Every window is active until the last step, so that the names in it can be looked up.
void bind_scene() {
  bind_screen();
  bind_scene_windows();
  bind_help_windows();

  bind_items_scene();

  bind_equipment_scene();

  bind_character_scene();

  bind_pets_scene();

  bind_economy_scene();

  bind_sdk_scene();

  bind_battle_scene();
  bind_dropped_chests();

  ContinueObject::STAGE_GET();

  hide_scene_windows();
}

// The current values are set from the computed stats, so the save must have been loaded first. A
// hero who was dead when the game was left starts alive and at full strength.
void heal_hero() {
  PLAYER_C::PL_NOW_HP = GSD::NOW_STATUS_GET(Stat::kHp);
  PLAYER_C::PL_NOW_TP = GSD::NOW_STATUS_GET(Stat::kTp);
  GSD::DEAD_FLG = false;
}

// A player who has not yet chosen a name keeps ENTRYWND and can still enter one.
void welcome_back() {
  dismiss_finger();
  if (PLAYER_C::PL_NAME != PLAYER_C::kNoName) find_node("ENTRYWND")->destroy();
}

void pay_for_time_away() {
  constexpr int kShortestAbsence = 60, kSecondsAwayPerEnergyPoint = 300;
  // Has to come before SetTime, which overwrites the stored time that the absence is measured
  // from.
  const int64_t OFFLINE_SECONDS = measure_time_away();
  // At once, so that a quick relaunch does not pay for the same absence again.
  TimeManageScript::SetTime();
  // The division drops the remainder: 3000 seconds give 10 points, 299 give none. The rest is not
  // carried over, as the last-seen time has already moved on. A clock that was set back gives a
  // negative absence, which fails the test.
  if (OFFLINE_SECONDS >= kShortestAbsence) gain_tree_energy(OFFLINE_SECONDS / kSecondsAwayPerEnergyPoint);
  // Asked for every absence, even one under a minute, so RETURN_BONUS alone decides whether there
  // is anything to offer. The level must have an entry in EXP_TABLE, since at() throws otherwise
  // and the start is then aborted.
  if (const auto bonus = RETURN_BONUS(OFFLINE_SECONDS, GSD::EXP_TABLE.at(PLAYER_C::PL_LV), PLAYER_C::PL_RC)) {
    offer_return_bonus(*bonus);
  }
}

void count_launch() {
  add_to(PLAYER_C::PL_GAMES_COUNTER, 1);
  PLAYER_C::GAMEVERSAVE();
}

void apply_display_settings() {
  // Replaces a rate too low to play at, such as 0, by 30. The settings window offers 20 and 30, so
  // both pass unchanged.
  if (PLAYER_C::PL_FPS < 20) PLAYER_C::PL_FPS = 30;
  set_frame_rate(PLAYER_C::PL_FPS);
}

// The order matters: the loaders need the tables, the scene shows what was loaded, and healing
// needs the loaded stats. The labels are written near the end, when the starter kit or the tree
// energy has already been added.
void start_up() {
  build_tables();
  const bool syokai = begin_if_new_game();
  load_player();
  bind_scene();
  heal_hero();
  syokai ? give_starter_kit() : welcome_back();
  pay_for_time_away();
  ContinueObject::PETSELECT_SET();
  count_launch();
  apply_display_settings();
  GSD::LvLabelSet();
  SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE();
  // TimeSave in time_keeping.cpp writes the last-seen time only once this is set, so it cannot
  // replace the stored time before pay_for_time_away has measured against it.
  GSD::SETUP_FLG = true;
  GSD::GANDID = "CHN";
}

class CentralObject : public Component {
  void on_start() override {
    // One write, so that a new game is never on disk without its starter kit.
    const SaveBatch batch;
    try {
      start_up();
    } catch (const std::exception& error) {
      // The catch lies inside the scope of the batch, so the store is unloaded before the batch
      // ends and a half-finished start is not left for it to write.
      XPlayerPrefs::unload();
      abort_game(std::string("cannot start: ") + error.what());
    }
  }
};

// The scene knows this component as "ContinueObject", not by the name of its class.
const auto kRegistered = component<CentralObject>("ContinueObject");

}  // namespace
