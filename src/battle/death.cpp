/*
 * Carries the hero from his death back to a stage or to town. PDead raises DEAD_FLG and opens the
 * window; DeadLoop then counts the seconds down. The end of the countdown and the close button
 * lead to REBORN, the other button to LoadingTown. Every way out passes through end_death, which
 * clears the field and lowers the flag, so that PDead can work again. A death in a slate battle
 * skips the window and goes straight home.
 */
#include "battle/death.h"

#include <fmt/format.h>

#include "battle/field_scene.h"
#include "battle/recovery_rules.h"
#include "core/player_hero.h"
#include "core/player_progress.h"
#include "core/save_families.h"
#include "engine/base/saturate.h"
#include "engine/scene.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/sounds.h"
#include "world/stage_mode.h"
#include "world/stage_state.h"
#include "world/town.h"

namespace {

constexpr int kDeathTip = 15;  // in GSD::FLG_LIST
constexpr float kAboveFighters = 210;

void write_countdown() { GSD::DEADWND_SECONDS->set_text(fmt::format("Resurrection countdown{} s", GSD::DEAD_TIME)); }

void end_death() {
  clear_field();
  GSD::M_POPFLG = false;
  GSD::GAGE_SHOW(0);
  GSD::DEAD_FLG = false;
  GSD::DEAD_TIME = GSD::DEAD_TIME_MAX;
  GSD::DEADWND->set_active(false);
}

void trade_fields_for_health() {
  // A reference, so the assignment below changes the stage's own record. LoadingTown and REBORN
  // both pay through here.
  int& field = NOW_STAGE_GET().FIELD_CNT;
  field = field_after_death(field);
  add_to(PLAYER_C::PL_NOW_HP, kFullHeal);
  cure_ailments();
}

void LoadingTown() {
  end_death();
  trade_fields_for_health();
  return_to_town(town::kAtHome);
}

void close_slate_maze() {
  LoadingTown();
  ContinueObject::IWindowShow("Maze is closed because you died...");
  GSD::SLATE_NOW_NO = 0;
  GSD::SLATE_RATE_BUFF = 0;
  GSD::SLATE_LV_GL = 1;
}

class DeadLoop final : public Component {
  float times = 1;  // seconds to the next step of the countdown

  void on_update(float seconds) override {
    // The timer runs only while he lies dead on a stage.
    if (!GSD::DEAD_FLG || GSD::STAGE_NO_GL == kTownStage || (times -= seconds) > 0) return;
    times = 1;
    // REBORN sets DEAD_TIME back to its maximum and hides the window, so the text written next is
    // already the one for a new countdown.
    if (--GSD::DEAD_TIME <= 0) ContinueObject::REBORN();
    write_countdown();
  }
};

struct DeadScript final : Component {
  void DEAD_CLOSE() { ContinueObject::REBORN(); }

  void RETURN_TOWN() {
    // Without this test, a press in town would take fields again.
    if (GSD::STAGE_NO_GL != kTownStage) LoadingTown();
  }
};

const auto kLoop = component<DeadLoop>("DeadLoop");
const auto kButtons = component<DeadScript>("DeadScript")
                          .handler("DEAD_CLOSE", &DeadScript::DEAD_CLOSE)
                          .handler("RETURN_TOWN", &DeadScript::RETURN_TOWN);

}  // namespace

void PDead() {
  if (GSD::DEAD_FLG) return;
  const bool first_death = GSD::FLG_LIST[kDeathTip] == 0;
  if (first_death) {
    GSD::FLG_LIST[kDeathTip] = 1;
    // Saved at once, so the tip does not return after a restart.
    PLAYER_C::FLG_SAVE();
    ContinueObject::IWindowShow(
        "You will resurrect 10 Stages back when you die. Try again after enhancing Equipment and leveling up.");
  }
  play_sound(GSD::DcountAudio);
  // Leaves before DEAD_FLG is raised, so no countdown starts.
  if (in_slate_battle()) return close_slate_maze();

  GSD::DEAD_FLG = true;
  GSD::DEAD_TIME = GSD::DEAD_TIME_MAX;
  write_countdown();
  GSD::DEADWND->child("Cost")->set_text(GSD::STAGE_SP_NO_GL == area::kMaterialIsland
                                            ? "Reviving takes you home. Leaving now costs 10 fields."
                                            : "Either way you are healed and go back 10 fields.");
  // The tip waits right behind the window. Without one, the window leaves the fallen hero in view.
  GSD::DEADWND->set_position({0, first_death ? 0 : kAboveFighters});
  GSD::DEADWND->set_active(true);
  GSD::PLANIM_GL->play("fall");
}

void ContinueObject::REBORN() {
  end_death();
  // Returns before the trade below, so going home this way takes no fields and neither heals nor
  // cures him here.
  if (GSD::STAGE_NO_GL == kTownStage || GSD::STAGE_SP_NO_GL == area::kMaterialIsland || in_slate_battle()) {
    return return_to_town(town::kAtHome);
  }
  trade_fields_for_health();
  GSD::STAGE_SAVE();
  play_sound(GSD::HealAudio);
  GSD::PLANIM_GL->play("rise");
}
