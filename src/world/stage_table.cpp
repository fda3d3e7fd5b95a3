#include "world/stage_table.h"

#include <span>
#include <string_view>

namespace {

struct StageRow {
  std::string_view name;
  int lowest_level;
  int level_bound;
  int boss_field;
  int drop;
  area::Kind kind = area::kPlain;
};

// clang-format off
const StageRow kStages[] = {
  // name                          levels   boss drop
  {"Peaceful Plain",              1,    5,   20, 10},  // 1
  {"Deep Forest",                 5,   10,   50, 10},  // 2
  {"Dark Tunnel",                10,   22,   60, 10},  // 3
  {"Dessert at Dawn",            22,   35,   70, 10},  // 4
  {"Mysterious Mountain",        35,   50,   80, 10},  // 5
  {"Spider Net",                 50,   75,  100, 15},  // 6
  {"Burning Grassland",          75,  100,  110, 15},  // 7
  {"Stalactite Cave",           100,  120,  120, 15},  // 8
  {"Ancient Mansion",           120,  140,  130, 20},  // 9
  {"Quiet Headspring",          140,  160,  140, 20},  // 10
  {"Crystal Path",              160,  180,  150, 20},  // 11
  {"Isolated Island",           180,  210,  160, 20},  // 12
  {"Horrific Swamp",            210,  230,  180, 20},  // 13
  {"Snowy Cave",                230,  250,  200, 20},  // 14
  {"Godly Woods",               250,  280,  220, 20},  // 15
  {"Grand Waterfall",           280,  310,  230, 25},  // 16
  {"Secret Temple",             310,  345,  250, 25},  // 17
  {"Temple Gate",               345,  370,  280, 25},  // 18
  {"Dreamy Corridor",           370,  440,  300, 25},  // 19
  {"Lalyria",                   440,  500,  400, 25},  // 20
  {"Secret Space",              500,  550,  400, 30},  // 21
  {"Demon's Throne",            550,  610,  470, 30},  // 22
  {"Destruction Cave",          610,  680,  520, 30},  // 23
  {"Dungeon",                   680,  750,  600, 30},  // 24
  {"Forgotten Realm",           750,  830,  600, 30},  // 25
  {"Fire Storm",                830,  900,  600, 30},  // 26
  {"Inferno Door",              900, 1000,  650, 30},  // 27
  {"Bloody Woods",             1000, 1120,  700, 35},  // 28
  {"Lost Realm",               1120, 1250,  800, 35},  // 29
  {"Afterlife",                1250, 1500, 1000, 35},  // 30
};

const StageRow kSpecialAreas[] = {
  // name                            levels       boss drop  kind
  {"Retirement window",           1,   9999, 999999,  0, area::kPlain},
  {"Ghost Ship",                100,    150,    300, 35, area::kPlain},
  {"Chained Maze",              420,    500,    500, 40, area::kPlain},
  {"Bandit Woods",              900,   1300,    500, 45, area::kPlain},
  {"Infinite Maze",            4000,   6000,    500, 45, area::kMaze},
  {"Collapsed Underground",    5000,   7000,    500, 45, area::kMaze},
  {"Frozen Cave",              7000,  12000,    500, 45, area::kIsland},
  {"Primal Woods",            10000,  15000,    500, 45, area::kIsland},
  {"Godly Light",             12000,  20000,    500, 45, area::kIsland},
  {"Material Island",             1,      1,    200, 45, area::kIsland},
  {"Demon Realm",             15000,  30000,    500, 45, area::kFarIsland},
  {"Void",                    50000,  80000,    500, 45, area::kFarIsland},
  {"Slate Maze",                  1,      1,    200, 45, area::kSlate},
  {"Dimension in Between",    75000, 120000,    300, 45, area::kFarIsland},
  {"Demon Nest",             100000, 150000,    200, 45, area::kFarIsland},
  {"Shrine",                 120000, 150000,    200, 45, area::kFarIsland},
  {"End Maze",               150000, 220000,    200, 45, area::kFarIsland},
  {"Dessert Island",           4000,   5000,    300, 25, area::kIsland},
  {"Seabed Cave",              2000,   2500,    300, 20, area::kMaze},
  {"Passy",                    5000,   5000,      1,  0, area::kMaze},
};
// clang-format on

// The one number in which a hidden stage differs from its twin: its boss comes later.
constexpr int kLateBossStage = 8;
constexpr int kLateBossField = 140;

std::vector<STAGE_C> unplayed(std::span<const StageRow> rows, const std::string& name_suffix = "") {
  std::vector<STAGE_C> list;
  for (const StageRow& row : rows) {
    list.push_back({.S_NO = static_cast<int>(list.size()) + 1,
                    .S_NAME = std::string(row.name) + name_suffix,
                    .S_CLEAR_FLG = 0,
                    .FIELD_CNT = 1,
                    .LV_MIN = row.lowest_level,
                    .LV_MAX = row.level_bound,
                    .BOSS_POP_F = row.boss_field,
                    .DROP_PER = row.drop,
                    .TOKUSYU_FLG = row.kind});
  }
  return list;
}

}  // namespace

void build_stage_tables() {
  GSD::STAGE_LIST_GL = unplayed(kStages);
  GSD::STAGE_LIST_R_GL = unplayed(kStages, " [Hidden]");
  GSD::STAGE_LIST_R_GL[kLateBossStage - 1].BOSS_POP_F = kLateBossField;
  GSD::STAGE_SP_LIST_GL = unplayed(kSpecialAreas);
}
