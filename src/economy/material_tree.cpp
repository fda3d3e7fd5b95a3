/*
 * Turns the tree's energy into materials and sells its levels for Orvane Gems. PL_MATERIAL_POINT
 * holds the energy and PL_TIMEBER the level; the yield, the price of a level, the labels and the
 * picture in the town are worked out from these two. Both actions therefore change the numbers
 * first and redraw afterwards. The window's buttons reach the functions through the handlers
 * registered here by name.
 */
#include "economy/material_tree.h"

#include <fmt/format.h>

#include "core/player_progress.h"
#include "core/player_upgrades.h"
#include "core/player_wallet.h"
#include "core/save_families.h"
#include "core/time_keeping.h"
#include "economy/currency_labels.h"
#include "economy/economy_scene.h"
#include "economy/payment.h"
#include "economy/price_table.h"
#include "economy/shop_row.h"
#include "economy/tree_rules.h"
#include "engine/base/initial_values.h"
#include "engine/scene.h"
#include "items/inventory.h"
#include "ui/feedback.h"
#include "ui/messages.h"
#include "ui/sounds.h"
#include "ui/window_manager.h"
#include "world/town.h"

namespace {

using namespace ContinueObject;
using PLAYER_C::PL_MATERIAL_POINT;
using PLAYER_C::PL_TIMEBER;

using GSD::MTWINDOW_GL;

// Looked up by the present level, so it changes with each level gained. kNoPrice marks a level
// that can't be raised.
int level_up_cost() { return price_at(GSD::MATERIALTREE_TABLE, PL_TIMEBER); }

void POINT_EXCHANGE() {
  if (PL_MATERIAL_POINT <= 0) return InstantText("No enough Energy.");
  const SaveBatch batch;
  // The yield depends on the energy, so it has to be taken before the energy is set to 0 below.
  const int harvest = MTPGET();
  GSD::MATERIAL_ADD(harvest);
  PL_MATERIAL_POINT = 0;
  PLAYER_C::PL_SAVE();
  SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE();
  play_sound(GSD::LAC_GL);
  ETC_WINDOWSHOW(fmt::format("Obtained \n{} pieces of Grass, Wood, Cloth, Iron, Stone and Soul.", harvest));
  MATERIALTREE_LABEL_SET();
}

void MTPLvUp() {
  const int cost = level_up_cost();
  // Tested before the gems are compared, since kNoPrice is a marker and not an amount to pay.
  if (cost == kNoPrice) return InstantText("Material Tree can't level up anymore.");
  if (PLAYER_C::PL_ORVANE < cost) return InstantText("No enough Orvane Gems.");
  const SaveBatch batch;
  ESA_CALC(COST_CODE::kGems, cost, kPay);
  ++PL_TIMEBER;
  PLAYER_C::PL_SML_SAVE();
  SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE();
  // Comes after the level has risen, so that the yield and the next price shown are those of the
  // new level.
  MATERIALTREE_LABEL_SET();
  InstantText("Material Tree levels up!");
  play_sound(GSD::LAC_GL);
  CAMBND(0);
  WOODOBJ_SET();
}

const bool kWindow = scene_window(
    {.name = "MTreeWindow", .node = &MTWINDOW_GL, .fill = MATERIALTREE_LABEL_SET, .help = help::kMaterialTree});
const bool kOpen = handler("MaterialTreeScript::TreeClick", [] { open_window("MTreeWindow"); });
const bool kClose = handler("MaterialTreeScript::WindowClose", [] { close_window("MTreeWindow"); });
const bool kHarvest = handler("MaterialTreeScript::POINT_EXCHANGE", POINT_EXCHANGE);
const bool kLevelUp = handler("MaterialTreeScript::MTPLvUp", MTPLvUp);

}  // namespace

int ContinueObject::MTPGET() { return tree_yield(PL_MATERIAL_POINT, PL_TIMEBER); }

void ContinueObject::MATERIALTREE_LABEL_SET() {
  // The cap comes before the labels are written: it keeps the bar's scale at 1 or less.
  PL_MATERIAL_POINT = std::min(PL_MATERIAL_POINT, kMostTreeEnergy);
  MTWINDOW_GL->child("Tree")->set_sprite(Sprite::named(fmt::format("tree/{}", tree_picture(PL_TIMEBER))));
  MTWINDOW_GL->child("MT_V")->set_text(fmt::format("{} ％", PL_MATERIAL_POINT));
  MTWINDOW_GL->child("EnergyFill")->set_scale({static_cast<float>(PL_MATERIAL_POINT) / kMostTreeEnergy, 1});
  MTWINDOW_GL->child("MT_LV")->set_text(std::to_string(PL_TIMEBER));
  MTWINDOW_GL->child("MT_GETMT")->set_text(fmt::format("{}pieces", MTPGET()));
  show_level_cost(MTWINDOW_GL->child("MTLVUPBTN/MTPCounter"), level_up_cost(), COST_CODE::kGems);
  PLAYER_C::ACC_SAVE();
}

void ContinueObject::WOODOBJ_SET() {
  GSD::FIELDBTNB1F_GL->set_active(true);
  const int picture = tree_picture(PL_TIMEBER);
  const NodeRef bed = find_node("WOODPARENT");
  // The old tree goes first, or a level-up would leave two pictures in the bed.
  bed->destroy_children();
  instantiate(fmt::format("WOOD/WOODOBJ_{}", picture), bed)->set_name(fmt::format("WOODOBJ{}", picture));
}
