#include "battle/monster.h"

#include <fmt/format.h>

#include "battle/attack_object.h"
#include "battle/damage_rules.h"
#include "battle/field_effects.h"
#include "battle/field_scene.h"
#include "battle/spawn_rules.h"
#include "character/stat_rules.h"
#include "engine/base/saturate.h"
#include "engine/scene.h"
#include "engine/scene/camera.h"
#include "engine/scene/tween.h"
#include "ui/messages.h"
#include "world/stage_state.h"

namespace {

// A boss's picture leaves room for its aura, so it is drawn larger and reaches below the ground.
constexpr float kBossEnlargement = 1.35f;
constexpr float kAuraShare = 0.1f;  // of the picture's height, at each end
constexpr float kGaugeClearance = 40;

// A variant's full tint would turn a green or blue figure black; its aura shows the colour instead.
constexpr float kTintStrength = 0.45f;

constexpr float kLunge = 0.3f;  // across, towards the hero
constexpr float kLungeSeconds = 0.1f;
constexpr int kMostCounterWords = 5;

const auto kRegistered = component<MobMainScript>("MobMainScript");

}  // namespace

void MobMainScript::on_start() {
  mobc = GSD::MOBC_GL;
  static_cast<MonsterStats&>(*this) = set_up_monster(mobc, current_encounter(), rng());
  ATKSPDBUFF = ATKSPD;
  MyVec2 = node().position();
  take_shape();
  if (mobc.is_boss()) ContinueObject::POP_F_MESSAGE("Boss appears!", 0);
  GSD::MOBNAME->set_text(label);
  GSD::MOBNAME->set_color(label_color);
  GAGE_CHANGE();
  GSD::GAGE_SHOW(1);
  SetupF = true;
}

// It grows from its feet, and its gauge goes above its head.
void MobMainScript::take_shape() {
  const NodeRef feet = node().child("Feet");
  feet->set_scale(scale);
  mobimg = feet->child("Body/mobimg");
  mobimg->set_sprite(Sprite::named(mobc.figure_id()));
  float height = mobimg->size().y;
  if (mobc.is_boss()) {
    mobimg->set_size(mobimg->size() * kBossEnlargement);
    height = mobimg->size().y * (1 - 2 * kAuraShare);
    mobimg->set_position({0, height / 2 / kScreenUnitsPerWorldUnit});
  }
  if (tint != Color()) {
    const Color solid = {tint.r, tint.g, tint.b};
    mobimg->set_color(mix({}, solid, kTintStrength));
    const NodeRef aura = feet->child("Aura");
    aura->set_color(solid);
    aura->set_active(true);
  }
  // Not through the camera, which may be in mid-shake.
  const Vec2 ground = (feet->world_position() - kCameraRest) * kScreenUnitsPerWorldUnit;
  GSD::MOBHP_VAR_GROUP->set_position(ground + Vec2{0, height * scale + kGaugeClearance});
}

void MobMainScript::GAGE_CHANGE() const {
  GSD::MOBHP_VAR_TR->set_scale({hp_bar_share(*this), 1});
  GSD::MOBHPVAR_VALUE_TEXT->set_text(GSD::NOW_STATUS_GET(Stat::kClairvoyance) > 0 ? std::to_string(NHP) : "");
}

void MobMainScript::SetShowHeal() {
  ContinueObject::TextShowHeal(fmt::format("+{}", heal_monster(*this)), 0);
  GAGE_CHANGE();
}

void MobMainScript::on_update(float seconds) {
  if (GSD::DEAD_FLG || GSD::MOB_STAN_FLG || (ATKSPDBUFF -= seconds) > 0) return;
  ATKSPDBUFF = ATKSPD;
  choose_special();
  ATTACK();
}

// A shake keeps the place where it began, so one that begins in a lunge or in another shake ends off the monster's
// place, and several would make it wander. Once a second it is put back, though never in the midst of a move.
void MobMainScript::on_fixed_update(float seconds) {
  if (ftime.repeats(seconds, 1) && !is_tweening(node())) node().set_position(MyVec2);
}

void MobMainScript::choose_special() {
  atkelembuff = mob::kNone;
  if (!roll::monster_special(ATKPER, rng())) return;
  atkelembuff = ATKELEM;
  if (ATKELEM == mob::kHeal) SetShowHeal();
  const area::Kind place = current_area_kind();
  if ((place == area::kMaze || place == area::kIsland) && roll::monster_area_heal(rng())) SetShowHeal();
}

void MobMainScript::ATTACK() {
  // Once a boss has struck twice, it always does.
  if (mobc.is_boss() && roll::boss_double_attack(rng())) atkcountelem = 2;
  atkbuff = floor_int(DMGADD * static_cast<float>(ATK));
  ATKSTRINGBUFF = EATK_TAG{atkbuff, HIT, CRIT, atkelembuff, atkcountelem, KOTEI}.name();
  if (effects_shown()) {
    tween_move_x(node(), MyVec2.x + kLunge, kLungeSeconds);
    tween_move_x(node(), MyVec2.x, kLungeSeconds).delayed(kLungeSeconds);
  }
  ColliderShow(ATKSTRINGBUFF);
}

void MobMainScript::ColliderShow(const std::string& collidername) const { launch_at_hero(collidername); }

Routine MobMainScript::AttackCounter() {
  co_await seconds(kCounterDelay);
  if (effects_shown() && GSD::RDGL_COUNTER < kMostCounterWords) announce_counter(GSD::MOB_GROUP, 100, 1.2f);
  ATTACK();
}
