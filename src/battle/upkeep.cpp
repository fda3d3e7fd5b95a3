// The hero's slow changes: regeneration, everywhere, and the timed buffs, which run down on stages only.
#include <fmt/format.h>

#include "battle/field_scene.h"
#include "battle/recovery_rules.h"
#include "character/stat_rules.h"
#include "core/player_hero.h"
#include "core/run_state.h"
#include "engine/scene.h"
#include "ui/countdown.h"
#include "world/stage_state.h"

namespace {

class AUTOHEAL_SCRIPT final : public Component {
  Countdown HTimes{5};  // seconds to the next HP tick
  Countdown TTimes{5};  // and to the next TP tick

  void on_fixed_update(float seconds) override {
    if (HTimes.runs_out(seconds)) {
      HTimes.left = GSD::HTT_GET(GSD::kHpRegeneration);
      // A dead hero's HP stays where it fell: a tick would lift it, even a drain to the last point.
      if (!GSD::DEAD_FLG)
        PLAYER_C::PL_NOW_HP = after_regeneration(PLAYER_C::PL_NOW_HP, GSD::NOW_STATUS_GET(Stat::kHpRegen));
    }
    if (TTimes.runs_out(seconds)) {
      TTimes.left = GSD::HTT_GET(GSD::kTpRegeneration);
      PLAYER_C::PL_NOW_TP = after_regeneration(PLAYER_C::PL_NOW_TP, GSD::NOW_STATUS_GET(Stat::kTpRegen));
    }
  }
};

void tick_buffs(std::span<int> counts, int slot) {
  for (int& count : counts) {
    if (count >= 1) {
      GSD::HEAL_FLG[slot] = --count > 0;
      GSD::HEAL_OBJ[slot]->show(count > 0);
      GSD::HEAL_TEXT[slot]->set_text(fmt::format("{} s", count));
    }
    ++slot;
  }
  close_ranks(GSD::HEAL_OBJ);
}

// The buffs of support skills and charms. Its clock runs on in town, so a stage begins with a tick.
class HEAL_MANAGE final : public Component {
  static constexpr float MaxTimes = 0.995f;
  Countdown times{5};

  void on_fixed_update(float seconds) override {
    if (!times.runs_out(seconds) || GSD::MAPFLG != 0) return;
    times.left = MaxTimes;
    tick_buffs(GSD::HEAL_TIME, buff::slot_of(buff::kProtect));
  }
};

// The buffs of juices. Its clock stands still in town.
class PosionTimeManager final : public Component {
  static constexpr float Maxtimes = 0.998f;
  Countdown times{Maxtimes};

  void on_update(float seconds) override {
    if (!GSD::SETUP_FLG || GSD::MAPFLG != 0 || !times.repeats(seconds, Maxtimes)) return;
    tick_buffs(GSD::POSION_TIME, buff::slot_of(buff::kAttackSpeed));
  }
};

const auto kRegistered =
    std::tuple(component<AUTOHEAL_SCRIPT>("AUTOHEAL_SCRIPT"), component<HEAL_MANAGE>("HEAL_MANAGE"),
               component<PosionTimeManager>("PosionTimeManager"));

}  // namespace
