/*
 * Answers questions about progress from the stage rows, the player's level and the monster table,
 * and settles first-clear rewards. The questions change nothing; pay_first_clear alone writes,
 * moving a reward's entry in ROKUTEN_LIST to given or owed before anything is handed over. The
 * label and the Shrine check read the rows live, so a clear shows at the next call.
 */
#include "world/stage_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "battle/spawn_rules.h"
#include "character/clear_record.h"
#include "character/retirement_rules.h"
#include "core/income.h"
#include "core/player_progress.h"
#include "core/save_families.h"
#include "items/inventory.h"
#include "world/stage_state.h"

namespace {

using namespace area;

constexpr std::array kHammerAreas{
    kInfiniteMaze, kCollapsedUnderground, kFrozenCave, kPrimalWoods, kGodlyLight, kDemonRealm,
    kVoid,         kDimensionInBetween,   kShrine,     kEndMaze};

// The Shrine message names the uncleared areas in this order.
constexpr std::array kShrineTrials{kGhostShip,  kChainedMaze,        kBanditWoods, kCollapsedUnderground,
                                   kFrozenCave, kPrimalWoods,        kGodlyLight,  kDemonRealm,
                                   kVoid,       kDimensionInBetween, kDemonNest,   kDessertIsland,
                                   kSeabedCave};

// Each name is followed by a blank.
std::string uncleared_shrine_trials() {
  std::string names;
  for (const int number : kShrineTrials) {
    const STAGE_C& row = GSD::STAGE_SP_LIST_GL.at(number - 1);
    if (row.S_CLEAR_FLG == 0) names += row.S_NAME + " ";
  }
  return names;
}

void hand_over(const FirstClear& reward) {
  switch (reward.prize) {
    case FirstClear::kItem: GSD::ITEM_INV_ADD(reward.item_id, reward.count); return;
    case FirstClear::kGems: gain_gems(reward.count); break;
    case FirstClear::kOrbs: add_to(PLAYER_C::PL_ORBK, reward.count); break;
  }
  PLAYER_C::PL_SAVE();
}

}  // namespace

std::vector<STAGE_C>& stage_list_in_force() {
  return GSD::STAGE_REV_FLG != 0 ? GSD::STAGE_LIST_R_GL : GSD::STAGE_LIST_GL;
}

bool stage_is_open(std::span<const STAGE_C> list, int stage) {
  // The strict bound leaves the last row out: in a list of 30, number 30 never counts as cleared,
  // so stage 30 opens only through 29.
  const auto cleared = [&](int number) { return number < std::ssize(list) && list[number - 1].S_CLEAR_FLG == 1; };
  // The test for stage 1 must come first, as cleared(0) would index before the start of the list.
  return stage == 1 || cleared(stage - 1) || cleared(stage);
}

int level_to_open(int area_number) {
  constexpr std::array kLevels{GSD::SEDAILV, GSD::SP1LV, GSD::SP2LV, GSD::SP3LV};
  // Area numbers run from 1 to 4; at() throws for others.
  return kLevels.at(area_number - 1);
}

const MOB_C* boss_of(int stage, int area_number) {
  const auto found = std::ranges::find_if(GSD::MOBDIC, [&](const MOB_C& monster) {
    // Normal and special bosses share one table, so a special area must match on its own number as
    // well as on 99.
    return monster.is_boss() && monster.MOB_AREA == stage &&
           (stage != kSpecialStage || monster.MOB_AREA_SP == area_number);
  });
  return found == GSD::MOBDIC.end() ? nullptr : &*found;
}

std::string field_label(int contact_makers) {
  const STAGE_C& row = NOW_STAGE_GET();
  if (in_special_area()) {
    return row.S_NO == kRetirement ? row.S_NAME + " " : fmt::format("{} {}", row.S_NAME, row.FIELD_CNT);
  }
  const auto goal = [&](const STAGE_C& of) {
    return fmt::format(" / {}", boss_threshold(of.BOSS_POP_F, contact_makers));
  };
  // A slate battle counts fields on the Slate Maze row, but its goal comes from the borrowed
  // normal stage, not from the 200 in its own row.
  if (in_slate_battle())
    return fmt::format("{} {}{}", GSD::SLATE_FIELD_NAME, row.FIELD_CNT, goal(current_normal_row()));
  return fmt::format("STAGE{} {}{}{}{}", row.S_NO, row.S_NAME, GSD::STAGE_REV_FLG != 0 ? "" : " ", row.FIELD_CNT,
                     row.S_CLEAR_FLG == 1 ? "" : goal(row));
}

FirstClearResult pay_first_clear(const FirstClear& reward) {
  using namespace first_clear;
  int& state = GSD::ROKUTEN_LIST.at(reward.flag);
  const bool end_maze = reward.area == kEndMaze;
  // An owed reward passes this test, so a later call can still pay it.
  if (state == kGiven || (end_maze && PLAYER_C::SEN_FLG != 0)) return FirstClearResult::kNothingDue;
  // The End Chest is not for a player who already has what it holds.
  const bool withheld = end_maze && ContinueObject::SYUEN_CHECK();
  // Holds the saves below together, so that the flag and the reward are written as one.
  const SaveBatch batch;
  if (!withheld && reward.prize == FirstClear::kItem && !has_room_for(reward.item_id)) {
    // Saves only when the state changes, so repeated tries with a full inventory write nothing.
    if (std::exchange(state, kOwed) != kOwed) PLAYER_C::ROKUTEN_SAVE();
    return FirstClearResult::kNoRoom;
  }

  state = kGiven;
  PLAYER_C::ROKUTEN_SAVE();
  if (end_maze) {
    PLAYER_C::SEN_FLG = 1;
    PLAYER_C::PL_SML_SAVE();
  }
  // The flags are already set here, so a withheld End Chest counts as given and is not offered
  // again.
  if (withheld) return FirstClearResult::kNothingDue;
  hand_over(reward);
  return FirstClearResult::kPaid;
}

bool roll_awaken_hammer(int area_number, Random& random) {
  // The draw comes before the area test, so it is spent in areas without a hammer too; swapping
  // the two would shift later draws.
  return random.below(0, 2) == 1 && std::ranges::count(kHammerAreas, area_number) > 0;
}

// Empty means all cleared, since an uncleared area adds at least its blank.
bool ContinueObject::GODSTAGE_OK() { return uncleared_shrine_trials().empty(); }

std::string ContinueObject::GODSTAGE_STR() {
  return "It seems you have some levels not cleared yet." + uncleared_shrine_trials() + "Seems not cleared yet.";
}
