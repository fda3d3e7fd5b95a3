/*
 * Pays the reward of a finished slate maze and then lists it. pay_reward reads the slate's level,
 * rate and reward count from the globals that the slate list filled, changes the hero and the
 * inventory, saves, and returns a record of what was given. show_reward only displays that record,
 * so nothing is rolled twice and the window agrees with what was paid.
 */
#include "pets/slate_reward_window.h"

#include <fmt/format.h>

#include <algorithm>

#include "character/artifact_labels.h"
#include "character/bonus_rules.h"
#include "character/level_rules.h"
#include "core/income.h"
#include "core/player_hero.h"
#include "core/save_families.h"
#include "engine/base/number_format.h"
#include "engine/scene.h"
#include "items/inventory.h"
#include "items/item_icons.h"
#include "items/item_table.h"
#include "pets/slate_reward_rules.h"
#include "ui/messages.h"
#include "ui/sounds.h"
#include "world/stage_state.h"

namespace {

using namespace PLAYER_C;

// No slate is made with more, but a damaged save may claim any number.
constexpr int kMostDraws = 10;

struct Draw {
  REM_C item;
  bool received = false;  // false when its inventory was full
};

struct Reward {
  Decimal experience;
  int64_t gold = 0;
  int artifact = 0;
  std::vector<Draw> draws = {};
};

Reward pay_reward() {
  const SaveBatch batch;
  // The experience is looked up with the hero's level before any of the reward is added. Braced
  // initializers run from left to right, so gold is always drawn before the artifact; swapping
  // them would change the results for a given random sequence.
  Reward reward{slate_experience(GSD::EXP_TABLE.at(PL_LV), GSD::SLATE_LV_GL), roll_slate_gold(PL_RC, rng()),
                roll_slate_artifact(GSD::SLATE_RATE_BUFF, rng())};
  PL_EXP += reward.experience;
  PL_EXP_ALL += reward.experience;
  gain_gold(reward.gold);
  add_to(SLATE_COUNTER, 1);
  add_to(PL_ART_COUNTER, 1);
  int& artifact_level = GSD::ARTIFACT_LIST.at(reward.artifact);
  // An artifact already at the limit can still be drawn; it then stays there, though the window
  // names it all the same.
  artifact_level = std::min(artifact_level + 1, kArtifactLevelLimit);
  GSD::GET_EQOP_STATUS(0);

  // A count of zero or less gives no draws, and one above ten is cut to the ten rows the window
  // has.
  for (int drawn = 0; drawn < std::min(GSD::SLATE_REM_GL, kMostDraws); ++drawn) {
    const REM_C item = ContinueObject::SLATE_REMGET(GSD::SLATE_RATE_BUFF, rng());
    // A draw that found no room stays in the list, so that show_reward can dim it and add a
    // remark.
    reward.draws.push_back({item, GSD::ITEM_INV_ADD(item.IN, item.IREM)});
  }
  ZISSEKI_SAVE();
  PL_SML_SAVE();
  PL_SAVE();
  return reward;
}

NodeRef item_row(NodeRef group, int number) { return group->child(fmt::format("ITEM{}", number)); }

// Hides the item rows from `first` on, and closes the window up over them.
void drop_rows(NodeRef window, NodeRef group, int first) {
  for (int number = first; number < kMostDraws; ++number) item_row(group, number)->hide();
  // The distance between two rows, positive when y grows upwards. With 4 draws and a pitch of 40,
  // six rows go: the shift is 120 and the window becomes 240 lower.
  const float pitch = item_row(group, 0)->position().y - item_row(group, 1)->position().y;
  const Vec2 shift{0, pitch * (kMostDraws - first) / 2};
  // Read before the loop, because the group is itself among the children being moved. Children
  // below this height move up and the others down, so both halves close in by the same amount.
  const float middle = group->position().y;
  for (const NodeRef child : window->children()) {
    child->set_position(child->position().y < middle ? child->position() + shift : child->position() - shift);
  }
  window->set_size(window->size() - shift - shift);
}

void show_reward(const Reward& reward) {
  const NodeRef window = WNDOPEN_BY_NAME("SLATE_CLEAR_WND");
  const NodeRef group = window->child("SLAGROUP");
  const ART_C& artifact = GSD::ARTIFACT_C_LIST[reward.artifact];
  group->child("EXPV/Text")->set_text("EXP + " + grouped(reward.experience));
  group->child("GOLDV/Text")->set_text("GOLD + " + grouped(reward.gold));
  group->child("ARTV/Text")->set_text(artifact.ART_NAME);
  group->child("ARTV/icon")->set_sprite(Sprite::named(artifact_art_id(artifact)));
  for (int number = 0; const auto& [item, received] : reward.draws) {
    const NodeRef row = item_row(group, number++);
    row->child("icon")->set_sprite(item_icon(item.IN));
    row->child("Text")->set_text(fmt::format("{} x {}", GSD::ITEMDIC.at(item.IN).ITEM_NAME, item.IREM));
    row->child("Text")->set_alpha(received ? 1 : 0.5f);
    row->child("Remark")->set_text(received ? "" : "Not received:\nno room");
  }
  drop_rows(window, group, std::ssize(reward.draws));
  play_sound(GSD::EqGetClip);
}

}  // namespace

void ContinueObject::SLATE_REM_WND() { show_reward(pay_reward()); }
