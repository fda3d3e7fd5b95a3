// The hero on the field: he attacks on his timer, takes the monster's attacks and his own support skills,
// and casts what his equipment casts for him.
#include <fmt/format.h>

#include "battle/ailments.h"
#include "battle/attack_object.h"
#include "battle/damage_rules.h"
#include "battle/field_effects.h"
#include "battle/field_scene.h"
#include "battle/hero_avatar.h"
#include "battle/recovery_rules.h"
#include "battle/skill_buttons.h"
#include "character/stat_rules.h"
#include "core/player_hero.h"
#include "core/run_state.h"
#include "engine/base/saturate.h"
#include "engine/scene.h"
#include "ui/countdown.h"
#include "ui/feedback.h"
#include "ui/sounds.h"
#include "world/monster_table.h"
#include "world/stage_state.h"

using ContinueObject::TextShow;
using GSD::NOW_STATUS_GET;

namespace {

constexpr float kSlowDelay = 0.7f;
constexpr int kFlurryBlows = 5;
constexpr float kFlurryInterval = 0.12f;
constexpr int kMostHitEffects = 2;

struct AutomaticCast {
  Stat chance;
  std::string_view button;
};
constexpr AutomaticCast kAutomaticCasts[] = {
    {Stat::kAutoHeal, "HSKILL_1"}, {Stat::kAutoProtect, "HSKILL_2"}, {Stat::kAutoHaste, "HSKILL_3"}};

void show_on_hero(Template effect, Vec2 offset) { place_effect(effect, screen_point(GSD::PLAYERGROUP) + offset); }

constexpr float kSupportWordMargin = 17;

// All three support skills show the healing's effect.
void show_blessing() {
  if (effects_shown()) show_on_hero(GSD::AEF_GL[skill_effect::kHeal], {17, 0});
}

void receive_heal() {
  const float hrand = rng().real(0.7f, 1.3f);  // the heal's random factor
  const int64_t rolled = GSD::HEAL_GET(hrand);
  // A negative result from HEAL_GET means a full heal. The sum may lift HP over the maximum;
  // TextFixScript cuts it back at its next pass, while the text shows the whole amount.
  const int64_t amount = rolled < 0 ? kFullHeal : rolled;
  add_to(PLAYER_C::PL_NOW_HP, amount);
  TextShow(fmt::format("+{}", amount), 0, text_color::kPlain);
  play_sound(GSD::HealAudio);
  show_blessing();
}

void receive_buff(buff::Support support, std::string_view word) {
  // Set, not added: a second cast while the buff runs restarts its time and cannot stretch it
  // beyond buff::kTicks.
  GSD::HEAL_TIME[support] = buff::kTicks;
  TextShow(word, kSupportWordMargin, text_color::kPlain);
  play_sound(GSD::hozyoAudio);
  show_blessing();
}

void receive_support(skill::HealRow support) {
  if (support == skill::kHeal) receive_heal();
  if (support == skill::kResistance) receive_buff(buff::kProtect, "DEFEBSE UP!!");
  if (support == skill::kAcceleration) receive_buff(buff::kHaste, "ASPD UP!!");
}

class PLayerScript final : public Component {
  static constexpr float MaxFtimes = 5;  // seconds between two tries of the automatic casts

  float times = 1;              // seconds to his next attack
  Countdown Ftimes{MaxFtimes};  // seconds to the next automatic casts
  float aspdbuff = 0;           // the interval that his swing is paced for
  int64_t atkwork = 0;          // the last blow that he took, before its critical
  int critwork = 1;             // its critical's factor
  bool critflg = false;         // whether it was one

  void on_start() override {
    // Both get the same value, so the first attack comes after one full interval, and on_update
    // finds no change of pace until ASPD_GET returns something else.
    times = aspdbuff = GSD::ASPD_GET();
    AnimcSpdChange();
  }

  void AnimcSpdChange() const { pace_swing(aspdbuff); }

  void on_update(float seconds) override {
    if ((times -= seconds) >= 0) return;
    // When the timer runs out with no monster up, or with STAN_FLG or DEAD_FLG set, no attack is
    // saved up: the lines below restart the whole interval. Only that path looks for a changed
    // interval and re-paces the swing.
    if (GSD::M_POPFLG && !GSD::STAN_FLG && !GSD::DEAD_FLG) return ATTACK(ATKCOL_TAG::kStrikes[skill::kAttack]);
    times = GSD::ASPD_GET();
    if (times == aspdbuff) return;
    // The delay goes into the swing's pace alone; times keeps the plain value. With an interval of
    // 0.5 while slowed, aspdbuff is 1.2 and the swing plays at speed 1 instead of 2.5.
    aspdbuff = times + (GSD::SLOW_FLG ? kSlowDelay : 0);
    AnimcSpdChange();
  }

