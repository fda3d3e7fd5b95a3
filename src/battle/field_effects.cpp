/*
 * Puts numbers, words and effects over the fight and lets them remove themselves. The functions
 * below convert a field node's place to a screen point, copy a template onto the damage or effect
 * layer and write its label. The components at the top then animate or time the copy and destroy
 * it. The GSD counters tie the two halves together: whoever spawns a counted copy adds one, and
 * the component on that copy takes it off again.
 */
#include "battle/field_effects.h"

#include "battle/field_scene.h"
#include "engine/base/random.h"
#include "engine/scene.h"
#include "engine/scene/camera.h"
#include "engine/scene/tween.h"
#include "engine/ui/widgets.h"
#include "ui/feedback.h"
#include "ui/screen.h"
#include "ui/sounds.h"

namespace {

constexpr Color kCritical = {255, 26, 26, 255};
constexpr Color kLightModeCritical = {179, 26, 26, 204};
constexpr const char* kMissed = "#DFDFDFCC";
constexpr const char* kCriticalOnHero = "#FF4545FF";
constexpr const char* kMonsterHeal = "#00BFFFFF";
constexpr const char* kParried = "#000000FF";

// Codes without a row in the table, such as kPlain, keep the look of their template.
struct NumberLook {
  text_color::Code code;
  const char* color;
  float size;
};

// clang-format off
constexpr NumberLook kLooks[] = {
    {text_color::kDamage,  "#E2E2E2FF", 30},
    {text_color::kMiss,    "#FFFFFFDD", 26},
    {text_color::kHpDrain, "#009519DD", 26},
    {text_color::kTpDrain, "#7DA3FFDD", 26},
    {text_color::kCursed,  "#F90000FF", 26},
    {text_color::kParry,   kParried,    26},
};
// clang-format on

NodeRef place_on(NodeRef layer, Template what, Vec2 point, float scale = 1) {
  const NodeRef copy = what.instantiate(layer);
  copy->set_world_position(point);
  copy->set_scale(scale);
  return copy;
}

Label& write(NodeRef number, std::string_view text) {
  // The template must have a child "DMText" that carries a Label.
  Label& label = number->child("DMText")->get<Label>();
  label.set_text(text);
  return label;
}

// A damage number jumps up and to the left, then falls away as it shrinks.
class DamageTextScript final : public Component {
 public:
  // With these defaults the number rises 93 and moves 63 to the left, then heads for a point 229.5
  // left of and 111.6 below its start.
  float PlusYAdd = 93;
  float MinusXAdd = 90;

 private:
  void on_start() override {
    constexpr float kJump = 0.22f;
    const NodeRef number = node();
    const Vec2 from = number->position();
    punch_scale(number, {0.35f, 0.35f}, 0.08f);
    tween_move(number, from + Vec2{-0.7f * MinusXAdd, PlusYAdd}, kJump).eased(Ease::kLinear);
    tween_move(number, from + Vec2{-2.55f * MinusXAdd, -1.2f * PlusYAdd}, 0.65f).eased(Ease::kLinear).delayed(kJump);
    // The shrinking also ends the number's life: it is over at 0.48 seconds, while the fall would
    // last until 0.87, so the number vanishes on its way down. The callback takes back the count
    // that POP_DAMAGE added.
    tween_scale(number, {0.37f, 0.37f}, 0.26f).eased(Ease::kLinear).delayed(kJump).then([number] {
      --GSD::DGL_COUNTER;
      number->destroy();
    });
  }
};

// Removes a number or effect that one of the counters has counted.
template <int& counter>
struct CountedLifetime final : Component {
  // In seconds. It is not registered as a field, so it is the same for every template.
  float dtime = 0.5f;

  void on_update(float seconds) override {
    if ((dtime -= seconds) >= 0) return;
    // Taken off once, together with the node. A copy spawned without its counter being raised
    // would push that counter below zero.
    --counter;
    node().destroy();
  }
};

using DamageDelete = CountedLifetime<GSD::DGL_COUNTER>;
using DamageDeleteP = CountedLifetime<GSD::PDGL_COUNTER>;
using DamageDeleteR = CountedLifetime<GSD::RDGL_COUNTER>;

// Removes its node after as long as the markup says.
struct AssultCScript final : Component {
  // In seconds, about three hours, so a template that sets no time of its own practically stays.
  float times = 11'000;

