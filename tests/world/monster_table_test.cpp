/*
 * Checks the monster rows that STAGE_Static::MOBGET() provides in GSD::MOBDIC against numbers
 * written out here. The fixture calls it before each test, and the tests then only read the table.
 * Some tests pin exact data: the ids in their order, sample rows as a whole, and the HP ranges and
 * boss numbers of a place. Others hold rules across rows, such as who has a special attack and how
 * the damage cut falls from stage to stage. The last one joins the rows with the art catalogue, so
 * a new monster needs a distinct figure there as well as a row here.
 */
#include "world/monster_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/art/catalogue.h"
#include "engine/art/sprite.h"
#include "world/stage_table.h"

namespace {

// How the monsters grow from place to place.
struct Place {
  // Matched against MOB_AREA and MOB_AREA_SP together. The thirty stages have area 0, while the
  // special areas share stage 99 and differ by area alone.
  int stage, area;
  // Leaves the boss out, so a place holds regulars + 1 rows. It may be 0, as for M_B917, who lives
  // alone.
  size_t regulars;
  std::pair<int64_t, int64_t> base_hp, hp_per_level;  // the lowest and the highest of its regular monsters
  const char* boss;
  // 64 bits are needed: M_B917 has 500'000'000'000 base HP, far beyond a 32-bit integer.
  std::array<int64_t, 4> boss_numbers;  // base HP, HP a level, experience, gold
};

// clang-format off
const Place kPlaces[] = {
  {1, 0, 3, {25, 36}, {1, 1}, "M_B1", {500, 3, 5200, 1410}},
  {2, 0, 3, {84, 90}, {3, 3}, "M_B2", {3000, 5, 11'350, 4200}},
  {3, 0, 3, {230, 234}, {5, 5}, "M_B3", {4200, 8, 16'040, 17'600}},
  {4, 0, 4, {320, 410}, {10, 11}, "M_B4", {9400, 11, 34'400, 44'300}},
  {5, 0, 3, {660, 774}, {14, 15}, "M_B5", {18'500, 25, 62'680, 114'000}},
  {6, 0, 3, {1151, 1274}, {20, 24}, "M_B6", {45'000, 40, 115'900, 187'000}},
  {7, 0, 3, {2252, 2452}, {27, 27}, "M_B7", {80'000, 77, 175'900, 310'000}},
  {8, 0, 3, {3740, 3900}, {45, 45}, "M_B8", {114'000, 90, 294'400, 420'000}},
  {9, 0, 3, {5142, 5542}, {50, 50}, "M_B9", {178'000, 110, 523'600, 550'000}},
  {10, 0, 3, {7240, 7340}, {76, 76}, "M_B10", {249'000, 140, 903'600, 860'000}},
  {11, 0, 3, {11'540, 13'340}, {91, 91}, "M_B11", {320'000, 370, 1'643'600, 1'030'000}},
  {12, 0, 3, {13'045, 13'645}, {111, 111}, "M_B12", {370'000, 470, 2'697'700, 1'290'000}},
  {13, 0, 3, {24'345, 24'345}, {119, 129}, "M_B13", {567'663, 554, 5'149'900, 1'552'000}},
  {14, 0, 3, {26'590, 26'590}, {148, 148}, "M_B14", {700'000, 1100, 9'149'900, 2'052'000}},
  {15, 0, 3, {34'590, 35'590}, {122, 122}, "M_B15", {834'455, 1150, 14'649'900, 2'252'000}},
  {16, 0, 2, {43'590, 43'590}, {142, 142}, "M_B16", {1'183'455, 1230, 18'500'000, 2'752'000}},
  {17, 0, 2, {56'590, 56'590}, {165, 165}, "M_B17", {1'332'555, 1277, 22'500'000, 3'122'000}},
  {18, 0, 2, {75'590, 77'590}, {176, 191}, "M_B18", {1'532'555, 1377, 38'500'000, 3'752'000}},
  {19, 0, 2, {117'590, 117'590}, {211, 214}, "M_B19", {2'732'551, 1515, 64'260'000, 4'152'000}},
  {20, 0, 2, {147'590, 157'590}, {384, 384}, "M_B20", {3'160'000, 2000, 148'500'000, 5'340'000}},
  {21, 0, 3, {248'000, 408'000}, {460, 530}, "M_B21", {6'500'000, 2000, 158'500'000, 6'440'000}},
  {22, 0, 3, {313'444, 554'000}, {550, 560}, "M_B22", {7'400'000, 2110, 168'500'000, 6'840'000}},
  {23, 0, 3, {330'000, 720'000}, {610, 640}, "M_B23", {8'800'000, 2310, 177'500'000, 7'840'000}},
  {24, 0, 2, {760'000, 778'500}, {710, 720}, "M_B24", {11'000'000, 2370, 217'500'000, 8'540'000}},
  {25, 0, 2, {1'360'000, 1'550'000}, {850, 860}, "M_B25", {20'700'000, 2570, 427'500'000, 10'440'000}},
  {26, 0, 2, {2'490'000, 2'610'000}, {960, 960}, "M_B26", {23'700'000, 2870, 477'500'000, 12'440'000}},
  {27, 0, 2, {3'200'000, 3'400'000}, {970, 1020}, "M_B27", {28'700'000, 3170, 507'500'000, 13'440'000}},
  {28, 0, 2, {3'840'000, 4'100'000}, {1100, 1210}, "M_B28", {33'700'000, 3540, 557'500'000, 14'120'000}},
  {29, 0, 2, {7'500'000, 8'120'000}, {1900, 1910}, "M_B29", {38'700'000, 4140, 577'500'000, 15'120'000}},
  {30, 0, 2, {9'500'000, 9'900'000}, {2900, 2910}, "M_B30", {80'000'000, 5540, 777'500'000, 22'120'000}},
  {99, 2, 6, {72'430, 116'430}, {380, 410}, "M_B900", {8'000'000, 747, 500'000, 2'000'000}},
  {99, 3, 3, {2'072'430, 2'072'430}, {380, 410}, "M_B901", {18'500'000, 947, 850'000, 5'000'000}},
  {99, 4, 3, {35'000'000, 45'000'000}, {2380, 2410}, "M_B902", {258'500'000, 2447, 1'850'000, 25'000'000}},
  {99, 5, 5, {21'000'000, 41'000'000}, {24'000, 24'300}, "M_B903", {1'700'000'000, 15'000, 1'850'000, 66'000'000}},
  {99, 6, 4, {30'000'000, 30'000'000}, {15'300, 24'300}, "M_B904", {1'700'000'000, 33'000, 1'850'000, 72'000'000}},
  {99, 7, 4, {30'000'000, 30'000'000}, {27'300, 42'300}, "M_B905", {1'700'000'000, 128'000, 1'850'000, 72'000'000}},
  {99, 8, 4, {50'000'000, 50'000'000}, {56'300, 67'300}, "M_B906", {1'700'000'000, 168'000, 1'850'000, 72'000'000}},
  {99, 9, 3, {40'000'000, 40'000'000}, {74'300, 78'300}, "M_B908", {2'200'000'000, 268'000, 1'850'000, 72'000'000}},
  {99, 10, 1, {500, 500}, {0, 0}, "M_B907", {100, 1, 0, 15}},
  {99, 11, 3, {5'000'000, 10'000'000}, {31'800, 56'500}, "M_B909", {9'200'000'000, 488'000, 1'850'000, 72'000'000}},
  {99, 12, 3, {52'000'000, 57'000'000}, {1116, 1280}, "M_B910", {200'000'000, 8220, 3'850'000, 112'000'000}},
  {99, 14, 3, {64'000'000, 64'000'000}, {1965, 2216}, "M_B911", {200'000'000, 8220, 3'850'000, 112'000'000}},
  {99, 15, 3, {44'000'000, 44'000'000}, {165, 200}, "M_B912", {200'000'000, 12'220, 3'850'000, 152'000'000}},
  {99, 16, 3, {44'000'000, 44'000'000}, {370, 616}, "M_B913", {10'000'000'000, 43'220, 3'850'000, 252'000'000}},
  {99, 17, 3, {54'000'000, 54'000'000}, {695, 786}, "M_B914", {40'000'000'000, 46'220, 6'850'000, 352'000'000}},
  {99, 18, 2, {15'000'000, 15'000'000}, {13'300, 14'600}, "M_B915", {300'000'000, 58'000, 850'000, 22'000'000}},
  {99, 19, 2, {15'000'000, 15'000'000}, {21'000, 21'000}, "M_B916", {200'000'000, 11'000, 550'000, 16'000'000}},
  {99, 20, 0, {0, 0}, {0, 0}, "M_B917", {500'000'000'000, 1, 1000, 100'000'000}},
};

// The rows between which all the others are balanced.
const MOB_C kAnchors[] = {
  {"M_1", "Slime", 0, 25, 1, 2, 1, 12, 0, 1, 1, 1.5, 2, 0, 0, 0, 1, 26, 2, 45, 1, 0},
  {"M_2", "Bandit Minion", 0, 28, 1, 6, 1, 17, 0, 1, 1, 1.4, 1.8, 0, 0, 0, 1, 44, 2, 44, 1, 0},
  {"M_3", "Plant", 0, 36, 1, 3, 2, 13, 0, 1, 1, 1.3, 2.2, 0, 0, 0, 1, 54, 2, 51, 1, 0},
  {"M_B1", "Turtle King", 2, 500, 3, 14, 2, 45, 1, 1, 1, 1.5, 2, 0, 2, 10, 1, 5200, 30, 1410, 1, 0},
  {"M_44", "Hell Rider", 0, 35'590, 122, 730, 214, 374, 241, 13, 1, 0.6, 1.4, 0, 0, 0, 1.1, 58'300, 313, 22'344, 15, 0},
  {"M_B15", "Wall Dragon", 2, 834'455, 1150, 700, 2, 620, 10, 1, 100, 0.8, 1.1, 0, 2, 50, 1.2, 14'649'900, 7500, 2'252'000, 15, 0},
  {"M_87", "Reaper's Scythe", 0, 9'500'000, 2900, 5360, 5210, 2640, 1960, 40, 600, 0.1, 0.1, 0, 7, 100, 2.5, 818'102, 1260, 206'000, 30, 0},
  {"M_88", "Sigh Bone", 0, 9'900'000, 2910, 5000, 5210, 3140, 410, 10, 10, 0.1, 0.2, 0, 3, 50, 2.5, 818'102, 1270, 208'000, 30, 0},
  {"M_B30", "Soul Taker", 2, 80'000'000, 5540, 7034, 500, 3591, 1880, 35, 10, 0.3, 0.2, 0, 7, 50, 2.5, 777'500'000, 31'990, 22'120'000, 30, 0},
  {"M_55", "Nightmare Soul Hunter", 0, 92'430, 380, 250, 2, 160, 150, 10, 1, 1, 1.7, 0, 1, 20, 1, 12'623, 60, 31'604, 99, 2},
  {"M_B900", "Gi", 2, 8'000'000, 747, 350, 1, 300, 1, 1, 100, 2.5, 2, 0, 2, 10, 1, 500'000, 300, 2'000'000, 99, 2},
  {"M_92", "Stalking Killer", 0, 25'000'000, 24'000, 6860, 7210, 5440, 1960, 15, 1000, 0.02, 1.2, 300, 7, 100, 2, 1'000'000, 2200, 300'000, 99, 5},
  {"M_B903", "Infinite Corpse", 2, 1'700'000'000, 15'000, 25'000, 2200, 25'500, 1, 1, 45'500, 0.01, 0.6, 1500, 7, 100, 4, 1'850'000, 8400, 66'000'000, 99, 5},
  {"M_109", "Matter Energy", 0, 500, 0, 0, 0, 0, 0, 0, 0, 5, 180.5, 0, 0, 0, 0.1, 0, 0, 50'000, 99, 10},
  {"M_B907", "Matter Reborn", 2, 100, 1, 0, 0, 0, 0, 0, 0, 0.0000001, 680.5, 0, 0, 0, 0.1, 0, 0, 15, 99, 10},
  {"M_128", "Thousands of Frost", 0, 54'000'000, 695, 158'564, 7000, 119'740, 32'160, 50, 96'000, 0.000000005, 0.5, 85'000, 11, 50, 4.8, 54'260'000, 81'500, 21'584'000, 99, 17},
  {"M_B914", "End Ship", 2, 40'000'000'000, 46'220, 371'366, 83'455, 145'000, 33'000, 35, 275'500, 0.00000001, 0.1, 25'000, 11, 33, 5, 6'850'000, 290'400, 352'000'000, 99, 17},
  {"M_133", "Fighting Crab", 0, 15'000'000, 21'000, 5860, 6210, 4440, 1460, 15, 600, 0.035, 1, 300, 0, 0, 2, 400'000, 1200, 130'000, 99, 19},
  {"M_B916", "Ocean Emperor", 2, 200'000'000, 11'000, 8000, 2200, 10'500, 1, 1, 25'500, 0.04, 0.5, 900, 2, 30, 3, 550'000, 2300, 16'000'000, 99, 19},
  {"M_B917", "Passy", 2, 500'000'000'000, 1, 600, 1, 28'000, 1, 1, 5500, 1, 2.1, 840, 0, 0, 3.5, 1000, 10, 100'000'000, 99, 20},
};
// clang-format on

// The shape and palette of a figure: its own, or a boss's, of the creature inside its aura.
std::pair<std::string, std::string> look_of(const MOB_C& row) {
  const XmlElement* drawn = Catalogue::shipped().entry(row.figure_id());
  // The empty pair makes the caller's check for a shape and a palette fail, so a missing entry
  // cannot pass as a look.
  if (!drawn) return {};
  // A direct child tagged "icon" takes the place of the whole entry, and the first one wins.
  // Without such a child the entry itself is read.
  for (const XmlElement& layer : drawn->children) {
    if (layer.tag == "icon") {
      drawn = &layer;
      break;
    }
  }
  // Either pointer is null when the attribute is absent, and becomes an empty string below. An
  // icon that lacks one does not fall back on the entry around it.
  const std::string *shape = drawn->find("shape"), *palette = drawn->find("palette");
  return {shape ? *shape : "", palette ? *palette : ""};
}

// Looks at the direct children only, for one whose part is "boss-aura". A figure without a
// catalogue entry counts as having no aura.
bool stands_in_an_aura(const MOB_C& row) {
  const XmlElement* entry = Catalogue::shipped().entry(row.figure_id());
  return entry && std::ranges::any_of(entry->children, [](const XmlElement& layer) {
           const std::string* part = layer.find("part");
           return part && *part == "boss-aura";
         });
}

class MonsterTable : public testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so one process running them all calls this six
  // times. The row counts below hold only if a repeated call leaves a single set of rows.
  MonsterTable() { STAGE_Static::MOBGET(); }

  // Returns copies in table order. GrowsFromPlaceToPlace relies on both: it takes the last row for
  // the boss and then removes it from its own list.
  static std::vector<MOB_C> living_in(const Place& place) {
    std::vector<MOB_C> rows;
    std::ranges::copy_if(GSD::MOBDIC, std::back_inserter(rows), [&](const MOB_C& row) {
      return row.MOB_AREA == place.stage && row.MOB_AREA_SP == place.area;
    });
    return rows;
  }

  // The column is a pointer to a member, so the same code serves base HP and HP per level. A
  // single row gives the same number twice, as {500, 500} for the place of M_B907.
  static std::pair<int64_t, int64_t> range_of(const std::vector<MOB_C>& rows, int64_t MOB_C::*column) {
    // std::ranges::minmax must not be given an empty range. The place of M_B917 has no regular
    // monsters and expects this {0, 0}.
    if (rows.empty()) return {0, 0};
    const auto [lowest, highest] = std::ranges::minmax(rows, {}, column);
    return {lowest.*column, highest.*column};
  }
};

TEST_F(MonsterTable, ListsTheRegularMonstersAndThenTheBosses) {
  std::vector<std::string> expected, ids;
  // Both ends of a run are included, so {1, 54} adds 54 ids, and {109, 109} adds one.
  const auto add = [&](const char* prefix, std::initializer_list<std::pair<int, int>> runs) {
    for (const auto& [first, last] : runs) {
      for (int number = first; number <= last; ++number) expected.push_back(prefix + std::to_string(number));
    }
  };
  // The runs follow the table and not the numbers: 55 to 60 come after 88, and 109 comes last.
  // They add up to 54 + 15 + 10 + 6 + 3 + 20 + 25 + 1 = 134 regular monsters.
  add("M_", {{1, 54}, {61, 75}, {79, 88}, {55, 60}, {76, 78}, {89, 108}, {110, 134}, {109, 109}});
  // 30 + 18 = 48 bosses, which with the 134 regular monsters makes the 182 rows expected below.
  add("M_B", {{1, 30}, {900, 917}});
  for (const MOB_C& row : GSD::MOBDIC) {
    ids.push_back(row.MOB_ID);
    // The id's prefix and MOB_ELEM must agree: 2 for an id that starts with "M_B", 0 for the rest.
    EXPECT_EQ(row.MOB_ELEM, row.MOB_ID.starts_with("M_B") ? 2 : 0) << row.MOB_ID;
  }
  EXPECT_EQ(ids.size(), 182u);
  // Compares position by position, so a swapped, doubled or missing row fails even if the count is
  // right.
  EXPECT_EQ(ids, expected);
}

TEST_F(MonsterTable, KeepsItsAnchorRows) {
  // Contains compares with == and ignores position, so an anchor has to be found as one equal row.
  // Changing a balanced number means changing it in kAnchors too.
  for (const MOB_C& anchor : kAnchors) EXPECT_THAT(GSD::MOBDIC, testing::Contains(anchor)) << anchor.MOB_ID;
}

// The 48 places account for the whole table: their regular monsters add up to 134 and each has one
// boss. A row moved to another place therefore upsets the count of the place it left, and also of
// the one it joined if that is listed.
TEST_F(MonsterTable, GrowsFromPlaceToPlace) {
  for (const Place& place : kPlaces) {
    SCOPED_TRACE(place.boss);
    std::vector<MOB_C> rows = living_in(place);
    // An assertion, since rows.back() below needs at least one row. A wrong count ends the test
    // here, and the places after it are not checked.
    ASSERT_EQ(rows.size(), place.regulars + 1);
    // The boss is last because the table lists the bosses after the regular monsters. It has to be
    // a copy: pop_back destroys the element, and a reference to it would dangle.
    const MOB_C boss = rows.back();
    rows.pop_back();
    EXPECT_EQ(boss.MOB_ID, place.boss);
    // The order is that of boss_numbers. The Turtle King gives {500, 3, 5200, 1410}, as in his
    // anchor row.
    EXPECT_EQ((std::array{boss.MOB_BASE_HP, boss.MOB_HP, boss.MOB_EXPBASE, boss.MOB_GOLD}), place.boss_numbers);
    // Only regular monsters are left in rows by now. On stage 1 they have 25, 28 and 36 base HP,
    // which gives {25, 36}; with the boss still in, the upper end would be 500.
    EXPECT_EQ(range_of(rows, &MOB_C::MOB_BASE_HP), place.base_hp);
    EXPECT_EQ(range_of(rows, &MOB_C::MOB_HP), place.hp_per_level);
  }
}

TEST_F(MonsterTable, SpecialAttacksAndFixedDamageComeWhereTheyShould) {
  // Keyed by MOB_AREA_SP, so area::kNone stands for the rows that belong to no special area.
  const std::set<int> without_fixed_damage = {area::kNone, area::kGhostShip, area::kChainedMaze, area::kBanditWoods,
                                              area::kMaterialIsland};
  for (const MOB_C& row : GSD::MOBDIC) {
    SCOPED_TRACE(row.MOB_ID);
    if (without_fixed_damage.contains(row.MOB_AREA_SP)) {
      // M_63 is the one exception, with exactly 2. The other rows of these areas, bosses included,
      // must have 0.
      EXPECT_EQ(row.MOB_KOTEI_DMG, row.MOB_ID == "M_63" ? 2 : 0);
    } else {
      // Both ends are allowed. M_128 sits on the upper one with 85'000.
      EXPECT_TRUE(row.MOB_KOTEI_DMG >= 120 && row.MOB_KOTEI_DMG <= 85'000);
    }
    // The element and its chance go together: no element means a chance of exactly 0, and an
    // element means at least 5. The Turtle King has element 2 with a chance of 10.
    EXPECT_TRUE(row.MOB_ATK_ELEM == mob::kNone ? row.MOB_ATK_PER == 0 : row.MOB_ATK_PER >= 5);
    if (row.MOB_AREA == kSpecialStage) continue;
    // This holds in both directions on the thirty stages. Hell Rider, a regular monster of stage
    // 15, must have no element, while his boss, the Wall Dragon, must have one; from stage 16 on
    // everybody must.
    EXPECT_EQ(row.MOB_ATK_ELEM != mob::kNone, row.is_boss() || row.MOB_AREA >= 16);
    if (row.MOB_AREA <= 4) {
      // The factor 1.3 stands for the elite. An avoidance of 9 gives 11.7 and passes, while 10
      // gives 13 and fails. Bosses of these four stages are held to it as well.
      EXPECT_LE(row.MOB_AVOID * 1.3, 12) << "a new hero must be able to hit even its elite";
    }
  }
}

TEST_F(MonsterTable, RegularMonstersTakeLessDamageStageByStage) {
  // Points into the table, which does not change during the loop. It moves on only for rows that
  // are checked, so a skipped boss never becomes the row to compare with.
  const MOB_C* previous = nullptr;
  for (const MOB_C& row : GSD::MOBDIC) {
    const int stage = row.MOB_AREA;
    // The comparison starts at stage 2, since stage 1 is left out along with the bosses and the
    // special areas.
    if (row.is_boss() || stage == 1 || stage == kSpecialStage) continue;
    SCOPED_TRACE(row.MOB_ID);
    const float cut = row.MOB_DAMAGE_CUT;
    if (stage <= 20) {
      // The first row checked has none before it and is measured against 1.4, so stage 2 must
      // start at 1.4 or less.
      const float before = previous ? previous->MOB_DAMAGE_CUT : 1.4f;
      // Within a stage the cut must stay equal; at the first row of a new stage it may stay or
      // fall, but not below 0.5. This needs the rows of a stage to stand together in the table, in
      // the order of the stages.
      EXPECT_TRUE(previous && previous->MOB_AREA == stage ? cut == before : cut <= before && cut >= 0.5f);
    } else if (stage <= 23) {
      // Here only the band counts: rows of one stage may differ, and the cut may rise again from
      // one row to the next.
      EXPECT_TRUE(cut >= 0.1f && cut <= 0.6f);
    } else {
      // The f matters: the column is compared as a float, and 0.1f is not equal to the double 0.1.
      EXPECT_EQ(cut, stage == 24 ? 0.2f : 0.1f);
    }
    previous = &row;
  }
}

TEST_F(MonsterTable, EveryMonsterHasAFigureOfItsOwn) {
  // One pool for the whole table, bosses and regular monsters alike. The same shape may come back
  // in another palette.
  std::set<std::pair<std::string, std::string>> looks;
  // Stricter within a place: there a shape may appear once, whatever its palette, so that colour
  // alone never tells two neighbours apart.
  std::map<std::pair<int, int>, std::set<std::string>> shapes_of_place;
  for (const MOB_C& row : GSD::MOBDIC) {
    SCOPED_TRACE(row.MOB_ID);
    ASSERT_TRUE(Sprite::exists(row.figure_id()));
    const auto look = look_of(row);
    EXPECT_FALSE(look.first.empty() || look.second.empty());
    // insert reports false when the pair is already there, so the failure names the later of two
    // rows that look the same.
    EXPECT_TRUE(looks.insert(look).second) << look.first << " in " << look.second << " is taken";
    const auto place = std::pair(row.MOB_AREA, row.MOB_AREA_SP);
    EXPECT_TRUE(shapes_of_place[place].insert(look.first).second) << look.first << " is taken in its own place";
    // Fails both for a boss without an aura and for a regular monster drawn with one.
    EXPECT_EQ(stands_in_an_aura(row), row.is_boss());
  }
  EXPECT_EQ(looks.size(), GSD::MOBDIC.size());
}

}  // namespace
