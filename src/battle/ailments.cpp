/*
 * Rolls a hit's ailments against the hero's resistances, then runs them down second by second.
 * Hits write only tick counts; PoisonStanScript turns each count into a running flag, takes poison
 * damage and shows icons and effects. The monster's stun runs through the same count_down, but on
 * its own timer in the fixed update. Counts and flags are globals that kAilments ties together by
 * ailment::Id.
 */
#include "battle/ailments.h"

#include "battle/damage_rules.h"
#include "battle/field_effects.h"
#include "battle/field_scene.h"
#include "battle/recovery_rules.h"
#include "character/stat_rules.h"
#include "core/player_hero.h"
#include "engine/scene.h"
#include "engine/ui/widgets.h"
#include "ui/countdown.h"
#include "world/monster_table.h"
#include "world/stage_state.h"

namespace {

struct Ailment {
  int& ticks;
  bool& running;
  Stat resistance;
  std::string_view effect;  // the template that shows a second of it
  std::string_view word;
  int word_at;  // the word shows when this many ticks are left; 0 for always
};

// clang-format off
constexpr Ailment kAilments[ailment::kCount] = {
    {GSD::PoisonTime, GSD::POISON_FLG, Stat::kPoisonResist, "PoisonEffect", "",      0},
    {GSD::StanTime,   GSD::STAN_FLG,   Stat::kStunResist,   "StunEffect",   "STAN",  0},
    {GSD::SlowTime,   GSD::SLOW_FLG,   Stat::kSlowResist,   "SlowEffect",   "SLOW",  5},
    {GSD::RevTime,    GSD::REV_FLG,    Stat::kCurseResist,  "CurseEffect",  "CURSE", 3},
};

using Ticks = std::array<int, ailment::kCount>;

constexpr std::pair<mob::Special, Ticks> kTicksOfSpecial[] = {
    //                 poison stun slow curse
    {mob::kPoison,     {5,    0,   0,   0}},
    {mob::kStun,       {0,    1,   0,   0}},
    {mob::kSlow,       {0,    0,   5,   0}},
    {mob::kPoisonStun, {5,    1,   0,   0}},
    {mob::kPoisonSlow, {5,    0,   5,   0}},
    {mob::kPlague,     {5,    1,   5,   0}},
    {mob::kCurse,      {0,    0,   0,   3}},
    {mob::kDoom,       {5,    1,   5,   3}},
};
constexpr Ticks kLingeringPlague = {20, 2, 20, 0};
// clang-format on

constexpr Color kPoisonNumber = {0x88, 0x3A, 0xB9, 0xFF};
constexpr Color kAilmentWord = {0xFF, 0xDE, 0x2B, 0xFF};
constexpr Vec2 kHeadAboveMiddle = {0, 0.6f};

// Each ailment is rolled by itself. Success replaces the count and does not add to it, so a hero
// with 12 ticks of poison left falls to 5 on a new kPoison hit. A failed roll leaves the old count
// as it was.
void inflict(const Ticks& ticks, Random& random) {
  for (int id = 0; id < ailment::kCount; ++id) {
    if (ticks[id] > 0 && roll::ailment_takes_hold(GSD::NOW_STATUS_GET(kAilments[id].resistance), random)) {
      kAilments[id].ticks = ticks[id];
    }
  }
}

// Whether the ailment runs through the coming second.
bool count_down(int& ticks, bool& running, NodeRef icon) {
  // Judged before the decrement, so a count of 1 still gives a full second: this tick takes it to
  // 0 with the flag up, and the next lowers the flag.
  running = ticks > 0;
  if (running) --ticks;
  icon->show(running);
  return running;
}

class PoisonStanScript final : public Component {
  Countdown times{1};   // seconds to the hero's next tick
  Countdown Mtimes{1};  // and to the monster's

  void on_update(float seconds) override {
    // In town the counts stand still, and so does the timer, because the first test skips
    // repeats().
    if (GSD::STAGE_NO_GL == kTownStage || !times.repeats(seconds, 1)) return;
    for (int id = 0; id < ailment::kCount; ++id) tick(static_cast<ailment::Id>(id));
    close_ranks(GSD::PLICON);
  }

  void on_fixed_update(float seconds) override {
    if (GSD::STAGE_NO_GL == kTownStage || !Mtimes.repeats(seconds, 1)) return;
    // count_down comes first so that the stun runs out even with effects hidden or no monster
    // alive.
    if (count_down(GSD::MobStanTime, GSD::MOB_STAN_FLG, GSD::MOBICON[0]) && effects_shown() && GSD::M_POPFLG) {
      place_effect(Template::named("StunEffect"), screen_point(GSD::MOB_GROUP, kHeadAboveMiddle));
    }
  }

  static void tick(ailment::Id id) {
    const Ailment& ailment = kAilments[id];
    // Must be read before count_down takes its tick. A fresh slow hit shows its word at once, at
    // 5, while lingering plague starts at 20 and shows it only when 5 are left.
    const bool announced = ailment.word_at == 0 || ailment.word_at == ailment.ticks;
    if (!count_down(ailment.ticks, ailment.running, GSD::PLICON[id])) return;
    const int64_t damage = id == ailment::kPoison ? poison_damage(PLAYER_C::PL_NOW_HP) : 0;
    PLAYER_C::PL_NOW_HP -= damage;

    // The damage is already taken, so hiding effects changes only what is seen.
    if (!effects_shown()) return;
    place_effect(Template::named(ailment.effect),
                 screen_point(GSD::PLAYERGROUP, id == ailment::kStun ? kHeadAboveMiddle : Vec2()));
    if (id == ailment::kPoison) {
      TextShow(std::to_string(damage), kPoisonNumber);
    } else if (announced) {
      TextShow(ailment.word, kAilmentWord);
    }
  }

  static void TextShow(std::string_view dmtext, Color color) {
    show_over_hero(GSD::HEAL_SHOW, dmtext, 0.3f).set_color(color);
  }
};

const auto kRegistered = component<PoisonStanScript>("PoisonStanScript");

}  // namespace

void inflict_ailments(int special, Random& random) {
  for (const auto& [code, ticks] : kTicksOfSpecial) {
    if (code == special) inflict(ticks, random);
  }
}

void inflict_lingering_plague(Random& random) { inflict(kLingeringPlague, random); }

// Ends these at once, flags and icons included, without waiting for the next tick. Stun is not in
// the list and keeps its count.
void cure_ailments() {
  for (const ailment::Id id : {ailment::kPoison, ailment::kSlow, ailment::kCurse}) {
    kAilments[id].ticks = 0;
    kAilments[id].running = false;
    if (GSD::PLICON[id]) GSD::PLICON[id]->hide();
  }
}
