/*
 * Connects the GSD globals to the battle scene by looking up nodes and templates by name, and
 * offers small helpers that work on them. bind_battle_scene has to run before the helpers, since
 * they use the bound nodes without checking them. The names must match those in the scene's
 * markup.
 */
#include "battle/field_scene.h"

#include <fmt/format.h>

#include "battle/auto_collect.h"
#include "items/dropped_chest.h"
#include "world/stage_state.h"

namespace {

void bind_field() {
  GSD::STAGE_OBJECTS = find_node("STAGE_OBJECTS");
  const Node& field = *GSD::STAGE_OBJECTS;
  GSD::STAGE_PARENT = field.child("STAGE_PARENT");
  GSD::MOB_GROUP = field.child("MOBGROUP");
  GSD::PLAYER_OBJ = GSD::PLAYERGROUP = field.child("PLAYERGP");
  GSD::PP_ENEMY = field.child("POP_POINT_ENEMY");
  GSD::PP_PLAYER = field.child("POP_POINT_PLAYER");
  // Names count from 1 and the array from 0: PET_1 is entry 0.
  for (size_t i = 0; i < GSD::FIELD_PET_LIST.size(); ++i)
    GSD::FIELD_PET_LIST[i] = field.child(fmt::format("PET_{}", i + 1));
}

void bind_gauges() {
  GSD::FIELD_GUI = find_node("FIELD_GUI");
  const Node& gui = *GSD::FIELD_GUI;
  GSD::MOBHP_VAR_GROUP = gui.find("MOBHP_VAR_GROUP");
  GSD::MOBHP_VAR_TR = gui.find("MOBHPVAR");
  GSD::MOBHPVAR_VALUE_TEXT = gui.find("MOBHPVALUE");
  GSD::MOBNAME = gui.find("MOBNAME");
  GSD::EQAUTOGET_SPACE = gui.find("EQAUTOGET");
  GSD::MOBICON = {gui.find("MOBSTANICON")};
  GSD::PLICON = {gui.find("POISONICON"), gui.find("STANICON"), gui.find("SLOWICON"), gui.find("REVICON")};
  for (int slot = 0; slot < buff::kSlotCount; ++slot) {
    GSD::HEAL_OBJ[slot] = gui.find(fmt::format("HEAL{}OBJ", slot + 1));
    // Looked up under the icon just bound, so the line above must come first.
    GSD::HEAL_TEXT[slot] = GSD::HEAL_OBJ[slot]->child("Times");
  }
}

void load_templates() {
  const auto named = Template::named;
  GSD::A_ATKCOL = named("A_ATKCOL");
  GSD::DamageTAnim = named("DamageText");
  GSD::DamageTAnim2 = named("DamageText2");
  GSD::HEAL_SHOW = named("HealText");
  GSD::DRAIN_SHOW = named("DrainText");
  GSD::ReturnText = named("ReturnText");
  GSD::POPEFFECT = named("POPEFFECT");
  GSD::NATKEFFECT = named("NATKEFFECT");
  GSD::NATKEFFECT2 = named("NATKEFFECT2");
  GSD::PARRYEFFECT = named("PARRYEFFECT");
  // The order is that of skill_effect::Id, not of the names: kProtect takes A_E_2 and kBladeRush
  // A_E_1.
  GSD::AEF_GL = {named("A_E_2"), named("A_E_3"), named("A_E_1"), named("A_E_4"),
                 named("A_E_5"), named("A_E_6"), named("A_E_7")};
  GSD::KDANIM = named("KDANIMOBJ");
  GSD::GoldAnim = named("GoldAnim");
  GSD::EXPANIM = named("EXPANIM");
  GSD::GOLDANIMS = named("GOLDANIMS");
  GSD::MATOBJ = named("MATOBJ");
}

}  // namespace

void bind_battle_scene() {
  bind_field();
  bind_gauges();
  load_templates();
  GSD::DEADWND = find_node("DEADWND");
  GSD::DEADWND_SECONDS = GSD::DEADWND->child("HUKKATSU");
  GSD::DEADWND->set_active(false);
  GSD::RWN2 = find_node("RWN2");
  GSD::RWN2->set_active(false);
}

// Asking for the bar is not enough: it stays hidden unless STAGE_FLG_GL is 1 at the time of the
// call.
void GSD::GAGE_SHOW(int o) { MOBHP_VAR_GROUP->show(o == 1 && STAGE_FLG_GL == 1); }

void clear_field() {
  // Only the children go; the group nodes stay, so the globals bound to them remain usable.
  GSD::MOB_GROUP->destroy_children();
  GSD::CHESTGROUP_GL->destroy_children();
}

void close_ranks(std::span<const NodeRef> icons) {
  float x = 0;
  for (const NodeRef icon : icons) {
    // A hidden icon takes no room and keeps its old position. With widths of 20 and 30 around a
    // hidden one, the shown icons land at 0 and 22.
    if (!icon->shown()) continue;
    icon->set_position({x, 0});
    x += icon->size().x + 2;
  }
}
