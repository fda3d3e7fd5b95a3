/*
 * Fills in the picture and texts that introduce a place. describe_chosen_area takes the chosen
 * special area's row and hands its S_NO to show_place, which gets the background from scenery_name
 * and the figure from boss_of.
 */
#include "world/place_view.h"

#include <fmt/format.h>

#include "engine/base/number_format.h"
#include "engine/scene/node.h"
#include "world/stage_rules.h"
#include "world/stage_state.h"

// `area_number` matters only when `stage` is kSpecialStage.
std::string scenery_name(int stage, int area_number) {
  return stage == kSpecialStage ? fmt::format("SPST{}", area_number) : fmt::format("ST{}", stage);
}

void show_place(NodeRef view, int stage, int area_number) {
  const MOB_C* boss = boss_of(stage, area_number);
  view->child("Scenery")->set_sprite(Sprite::named("stage/" + scenery_name(stage, area_number)));
  // A place for which boss_of gives null shows the hourglass instead.
  view->child("Boss")->set_sprite(Sprite::named(boss ? boss->figure_id() : "prop/hourglass"));
}

std::string enemy_level_text(int lowest_level) { return fmt::format("Enemy Lv: {} ~ ", lowest_level); }

void describe_chosen_area(NodeRef window) {
  const STAGE_C& row = current_special_row();
  show_place(window->child("View"), kSpecialStage, row.S_NO);
  window->child("AreaLevel")->set_text(grouped(row.LV_MIN) + " and up");
  window->child("AreaBoss")->set_text(boss_of(kSpecialStage, row.S_NO)->MOB_NAME);
  window->child("AreaProgress")->set_text(row.S_CLEAR_FLG == 1 ? "Cleared" : "Field " + grouped(row.FIELD_CNT));
}
