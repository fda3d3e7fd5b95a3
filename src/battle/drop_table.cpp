/*
 * Answers how many materials or fruits a kill can give and how long the odds of its rarer finds
 * are. Each query picks one of the step tables by the kill's stage or special area, and value_at
 * reads the step that applies. The functions roll nothing and keep no state, so the caller does
 * the rolling and must treat odds of 0 as no chance.
 */
#include "battle/drop_table.h"

#include <span>

namespace {

using namespace area;

// A value holds from its number up to the next step's.
struct Step {
  int from;
  int value;
};

// clang-format off
constexpr Step kStageMaterials[] = {{1, 2}, {3, 3}, {5, 4}, {8, 5}, {10, 6}, {13, 7}, {15, 8}, {18, 9}, {20, 10},
                                    {24, 11}, {27, 12}, {29, 13}};
constexpr Step kAreaMaterials[] = {{kRetirement, 3}, {kGhostShip, 5}, {kChainedMaze, 7}, {kBanditWoods, 11},
                                   {kFrozenCave, 16}, {kMaterialIsland, 11}, {kDemonRealm, 16}, {kVoid, 22},
                                   {kDimensionInBetween, 25}};

constexpr Step kFruitVariety[] = {{1, 1}, {7, 2}, {12, 3}, {19, 4}, {26, 5}};

constexpr Step kHiddenStageMecha[] = {{1, 2200}, {10, 1850}, {15, 1200}, {20, 940}, {25, 600}, {30, 320}};
constexpr int kAreaMecha = 535;

constexpr Step kStageSlateFragment[] = {{1, 230}, {5, 220}, {10, 200}, {15, 190}, {20, 180}, {25, 150}, {30, 142}};
constexpr Step kAreaSlateFragment[] = {{kChainedMaze, 133}, {kBanditWoods, 112}, {kGodlyLight, 75}};

constexpr Step kHiddenStageFeather[] = {{1, 1200}, {10, 730}, {15, 630}, {20, 460}, {25, 360}, {30, 285}};
constexpr int kNormalStageFeatherExtra = 70;
constexpr Step kAreaFeather[] = {{kRetirement, 290}, {kInfiniteMaze, 240}, {kFrozenCave, 160}, {kMaterialIsland, 8},
                                 {kDemonRealm, 135}, {kVoid, 90}, {kSlateMaze, 160}, {kDimensionInBetween, 70},
                                 {kDemonNest, 160}, {kEndMaze, 60}, {kDessertIsland, 160}};

constexpr Step kStageArtifact[] = {{1, 550}, {15, GSD::ART_MAG}, {21, 1460}, {22, 1730}, {23, 1460}, {26, 3400},
                                   {27, 2350}};
// The single step serves this area and all numbered above it; special areas below it get 0.
constexpr Step kAreaArtifact[] = {{kInfiniteMaze, 1000}};
constexpr Step kArtifactLevelBound[] = {{0, 6}, {1501, 8}, {2001, 10}, {2501, 13}, {3001, 18}};
// clang-format on

// 0 below the first step.
int value_at(std::span<const Step> steps, int number) {
  // The scan goes on to the end and the last step reached wins, so a table must be in ascending
  // order. Stage 9 passes the material steps at 1, 3, 5 and 8 but not 10, and gets 5.
  int value = 0;
  for (const Step& step : steps) {
    if (number >= step.from) value = step.value;
  }
  return value;
}

int by_place(const Kill& kill, std::span<const Step> stages, std::span<const Step> areas) {
  return kill.special() ? value_at(areas, kill.area) : value_at(stages, kill.stage);
}

}  // namespace

int material_base_count(const Kill& kill) { return by_place(kill, kStageMaterials, kAreaMaterials); }

int fruit_variety(const Kill& kill) { return value_at(kFruitVariety, kill.stage); }

int mecha_component_odds(const Kill& kill) {
  // The area is tested first, so from here up the hidden-stage table plays no part. A normal stage
  // ends with 0.
  if (kill.area >= kGhostShip) return kAreaMecha;
  return kill.hidden_list ? value_at(kHiddenStageMecha, kill.stage) : 0;
}

int slate_fragment_odds(const Kill& kill) { return by_place(kill, kStageSlateFragment, kAreaSlateFragment); }

int feather_odds(const Kill& kill) {
  // Normal stages share the hidden stages' table but are a little less lucky: stage 12 reads 730,
  // which stays 730 on a hidden stage and becomes 800 on a normal one.
  const bool normal_stage = !kill.special() && !kill.hidden_list;
  return by_place(kill, kHiddenStageFeather, kAreaFeather) + (normal_stage ? kNormalStageFeatherExtra : 0);
}

int artifact_odds(const Kill& kill) { return by_place(kill, kStageArtifact, kAreaArtifact); }

int artifact_level_bound(int level) { return value_at(kArtifactLevelBound, level); }
