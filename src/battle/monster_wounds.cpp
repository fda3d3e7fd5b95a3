// The monster's side of the hero's strikes: whether one lands, its blows, and what they give the hero.
#include "battle/attack_object.h"
#include "battle/damage_rules.h"
#include "battle/field_effects.h"
#include "battle/field_scene.h"
#include "battle/monster.h"
#include "character/skill_table.h"
#include "character/stat_rules.h"
#include "core/player_hero.h"
#include "engine/base/number_format.h"
#include "engine/base/saturate.h"
#include "engine/scene.h"
#include "ui/feedback.h"
#include "ui/sounds.h"
#include "world/stage_state.h"

using GSD::NOW_STATUS_GET;

namespace {

constexpr float kBlowInterval = 0.08f;
// These two limit only what is shown and heard: later blows of a long strike still do their
// damage.
constexpr int kMostNumbersOfStrike = 10;
constexpr int kMostSoundsOfStrike = 3;
constexpr float kEffectScatter = 20;

// With more damage numbers on screen, first the accents and then the slash itself fall silent.
bool field_is_calm() { return GSD::DGL_COUNTER <= 2; }
bool field_is_flooded() { return GSD::DGL_COUNTER > 7; }

// Played once for each strike that lands, while show_blow runs for single blows. Only the normal
// attack's sounds depend on effects_shown().
void play_landing(skill::AttackRow kind) {
  if (kind == skill::kAttack && effects_shown() && !field_is_flooded()) {
    play_sound(GSD::SlashClipScript_GL);
    play_sound(GSD::DagekiAudio);
  } else if (kind == skill::kFullImpact) {
    // Twice at once is louder than a kill, which has the same sound.
    play_sound(GSD::KnockClip);
    play_sound(GSD::KnockClip);
  } else if (kind == skill::kBladeRush) {
    play_sound(GSD::Knock2Clip);
  } else if (kind == skill::kShockingShot && field_is_calm()) {
    play_sound(GSD::Knock3Clip);
  }
}

// The sounds come before the EF_FLG_GL test, so that flag turns off only the pictures. The
// counting sound is for strikes of several blows and stops after the third.
void show_blow(skill::AttackRow kind, int blow, int blows, bool critical) {
  if (critical && field_is_calm()) play_sound(GSD::CriticalClip_GL);
  if (blows >= 2 && blow < kMostSoundsOfStrike) play_sound(GSD::DcountAudio);
  if (!GSD::EF_FLG_GL) return;
  const auto show = [](Template effect, float scale) {
    place_effect(effect, screen_point(GSD::MOB_GROUP) + scatter(kEffectScatter), scale);
  };
  if (kind != skill::kAttack) show(GSD::AEF_GL[kind], 2);
  if (kind == skill::kShockingShot) show(GSD::AEF_GL[skill_effect::kFlurry], 3);
  if (kind == skill::kAttack && blow == 0 && !GSD::FLG007 && field_is_calm()) show(GSD::NATKEFFECT2, 1.5f);
}

// Runs for each blow that isn't parried, so a strike of several blows earns TP several times.
void gain_tp(skill::AttackRow kind) {
  const int earned = tp_of_blow(kind, SKILL_C::DETAIL_ATK_LIST[kind].syouhitp, PLAYER_SLV_C::S_ATK_ARRAY[kind]);
  PLAYER_C::PL_NOW_TP =
      tp_after_blow(PLAYER_C::PL_NOW_TP, NOW_STATUS_GET(Stat::kTp), earned, NOW_STATUS_GET(Stat::kTpGain));
}

// The addition saturates before the cap is applied, so a huge amount can't wrap around. HP already
// above the maximum is brought down to it.
void gain_hp(int64_t amount) {
  PLAYER_C::PL_NOW_HP = std::min<int64_t>(saturating_add(PLAYER_C::PL_NOW_HP, amount), NOW_STATUS_GET(Stat::kHp));
}

// A drain of 0 skips both the gain and its text. Life steal is separate: it comes on top of the
// drain in the same blow, and the curse doesn't enter its amount.
void drain(double damage) {
  const bool cursed = GSD::RevTime >= 1;
  if (const int64_t hp = drain_amount(damage, NOW_STATUS_GET(Stat::kHpDrain), cursed)) {
    gain_hp(hp);
    ContinueObject::TextShow(std::to_string(hp), 0.3f, cursed ? text_color::kCursed : text_color::kHpDrain, false,
                             true);
  }
  if (const int64_t tp = drain_amount(damage, NOW_STATUS_GET(Stat::kTpDrain), cursed)) {
    add_to(PLAYER_C::PL_NOW_TP, tp);
    ContinueObject::TextShow(std::to_string(tp), 0.8f, cursed ? text_color::kCursed : text_color::kTpDrain, false,
                             true);
  }
  if (GSD::POSION_TIME[buff::kLifeSteal] >= 1) {
    const int64_t stolen = life_steal_amount(damage);
    gain_hp(stolen);
    ContinueObject::TextShow(std::to_string(stolen), 0.3f, text_color::kHpDrain);
  }
}

}  // namespace

