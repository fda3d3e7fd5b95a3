/*
 * Turns the two chosen stage numbers into a running stage. A caller sets them through choose_area
 * or a stage button, then SGo checks that there is a choice and starts LoadingStage, which
 * rebuilds the field behind a guard and shows it after a short wait. The numbers are read again
 * after that wait, so they must not change in between. The label component then rereads the
 * current row ten times a second.
 */
#include "world/stage_start.h"

#include "battle/auto_collect.h"
#include "battle/field_scene.h"
#include "battle/spawn_rules.h"
#include "core/player_settings.h"
#include "core/save_families.h"
#include "economy/economy_scene.h"
#include "pets/field_pets.h"
#include "ui/countdown.h"
#include "ui/feedback.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/sounds.h"
#include "world/place_view.h"
#include "world/stage_drops.h"
#include "world/stage_mode.h"
#include "world/stage_rules.h"
#include "world/stage_state.h"
#include "world/stage_window.h"

namespace {

using namespace GSD;

// Automatic collecting needs a pet to do the carrying.
void bring_pets() {
  if (!ContinueObject::PETPOSITION_RESET()) {
    PLAYER_C::PL_EQAUTO_GET = 0;
    PLAYER_C::ACC_SAVE();
  }
  show_auto_collect_switch();
}

// Keeps the label over the field up to date.
struct FieldTextFixedScript : Component {
  static constexpr float MaxTimes = 0.1f;  // seconds between two refreshes
  Countdown times;

  void on_enable() override { refresh(); }
  void on_update(float seconds) override {
    if (times.repeats(seconds, MaxTimes)) refresh();
  }

  void refresh() {
    // In town the stage number is 0, which names no row, and field_label would throw.
    if (STAGE_NO_GL != kTownStage) node().set_text(field_label(ContinueObject::INTA_GET()));
  }
};

const auto kLabel = component<FieldTextFixedScript>("FieldTextFixedScript");
const auto kRegistered = component<STAGE_GO_SCRIPT>("STAGE_GO_SCRIPT")
                             .handler("SGo", &STAGE_GO_SCRIPT::SGo)
                             .handler("TownBackWNDON", &STAGE_GO_SCRIPT::TownBackWNDON);

}  // namespace

void STAGE_GO_SCRIPT::SGo() {
  // Only the stage window fills the labels that stage_is_chosen reads. Mazes, islands and slates
  // are entered without them, so their kind lets them through.
  if (STAGE_NO_GL == kTownStage || (!stage_is_chosen() && current_area_kind() == area::kPlain)) return;
  STAGE_SPRITE_SET();
  start(LoadingStage());
}

Routine STAGE_GO_SCRIPT::LoadingStage() {
  GuardON();
  clear_field();
  MOBLIST_SET();
  DROPLIST_SET();
  GAGE_SHOW(0);
  co_await seconds(0.1f);

  STAGE_ON();
  STAGEWND->set_active(false);
  GuardOFF();
  FIELD_GUI->set_active(true);
  // Both tests are needed: the number of the Retirement window is also in force on normal stages,
  // which do have monsters.
  const bool has_monsters = !in_special_area() || STAGE_SP_NO_GL != area::kRetirement;
  STAGE_FLG_GL = has_monsters ? 1 : 0;
  if (has_monsters) ContinueObject::LABEL_POPUP(in_slate_battle() ? SLATE_FIELD_NAME : NOW_STAGE_GET().S_NAME);
  if (STAGE_SP_NO_GL == area::kPassy) PASSYWND->set_active(false);
  bring_pets();
  FIELD_WAKU_OFF();
  // Comes last because this component's own node goes with its parent.
  if (current_area_kind() == area::kMaze) node().parent()->destroy();
}

void STAGE_GO_SCRIPT::TownBackWNDON() {
  play_sound(KeyInAudio);
  GuardON();
  TownBackWND->set_active(true);
  ContinueObject::OBJBND(TownBackWND);
}

void start_chosen_stage() { COGL->get<STAGE_GO_SCRIPT>().SGo(); }

void choose_area(area::Number number) {
  STAGE_NO_GL = kSpecialStage;
  STAGE_SP_NO_GL = number;
}

void forget_chosen_stage() {
  // Leaves the window's labels alone, which is why SGo tests the number as well as the labels.
  STAGE_NO_GL = kTownStage;
  STAGE_SP_NO_GL = area::kNone;
}

NodeRef open_entry_window(area::Number number, std::string_view name) {
  // The numbers are set first, since describe_chosen_area is handed only the window and not the
  // area.
  choose_area(number);
  const NodeRef window = open_with_flourish(name);
  describe_chosen_area(window);
  return window;
}