  void on_update(float seconds) override {
    if ((times -= seconds) <= 0) node().destroy();
  }
};

// The strings are the names by which the markup refers to the components and their fields, so
// renaming a class here must leave them alone.
const auto kRegistered = std::tuple(component<DamageTextScript>("DamageTextScript")
                                        .field("PlusYAdd", &DamageTextScript::PlusYAdd)
                                        .field("MinusXAdd", &DamageTextScript::MinusXAdd),
                                    component<DamageDelete>("DamageDelete"), component<DamageDeleteP>("DamageDeleteP"),
                                    component<DamageDeleteR>("DamageDeleteR"),
                                    component<AssultCScript>("AssultCScript").field("times", &AssultCScript::times));

}  // namespace

Vec2 screen_point(NodeRef field_node, Vec2 world_offset) {
  return world_to_screen(field_node->world_position() + world_offset);
}

NodeRef place_effect(Template effect, Vec2 point, float scale) { return place_on(GSD::EGroupGL, effect, point, scale); }

Vec2 scatter(float reach) {
  const float offset = rng().real(-reach, reach);
  return {offset, offset};
}

Label& show_over_hero(Template number, std::string_view text, float margin) {
  // These copies go to the effect layer, and no counter is raised for them here.
  return write(place_effect(number, screen_point(GSD::PLANIM_GL, {margin, 0})), text);
}

void announce_counter(NodeRef striker, float height, float scale) {
  // There is no check for light mode here, so the word appears in it too.
  place_on(GSD::DGroupGL, GSD::ReturnText, screen_point(striker) + scatter(5) + Vec2{0, height}, scale);
  ++GSD::RDGL_COUNTER;
}

void ContinueObject::POP_DAMAGE(std::string_view text, bool critical) {
  const bool full = effects_shown();
  // In light mode the number appears only if the player's setting asks for it, and then from the
  // smaller template.
  if (!full && PLAYER_C::SET_OP1 != 1) return;
  const Vec2 point = screen_point(GSD::MOB_GROUP) + scatter(5);
  const NodeRef number = place_on(GSD::DGroupGL, full ? GSD::DamageTAnim : GSD::DamageTAnim2, point);
  ++GSD::DGL_COUNTER;
  // Light mode marks a critical hit by colour alone, without the extra word.
  Label& label = write(number, critical && full ? "Critical!!\n" + std::string(text) : std::string(text));
  if (critical) label.set_color(full ? kCritical : kLightModeCritical);
  // Compares the text as written, so a miss is recognised only without the critical heading. Its
  // colour replaces whichever was set before.
  if (label.text() != "MISS") return;
  play_sound(GSD::MissAudio);
  label.set_color(GSD::ColorGet(kMissed));
}

void ContinueObject::TextShow(std::string_view dmtext, float margin, int color, bool critical, bool kyusyu) {
  if (!effects_shown()) return;
  Label& label = show_over_hero(kyusyu ? GSD::DRAIN_SHOW : GSD::HEAL_SHOW, dmtext, margin);
  if (const auto* look = std::ranges::find(kLooks, color, &NumberLook::code); look != std::end(kLooks)) {
    label.set_color(GSD::ColorGet(look->color));
    label.set_size(look->size);
  }
  if (color != text_color::kDamage) return;
  // Has to follow the table lookup, which has just given the number the ordinary damage colour.
  if (critical) label.set_color(GSD::ColorGet(kCriticalOnHero));
  // Reached by damage only, and not in light mode, which has returned at the top.
  OBJBND(GSD::PLANIM_GL, 0);
}

void ContinueObject::TextShowHeal(std::string_view text, int kind) {
  if (!effects_shown()) return;
  write(place_effect(GSD::HEAL_SHOW, screen_point(GSD::MOB_GROUP)), text)
      .set_color(GSD::ColorGet(kind == 0 ? kMonsterHeal : kParried));
}