// Lets a strike land once: its node is destroyed on contact, hit or miss, after its name has been
// read for the kind and the counter. Contacts before SetupF or with other nodes are ignored and
// leave the node alone. A miss ends here, with no stun, TP or drain.
void MobMainScript::on_contact(Node& other) {
  const std::optional<skill::AttackRow> kind = ATKCOL_TAG::strike_named(other.name());
  if (!SetupF || !kind) return;
  const bool may_counter = other.name() == ATKCOL_TAG::kStrikes[skill::kAttack];
  other.destroy();

  GSD::ENDATK = NOW_STATUS_GET(Stat::kAttack);
  // These factors are members that take_blow reads for every blow, so they must be set before the
  // routine starts. Another contact during a running strike replaces them for its remaining blows
  // too.
  END_DP = damage_factor(NOW_STATUS_GET(Stat::kDamage));
  STR_DP = strength_factor(NOW_STATUS_GET(Stat::kStr));
  const auto accuracy = static_cast<float>(NOW_STATUS_GET(Stat::kHit));
  if (!ContinueObject::HitCalc(accuracy, static_cast<float>(AVOID), kMonsterDefends, rng())) {
    return ContinueObject::POP_DAMAGE("MISS", false);
  }
  play_landing(*kind);
  // Rolled once for the whole strike, however many blows follow.
  roll_stun(*kind);
  start(AttackIE(*kind, may_counter));
}

void MobMainScript::roll_stun(skill::AttackRow kind) const {
  if (kind == skill::kAttack && !mobc.is_boss()) {
    if (roll::stun_by_attack(NOW_STATUS_GET(Stat::kStun), GSD::STAGE_SP_NO_GL, rng())) GSD::MobStanTime = 1;
  } else if (kind == skill::kBladeRush) {
    const bool certain = !mobc.is_boss() && current_area_kind() == area::kPlain;
    if (certain || roll::stun_by_blade_rush(rng())) GSD::MobStanTime = 1;
    // Has to come after the roll, since it overrules it: from kDemonNest up a blade rush leaves no
    // stun time, not even what was left from before.
    if (GSD::STAGE_SP_NO_GL >= area::kDemonNest) GSD::MobStanTime = 0;
  }
}

// The number of blows is fixed at the start, and the wait falls between blows, so five blows span
// four waits, 0.32 seconds. Parry is rolled for each blow on its own, and a parried one brings no
// damage, TP, drain or counter.
Routine MobMainScript::AttackIE(skill::AttackRow kind, bool may_counter) {
  const int blows = blows_of_strike(kind, NOW_STATUS_GET(Stat::kAttackCount), PLAYER_SLV_C::S_ATK_ARRAY[kind]);
  for (int blow = 0; blow < blows; ++blow) {
    if (blow > 0) co_await seconds(kBlowInterval);
    if (uses_special(mob::kParry)) {
      ContinueObject::TextShowHeal("PARRY", 1);
      if (field_is_calm()) play_sound(GSD::GuardAudio);
    } else {
      take_blow(kind, blow, blows, may_counter);
    }
  }
}

// ATKELEM holds a single special, so a monster that parries never counters. The roll is made only
// when the special is its own and it isn't stunned.
bool MobMainScript::uses_special(mob::Special special) const {
  return ATKELEM == special && !GSD::MOB_STAN_FLG && roll::monster_special(ATKPER, rng());
}

// DamageShow comes last because it may end in Dead(). The counter is started before it, so even
// the fatal blow can be answered. The drain uses the full damage: 5000 on a monster with 100 HP
// left still counts as 5000.
void MobMainScript::take_blow(skill::AttackRow kind, int blow, int blows, bool may_counter) {
  gain_tp(kind);
  const DamageDealt damage = hero_blow_damage(current_hero_blow(kind, END_DP, STR_DP), {DEF, DMGCUT, CRITM}, rng());
  if (effects_shown()) show_blow(kind, blow, blows, damage.critical);
  drain(damage.amount);
  if (may_counter && uses_special(mob::kCounter)) start(AttackCounter());
  DamageShow(damage.amount, damage.critical, blow);
}

void MobMainScript::DamageShow(double dmg, bool cflg, int cnt) {
  if (cnt < kMostNumbersOfStrike) ContinueObject::POP_DAMAGE(double_text(dmg), cflg);
  if (cnt == 0 && effects_shown()) ContinueObject::OBJSHAKE(node());
  // The damage is a double that may exceed the range of NHP, hence the saturation. NHP may end
  // below 0, which hp_bar_share shows as empty.
  add_to(NHP, -saturate<int64_t>(dmg));
  if (NHP > 0) return GAGE_CHANGE();
  // Must precede Dead(), because show_fall reads the sprite and size from the monster's own
  // picture.
  if (effects_shown()) show_fall();
  Dead();
}

// Its node goes at once, so a copy of its picture does the falling.
void MobMainScript::show_fall() const {
  const NodeRef picture = place_effect(Template::named("MonsterFall"), screen_point(mobimg), scale)->child("mobimg");
  picture->set_sprite(mobimg->sprite());
  picture->set_size(mobimg->size());
}
