/*
 * Works out which equipment the current place can drop. DROPLIST_SET reads the stage globals, so
 * they must be set before the call; it turns the place into a depth and copies the matching rows
 * of ITEMDIC.
 */
#include "world/stage_drops.h"

#include <map>

#include "items/item_ids.h"
#include "world/stage_state.h"

namespace {

using namespace area;

// clang-format off
const std::map<int, int> kDropDepths = {
    {kGhostShip,            10},
    {kChainedMaze,          20},
    {kBanditWoods,          27},
    {kInfiniteMaze,         30},
    {kCollapsedUnderground, 40},
    {kFrozenCave,           50},
    {kPrimalWoods,          50},
    {kGodlyLight,           50},
    {kMaterialIsland,       40},
    {kDemonRealm,           60},
    {kVoid,                 70},
    {kDimensionInBetween,   75},
    {kDemonNest,            80},
    {kShrine,               85},
    {kEndMaze,              85},
    {kDessertIsland,        45},
    {kSeabedCave,           29},
    {kPassy,                 3},
};
// clang-format on

void list_equipment_down_to(int depth) {
  // The bound is inclusive: at depth 10 a piece with ITEM_DR_AREA 10 is listed, one with 11 is
  // not.
  for (const ITEM_C& row : GSD::ITEMDIC) {
    if (row.ITEM_ELEM == inv_kind::kEquipment && row.ITEM_DR_AREA <= depth) GSD::DITEM_LIST_GL.push_back(row);
  }
}

}  // namespace

// A place that matches no branch is left with an empty list.
void GSD::DROPLIST_SET() {
  DITEM_LIST_GL.clear();
  if (!in_special_area() && STAGE_NO_GL != kTownStage) {
    list_equipment_down_to(STAGE_NO_GL);
  } else if (STAGE_SP_NO_GL == kRetirement) {
    DITEM_LIST_GL.push_back(ITEMDIC.at(item::kBronzeSword));
  } else if (kDropDepths.contains(STAGE_SP_NO_GL)) {
    list_equipment_down_to(kDropDepths.at(STAGE_SP_NO_GL));
  }
}
