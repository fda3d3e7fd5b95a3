/*
 * Holds the fixed numbers of every place and builds the three row lists from them. The normal and
 * hidden lists come from the same table, so a stage and its twin share number, levels and drop,
 * and differ in name suffix and, for one stage, in the boss field. A row's position is its number,
 * so rows must not be reordered or removed. The lists are empty until build_stage_tables has run,
 * and lookups by number fail before that.
 */
#include "world/stage_table.h"

#include <span>
#include <string_view>

#include "ui/text_table.h"

namespace {

struct StageRow {
  std::string_view name;
  // The hidden list gets this same value; the stage window multiplies it by ten for display.
  int lowest_level;
  // Exclusive: Peaceful Plain with 1 and 5 gives monster levels 1 to 4. In kStages each bound is
  // also the next row's lowest level, so the stages meet without gap or overlap; a change to one
  // needs the same change to the other.
  int level_bound;
  // The base for boss_threshold, which also takes the contact makers into account, so the goal on
  // screen can differ from this number.
  int boss_field;
  int drop;
  // The default lets the rows of kStages leave the kind out.
  area::Kind kind = area::kPlain;
};

// clang-format off
const StageRow kStages[] = {
  // name                          levels   boss drop
  {TEXT_C::ContinueObject_61,     1,    5,   20, 10},  // 1 Peaceful Plain
  {TEXT_C::ContinueObject_62,     5,   10,   50, 10},  // 2 Deep Forest
  {TEXT_C::ContinueObject_63,    10,   22,   60, 10},  // 3 Dark Tunnel
  {TEXT_C::ContinueObject_64,    22,   35,   70, 10},  // 4 Dessert at Dawn
  {TEXT_C::ContinueObject_65,    35,   50,   80, 10},  // 5 Mysterious Mountain
  {TEXT_C::ContinueObject_66,    50,   75,  100, 15},  // 6 Spider Net
  {TEXT_C::ContinueObject_67,    75,  100,  110, 15},  // 7 Burning Grassland
  {TEXT_C::ContinueObject_68,   100,  120,  120, 15},  // 8 Stalactite Cave
  {TEXT_C::ContinueObject_69,   120,  140,  130, 20},  // 9 Ancient Mansion
  {TEXT_C::ContinueObject_70,   140,  160,  140, 20},  // 10 Quiet Headspring
  {TEXT_C::ContinueObject_71,   160,  180,  150, 20},  // 11 Crystal Path
  {TEXT_C::ContinueObject_72,   180,  210,  160, 20},  // 12 Isolated Island
  {TEXT_C::ContinueObject_73,   210,  230,  180, 20},  // 13 Horrific Swamp
  {TEXT_C::ContinueObject_74,   230,  250,  200, 20},  // 14 Snowy Cave
  {TEXT_C::ContinueObject_75,   250,  280,  220, 20},  // 15 Godly Woods
  {TEXT_C::ContinueObject_76,   280,  310,  230, 25},  // 16 Grand Waterfall
  {TEXT_C::ContinueObject_77,   310,  345,  250, 25},  // 17 Secret Temple
  {TEXT_C::ContinueObject_78,   345,  370,  280, 25},  // 18 Temple Gate
  {TEXT_C::ContinueObject_79,   370,  440,  300, 25},  // 19 Dreamy Corridor
  {TEXT_C::ContinueObject_80,   440,  500,  400, 25},  // 20 Lalyria
  {TEXT_C::ContinueObject_81,   500,  550,  400, 30},  // 21 Secret Space
  {TEXT_C::ContinueObject_82,   550,  610,  470, 30},  // 22 Demon's Throne
  {TEXT_C::ContinueObject_83,   610,  680,  520, 30},  // 23 Destruction Cave
  {TEXT_C::ContinueObject_84,   680,  750,  600, 30},  // 24 Dungeon
  {TEXT_C::ContinueObject_85,   750,  830,  600, 30},  // 25 Forgotten Realm
  {TEXT_C::ContinueObject_86,   830,  900,  600, 30},  // 26 Fire Storm
  {TEXT_C::ContinueObject_87,   900, 1000,  650, 30},  // 27 Inferno Door
  {TEXT_C::ContinueObject_88,  1000, 1120,  700, 35},  // 28 Bloody Woods
  {TEXT_C::ContinueObject_89,  1120, 1250,  800, 35},  // 29 Lost Realm
  {TEXT_C::ContinueObject_90,  1250, 1500, 1000, 35},  // 30 Afterlife
};

// The order must match area::Number, which is used as the index: kGhostShip is 2 and finds the
// second row. A new area goes at the end, in both places. Where both levels are equal, as in the
// Slate Maze or Passy, there is no range and the bound is not exclusive. The Retirement window has
// no monsters, so its boss field is never reached.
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
// Stage 8 normally calls its boss from a base of 120 fields; the hidden one uses 140.
constexpr int kLateBossField = 140;

// Makes rows without any progress. The suffix goes into S_NAME itself, so whatever prints a hidden
// row's name shows it too.
std::vector<STAGE_C> unplayed(std::span<const StageRow> rows, const std::string& name_suffix = "") {
  std::vector<STAGE_C> list;
  for (const StageRow& row : rows) {
    // The number is taken from the size before the row is added: the first row sees 0 and becomes
    // 1. The field counter starts at 1, not 0, so the first field shows as 1.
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

// Replaces whole lists, so progress held in them is lost and any reference or pointer to an
// earlier row dangles. Saved progress has to be laid over the rows after this call.
void build_stage_tables() {
  GSD::STAGE_LIST_GL = unplayed(kStages);
  GSD::STAGE_LIST_R_GL = unplayed(kStages, " [Hidden]");
  // Must follow the line that fills the hidden list, which would overwrite it. Index 7 is stage 8.
  GSD::STAGE_LIST_R_GL[kLateBossStage - 1].BOSS_POP_F = kLateBossField;
  GSD::STAGE_SP_LIST_GL = unplayed(kSpecialAreas);
}
