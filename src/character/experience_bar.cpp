// The level-up engine with the HUD's experience bar.
#include <fmt/format.h>

#include "character/ability_window.h"
#include "character/level_rules.h"
#include "core/player_hero.h"
#include "core/run_state.h"
#include "engine/base/number_format.h"
#include "engine/scene.h"
#include "ui/countdown.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/sounds.h"

namespace {

using namespace PLAYER_C;

// The material reward is told in the run that brings it, but the level message waits for
// `finished`. A windfall worth 450 levels takes runs of 200, 200 and 50, and only the last one
// announces the level.
void announce(const LevelUps& gained) {
  if (gained.material_reward) {
    ContinueObject::IWindowShow(
        "300 of each kind of material as the reward of reaching Level 65 for the first time! Now you can Retire in "
        "the Stages menu!");
  }
  if (!gained.finished) return;
  show_unspent_points();
  ContinueObject::POP_F_MESSAGE(fmt::format("Level {}!", PL_LV));
  if (gained.first_ever) {
    ContinueObject::IWindowShow("Level up! Allocate Ability Points and Skill Points in the Ability menu.");
  }
}

// Polls the hero's experience instead of being told of changes: it buys the levels that are due,
// then redraws only if the level or the experience differs from what was last drawn.
class ExpFixedText : public Component {
  static constexpr float Mtimes = 0.12f;

  void on_update(float seconds) override {
    if (!GSD::SETUP_FLG || !times.repeats(seconds, Mtimes)) return;
    // At the cap experience still comes in but buys nothing, so the bar is drawn once, full, and then left alone.
    if (PL_LV >= GSD::LVLIMIT) {
      if (shown_level_ != PL_LV) show_cap();
      return;
    }
    // With a cost of 110 and 130 experience this is -20, so a level is due; exactly 0 is enough
    // too.
    lbuff = next_level_cost() - PL_EXP;
    if (lbuff <= 0) announce(gain_due_levels([] { play_sound(GSD::ItemGetAudio); }));
    // The levels just gained may have reached the cap, where there is no next level to measure
    // progress against.
    if (PL_LV >= GSD::LVLIMIT) return show_cap();
    if (PL_LV != shown_level_ || PL_EXP != shown_experience_) show_progress();
  }

  void show_cap() {
    shown_level_ = PL_LV;
    GSD::EXP_TR->set_scale({-1, 1});
    GSD::REMAIN_VALUE->set_text("");
    GSD::REMAIN_PERCENT->set_text("Max Level.");
    find_node("RemainCaption")->show(false);
  }

  void show_progress() {
    shown_level_ = PL_LV;
    shown_experience_ = PL_EXP;
    const Decimal share = PL_EXP / next_level_cost();
    // The bar moves in steps of a hundredth, and its x scale is negative: 55 of 110 gives -0.5, as
    // -1 is full.
    const float explbuff = parse_float(share.fixed(2)).value_or(0);
    GSD::EXP_TR->set_scale({-explbuff, 1});
    GSD::REMAIN_VALUE->set_text((next_level_cost() - PL_EXP).fixed(0));
    find_node("RemainCaption")->show();
    GSD::REMAIN_PERCENT->set_text((share * 100).fixed(2) + "％ until Level up.");
  }

  Countdown times{Mtimes};
  Decimal lbuff;  // what the next level still wanted when this run began
  int shown_level_ = 0;
  Decimal shown_experience_;
};

const auto kLevelUps = component<ExpFixedText>("ExpFixedText");

}  // namespace
