#include "battle/kill_effects.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/field_effects.h"
#include "battle/field_scene.h"
#include "core/currency.h"
#include "engine/base/initial_values.h"
#include "engine/base/random.h"
#include "engine/scene.h"
#include "engine/scene/camera.h"
#include "engine/scene/tween.h"
#include "items/item_icons.h"
#include "items/item_ids.h"
#include "ui/feedback.h"
#include "ui/sounds.h"

namespace {

// Where an item's icon starts, in world units to the right of the monster, and its scale.
struct IconLook {
  std::string_view id;
  float dx;
  float scale;
  bool one_each = false;  // an icon for every piece, not one for the drop
};

// clang-format off
constexpr IconLook kIconLooks[] = {
    {item::kGrapes,           1.0f,  1.2f, true},
    {item::kApple,            1.0f,  1.2f, true},
    {item::kOrange,           1.0f,  1.2f, true},
    {item::kLemon,            1.0f,  1.2f, true},
    {item::kMelon,            1.0f,  1.2f, true},
    {item::kGoldRollingPin,   0.8f,  1.6f},
    {item::kEvilFruit,        0.8f,  2.0f},
    {item::kRebornFeather,    0.8f,  1.6f},
    {item::kInfiniteFragment, 0.7f,  1.0f},
    {item::kSlateFragment,    0.85f, 1.2f},
    {item::kSlateGlue,        0.75f, 1.0f},
    {item::kGrowthGem,        0.3f,  1.0f},
};
// clang-format on

// Each icon is tossed its own way, so that those that start from one point can be told apart. The ways follow one
// another round a fixed pattern, which leaves the game's draws to the rules.
Vec2 next_toss() {
  constexpr float kGolden = 0.618034f, kPlastic = 0.754878f;
  static int tossed = 0;
  [[maybe_unused]] static const bool kTossedKept = keep_initial_values(tossed);
  const auto share = [](float step) { return std::fmod(static_cast<float>(tossed) * step, 1.f); };
  ++tossed;
  return {-70 + 110 * share(kGolden), -24 + 48 * share(kPlastic)};
}

void toss_icon(Sprite picture, Vec2 offset, float scale) {
  const Vec2 from = Vec2{GSD::MOB_GROUP->world_position().x, GSD::PLAYER_OBJ->world_position().y} + offset;
  const NodeRef icon = place_effect(GSD::MATOBJ, world_to_screen(from), scale);
  icon->child("img")->set_sprite(picture);
  tween_move(icon, icon->position() + next_toss(), 0.5f);
}

void show_materials(int kind, const std::vector<IconToss>& icons) {
  for (const IconToss& toss : icons) toss_icon(currency_icon(kind), {toss.offset, -toss.offset * 0.5f}, toss.scale);
}

void show_currency(int code, int icons, float dx) {
  for (int i = 0; i < icons; ++i) toss_icon(currency_icon(code), {dx, 0}, 1);
}

void show_item(const ItemDrop& drop) {
  const auto* look = std::ranges::find(kIconLooks, drop.id, &IconLook::id);
  if (look == std::end(kIconLooks)) return;
  for (int i = 0; i < (look->one_each ? drop.count : 1); ++i) toss_icon(item_icon(drop.id), {look->dx, 0}, look->scale);
}

// It takes the place of the `last` one, since quick kills would pile them up past reading.
void show_number(NodeRef& last, Template number, const std::string& text, Vec2 offset) {
  if (last) last->destroy();
  last = place_effect(number, screen_point(GSD::PLAYER_OBJ, offset));
  last->child("expt")->set_text(text);
}

}  // namespace

void show_reward(const Reward& reward) {
  if (effects_shown()) place_effect(GSD::GoldAnim, screen_point(GSD::MOB_GROUP), 1.6f);
  if (!effects_shown() && PLAYER_C::SET_OP2 != 1) return;
  static NodeRef exp_number, gold_number;
  [[maybe_unused]] static const bool kNumbersKept = keep_initial_values(exp_number, gold_number);
  float expg = rng().real(0.1f, 0.8f);  // how far right of the hero the number starts
  show_number(exp_number, GSD::EXPANIM, fmt::format("EXP+{}", reward.exp), {expg, 0});
  expg = rng().real(0.1f, 0.4f);
  show_number(gold_number, GSD::GOLDANIMS, fmt::format("+{}", reward.gold), {expg, 0.3f});
}

void show_loot(const Loot& loot) {
  if (!effects_shown()) return;
  show_materials(loot.material_kind, loot.material_icons);
  show_currency(COST_CODE::kGems, loot.gem_icons, 0.3f);
  show_currency(COST_CODE::kOrbs, loot.orb_icons, 0.3f);
  show_currency(COST_CODE::kGems, loot.own_gem ? 1 : 0, 0.7f);
  for (const ItemDrop& drop : loot.items) show_item(drop);
}

void show_knock_down() {
  if (!effects_shown()) return;
  const float randpos = rng().real(-16, 16);  // the knock-down's offset, on both axes
  place_effect(GSD::KDANIM, screen_point(GSD::MOB_GROUP) + Vec2{randpos, randpos}, 3);
  ContinueObject::CAMBND(0);
  play_sound(GSD::MatClipScript_GL);
  play_sound(GSD::KnockClip);
}

Vec2 chest_point() {
  constexpr float kDownToTheGround = -0.85f;
  return screen_point(GSD::MOB_GROUP, {rng().real(-0.6f, 1.0f), kDownToTheGround + rng().real(-0.4f, 0.03f)});
}