  void on_fixed_update(float seconds) override {
    // The countdown is asked first, so it keeps running before SETUP_FLG is set, and a try that
    // falls due by then is dropped.
    if (!Ftimes.repeats(seconds, MaxFtimes) || !GSD::SETUP_FLG) return;
    for (const auto& [chance, button] : kAutomaticCasts) {
      if (roll::hero_effect(NOW_STATUS_GET(chance), rng())) push_skill_button(button);
    }
  }

  void ATTACK(std::string_view name) {
    // Counters come through here too, so each one also restarts the wait for his next timed
    // attack.
    times = GSD::ASPD_GET();
    launch_at_monster(name);
    swing_weapon();
  }

  Routine AttackCounter() {
    co_await seconds(kCounterDelay);
    if (effects_shown()) announce_counter(GSD::PLAYERGROUP, 95, 1);
    ATTACK(ATKCOL_TAG::kCounter);
  }

  void on_contact(Node& other) override {
    const std::string& colname = other.name();
    if (const auto attack = EATK_TAG::parse(colname)) {
      other.destroy();
      // Each hit is judged on its own: an attack with eatkc 2 makes two rolls to hit and two
      // rounds of counter rolls. A miss or a parry still gives him the chance to counter.
      for (int hit = 0; hit < attack->eatkc; ++hit) {
        meet_hit(*attack);
        roll_counters();
      }
    } else if (const auto support = ATKCOL_TAG::support_named(colname)) {
      other.destroy();
      receive_support(*support);
    }
  }

  void meet_hit(const EATK_TAG& attack) {
    const auto avoid = static_cast<float>(NOW_STATUS_GET(Stat::kAvoid));
    if (!ContinueObject::HitCalc(static_cast<float>(attack.ehit), avoid, kHeroDefends, rng())) {
      TextShow("MISS", 0.1f, text_color::kMiss);
      // A plague attack need not land to work: outside plain areas even a miss calls for the
      // lingering form.
      if (attack.eatkelem == mob::kPlague && current_area_kind() != area::kPlain) inflict_lingering_plague(rng());
    } else if (roll::hero_parry(NOW_STATUS_GET(Stat::kParry), rng())) {
      show_on_hero(GSD::PARRYEFFECT, {1.5f, 0});
      TextShow("PARRY", 0.3f, text_color::kParry);
      play_sound(GSD::GuardAudio);
    } else {
      take_hit(attack);
    }
  }

  void take_hit(const EATK_TAG& attack) {
    const DamageTaken damage = monster_blow_damage({attack.eatk, attack.ecrit, attack.eatkkotei},
                                                   NOW_STATUS_GET(Stat::kDefense), current_protection(), rng());
    atkwork = damage.atkwork;
    critwork = damage.critwork;
    critflg = damage.critflg;
    // HP may fall below 0 here. On a stage TextFixScript sets it to 0 and calls PDead, so death
    // follows at its next pass and not within this call.
    add_to(PLAYER_C::PL_NOW_HP, -damage.amount());
    show_loss();
    ContinueObject::OBJBND(node(), 1);
    if (effects_shown() && GSD::PDGL_COUNTER < kMostHitEffects) {
      play_sound(GSD::DcountAudio);
      show_on_hero(GSD::NATKEFFECT, {1, 0});
      ++GSD::PDGL_COUNTER;
    }
    inflict_ailments(attack.eatkelem, rng());
    // The flurry comes on top of the blow: at 40 damage he loses 40 now and 5 times 40 after it,
    // 240 in all. Each landed hit of a multi-hit attack starts a flurry of its own.
    if (attack.eatkelem == mob::kFlurry) start(AssultDmg(damage.amount()));
  }

  void show_loss() const { TextShow(std::to_string(atkwork * critwork), 0.2f, text_color::kDamage, critflg); }

  // Each blow costs the flurry's own damage, and shows whatever blow the hero took last.
  Routine AssultDmg(int64_t dmg) {
    for (int blow = 0; blow < kFlurryBlows; ++blow) {
      add_to(PLAYER_C::PL_NOW_HP, -dmg);
      if (effects_shown()) {
        show_loss();
        show_on_hero(GSD::AEF_GL[skill_effect::kFlurry], scatter(20));
        play_sound(GSD::Knock3Clip);
      }
      co_await seconds(kFlurryInterval);
    }
  }

  void roll_counters() {
    if (roll::hero_effect(NOW_STATUS_GET(Stat::kCounter), rng())) {
      if (effects_shown()) play_sound(GSD::ReturnAudio);
      start(AttackCounter());
    }
    // A separate roll, so one hit can bring both the counter and this skill.
    if (roll::hero_effect(NOW_STATUS_GET(Stat::kCounterFullImpact), rng())) push_skill_button("ASKILL_1");
  }
};

const auto kRegistered = component<PLayerScript>("PLayerScript");

}  // namespace
