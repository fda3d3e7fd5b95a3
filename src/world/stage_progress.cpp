/*
 * Records what the player has finished and pays for it. STAGE_CLEARFUNC sends a clear down one of
 * three paths: slate maze, special area or numbered stage. Rewards for a first clear go through
 * pay_first_clear; one that finds no room is announced as waiting, and OwedRewardDelivery tries it
 * again at intervals until it fits. Places that can be replayed have their row reset before the
 * player is sent home.
 */
#include "world/stage_progress.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "core/player_progress.h"
#include "core/player_records.h"
#include "core/player_settings.h"
#include "core/run_state.h"
#include "core/save_families.h"
#include "engine/base/saturate.h"
#include "engine/scene.h"
#include "items/inventory.h"
#include "items/item_table.h"
#include "items/item_window.h"
#include "pets/slate_reward_window.h"
#include "sdk/game_events.h"
#include "ui/countdown.h"
#include "ui/messages.h"
#include "ui/text_table.h"
#include "world/stage_mode.h"
#include "world/stage_rules.h"
#include "world/stage_state.h"
#include "world/town.h"

namespace {

using namespace GSD;
using ContinueObject::IWindowShow;

constexpr int kAutoCollectTip = 16;     // in FLG_LIST
constexpr float kDeliveryInterval = 1;  // seconds between two looks for room for an owed reward

// "Expendable inventory is full. Godly Chest [Thunder] will be given as soon as there is room."
std::string waiting_message(const FirstClear& reward) {
  const ITEM_C& item = ITEMDIC.at(reward.item_id);
  const bool supply = item.ITEM_ELEM == inv_kind::kSupply;
  return fmt::format("{} {} will be given as soon as there is room.",
                     supply ? TEXT_C::ContinueObject_41 : TEXT_C::ContinueObject_42, item.ITEM_NAME);
}

// For the two places that can be played again and again.
void reset_and_leave(STAGE_C& row, town::Arrival arrival) {
  // The next visit starts uncleared at field 1.
  row.S_CLEAR_FLG = 0;
  row.FIELD_CNT = 1;
  return_to_town(arrival);
}

void clear_slate_maze() {
  ContinueObject::SLATE_REM_WND();
  SLATE_FIELD_NAME.clear();
  SLATE_NOW_NO = 0;
  SLATE_RATE_BUFF = 0;
  SLATE_LV_GL = 1;
  reset_and_leave(current_special_row(), town::kAtRuins);
}

// The event is recorded only once the reward is really paid. With no room that is left to
// deliver_owed_first_clears, so it is not recorded twice.
void reward_first_clear(const FirstClear& reward) {
  switch (pay_first_clear(reward)) {
    case FirstClearResult::kPaid:
      if (reward.event) record_game_event(reward.event);
      return IWindowShow(reward.message);
    case FirstClearResult::kNoRoom: return IWindowShow(waiting_message(reward));
    case FirstClearResult::kNothingDue: return;
  }
}

void clear_special_area() {
  // The row is taken before any trip home, because return_to_town forgets the chosen stage. The
  // reference is still used afterwards for the hammer roll.
  STAGE_C& row = current_special_row();
  row.S_CLEAR_FLG = 1;
  if (const FirstClear* reward = first_clear_of(row.S_NO)) reward_first_clear(*reward);
  if (row.S_NO == area::kPassy) return_to_town(town::kAtHome);
  if (row.S_NO == area::kMaterialIsland) {
    IWindowShow("Material Island cleared. It will be available again after a while.");
    reset_and_leave(row, town::kAtHome);
  }
  if (roll_awaken_hammer(row.S_NO, rng())) ITEM_INV_ADD(item::kAwakenHammer, 1);
}

void explain_auto_collect_once() {
  if (std::exchange(FLG_LIST[kAutoCollectTip], 1) != 0) return;
  PLAYER_C::FLG_SAVE();
  IWindowShow(
      "Take at least one pet to the maze to activate the \"Auto Equipment Collecting\" switch. Equipment will be "
      "automatically collected to Inventory when it's on. (* Items won't be collected when the Inventory is full.)");
}

void clear_numbered_stage() {
  NOW_STAGE_GET().S_CLEAR_FLG = 1;
  // The last stage is marked as cleared, but the stage number and the counters stay where they are
  // and nothing is announced.
  if (STAGE_NO_GL >= LIMIT_STAGE) return;
  ++STAGE_NO_GL;
  add_to(PLAYER_C::PL_SCLEAR, 1);
  add_to(PLAYER_C::PL_ACC_STAGE, 1);
  PLAYER_C::STAGEADDSAVE();
  PLAYER_C::ACC_SAVE();
  const auto announce = PLAYER_C::KEIRYOU != 0 ? ContinueObject::InstantText : ContinueObject::LABEL_POPUP;
  // The stage number has already moved on, so this names the new stage: after beating stage 8 it
  // is the name of stage 9.
  announce(current_normal_row().S_NAME);
  explain_auto_collect_once();
}

// Looks for room for the owed rewards, wherever the player is, and hands over each that now fits.
struct OwedRewardDelivery : Component {
  Countdown times{kDeliveryInterval};

  void on_update(float seconds) override {
    // SETUP_FLG is tested first, so the countdown does not run until it is set.
    if (SETUP_FLG && times.repeats(seconds, kDeliveryInterval)) deliver_owed_first_clears();
  }
};

const auto kDelivery = component<OwedRewardDelivery>("OwedRewardDelivery");

}  // namespace

void deliver_owed_first_clears() {
  for (const FirstClear& reward : first_clears()) {
    if (ROKUTEN_LIST.at(reward.flag) != first_clear::kOwed) continue;
    // A reward that still does not fit stays owed for the next round. The loop goes on, since a
    // later one may belong in an inventory that has room.
    if (pay_first_clear(reward) != FirstClearResult::kPaid) continue;
    show_arrivals();
    if (reward.event) record_game_event(reward.event);
    IWindowShow(reward.message);
  }
}

void ContinueObject::STAGE_UP() { add_to(NOW_STAGE_GET().FIELD_CNT, 1); }

void ContinueObject::STAGE_CLEARFUNC() {
  const SaveBatch batch;
  // The slate battle has to be tested first: it also uses the current special row, and the
  // special-area path would mark that row as cleared instead of resetting it.
  if (in_slate_battle()) {
    clear_slate_maze();
  } else if (in_special_area()) {
    clear_special_area();
  } else {
    clear_numbered_stage();
  }
}
