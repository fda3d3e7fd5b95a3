// Every area beyond the thirty stages has a boss. From a hero that a player could have built by the time the area
// opens, each boss must fall in a sensible time, the hero standing, and the clear must be saved. The heroes, their
// gear and where each piece comes from are listed in docs/milestones.md under "Special areas".
#include <iostream>

#include "character/artifact_levels.h"
#include "character/base_stats.h"
#include "character/skill_levels.h"
#include "equipment/effect_table.h"
#include "items/item_ids.h"
#include "support/game_test.h"

namespace {

// A worn piece: a row of the equipment table, enhanced and forged as far as the hero has got.
struct Worn {
  const char* id;
  int plus = 0;
  int rank = EQRANK::kCommon;
  std::array<RolledEffect, 3> effects = {};
  int awakening = 0;
};

// How the hero spent the points that his levels gave him, in parts of ten.
struct Split {
  int str = 5, intellect = 0, vit = 3, dex = 2;
};

struct LevelGrant {
  int every, status, skill;
};
// What each level grants, as the level-up pays it; the grants of one level add up.
constexpr LevelGrant kGrants[] = {{1, 2, 1}, {5, 3, 1}, {10, 4, 2}, {30, 5, 3}};

// A hero who has played his way to `level` and spent every point: status points as `split` says, skill points all
// on the normal attack, which every strike uses.
PreparedSave hero(int level, std::initializer_list<Worn> gear, Split split = {}) {
  int status = 0, skill = 0;
  for (int reached = 2; reached <= level; ++reached) {
    for (const LevelGrant& grant : kGrants) {
      if (reached % grant.every != 0) continue;
      status += grant.status;
      skill += grant.skill;
    }
  }
  constexpr int kNormalAttack = 0;
  PreparedSave save;
  // Past the debt, with its event seen.
  save.level(level).gold(0).set("GOLDEVENTFLG", 1).no_equipment();
  save.base_stat(base_stat::kStr, 1 + status * split.str / 10);
  save.base_stat(base_stat::kInt, 1 + status * split.intellect / 10);
  save.base_stat(base_stat::kVit, 1 + status * split.vit / 10);
  save.base_stat(base_stat::kDex, 1 + status * split.dex / 10);
  save.skill(skill::kAttackGroup, kNormalAttack, skill);
  for (const Worn& worn : gear) {
    EQUIP_INV_C piece = make_piece(worn.id);
    piece.PLUSVALUE = worn.plus;
    piece.EQRANK = worn.rank;
    piece.AWAKE = worn.awakening;
    for (int index = 0; index < 3; ++index) piece.set_effect(index, worn.effects[index]);
    save.equipped(piece);
  }
  return save;
}

struct Area {
  const char* name;
  const char* boss;
  int row;  // of the special list, or of the hidden list for a hidden stage
  StageList list = StageList::kSpecial;
  int boss_field;  // the count at which the boss comes out, so that he is the first to come; a slate's maze starts over
  std::vector<const char*> route;
  std::function<PreparedSave()> save;
  // What the screen says of the clear; without it, the field's label must drop the threshold.
  const char* shown = nullptr;
  // Whether the area opens afresh after each clear, so that the saved row is reset at once.
  bool resets = false;
  // The start of the field's label, when it is not the area's name.
  const char* field = nullptr;
  double limit = 900;  // game seconds from the arrival to the clear
};

std::ostream& operator<<(std::ostream& out, const Area& area) { return out << area.name; }

using namespace effect;

// Stage drops of areas 9 to 10, each enhanced to +100 with Growth Gems.
PreparedSave early(int level) {
  return hero(level, {{"0062", 100}, {"3503", 100}, {"0155", 100}, {"0205", 100}, {"5500", 100}, {"0303", 100}});
}

// Stage drops of areas 19 to 20, ranked up once, with the effects that a drop can carry at their best.
PreparedSave middle(int level) {
  constexpr std::array<RolledEffect, 3> kDropped = {{{kStrPerLevel, 1}, {kVitPerLevel, 1}, {kExtraDefense, 60}}};
  constexpr int kPlus = 200;
  return hero(level,
              {{"0078", kPlus, EQRANK::kRare, kDropped},
               {"0120", kPlus, EQRANK::kRare, kDropped},
               {"0166", kPlus, EQRANK::kRare, kDropped},
               {"0220", kPlus, EQRANK::kRare, kDropped},
               {"5508", kPlus, EQRANK::kRare, kDropped},
               {"4519", kPlus, EQRANK::kRare, kDropped}},
              {4, 2, 3, 1});
}

// Stage drops of areas 28 to 30 taken to Epic, their effects recast to the most that recasting gives, after two
// hundred retirements (a badge each) and with the two swords of the orb shop.
PreparedSave late(int level, int plus, Worn weapon = {}) {
  constexpr std::array<RolledEffect, 3> kBlade = {{{kStrPerLevel, 2}, {kIntPerLevel, 2}, {kHpAbsorb, 5}}};
  constexpr std::array<RolledEffect, 3> kGuard = {{{kStrPerLevel, 2}, {kVitPerLevel, 2}, {kExtraDefense, 100}}};
  if (!weapon.id) weapon = {"3024", plus, EQRANK::kEpic, kBlade};
  PreparedSave save = hero(level,
                           {weapon,
                            {"0143", plus, EQRANK::kEpic, kGuard},
                            {"4026", plus, EQRANK::kEpic, kGuard},
                            {"0224", plus, EQRANK::kEpic, kGuard},
                            {"5503", plus, EQRANK::kEpic, kGuard},
                            {"4543", plus, EQRANK::kEpic, kGuard}},
                           {4, 2, 3, 1});
  return save.retirements(200)
      .item(item::kRetirementBadge, 200)
      .item(item::kDemonSword, 1)
      .item(item::kDestructionSword, 1);
}

// The late hero at the top level, after long farming of the areas he can beat, where a kill may raise a random
// artifact. He swapped the slow blade for the quickest one, awakened, and bred and fed an Elfin to its last level.
PreparedSave seasoned(int artifact_level) {
  constexpr std::array<RolledEffect, 3> kQuick = {{{kStrPerLevel, 2}, {kConsecutiveAttacks, 1}, {kHpAbsorb, 5}}};
  constexpr int kPlus = 1000;
  constexpr int kElfin = 32, kElfinLevelCap = 5000;
  PreparedSave save = late(9999, kPlus, {"0082", kPlus, EQRANK::kEpic, kQuick, 3});
  for (int artifact = 0; artifact < kArtifactCount; ++artifact) save.artifact(artifact, artifact_level);
  return save.pet({.PETID = kElfin, .PETLV = kElfinLevelCap, .PET_SET_FLG = 1});
}

// The gate and the floor were opened long ago, and the boat is paid for.
PreparedSave travelling(PreparedSave save) {
  return save.gold(Decimal(50'000'000'000)).set("PL_REL", 1).set("PLHOLE", 1);
}

const std::vector<const char*> kSlateMaze = {"OutsideBTN",   "NextBTN",  "NextBTN",
                                             "NextBTN",      "SlateBTN", "UseBTN",
                                             "SLATEU_ITEM0", "EnterBTN", "SLATEUSEOKWND/OKBTN"};

std::vector<const char*> by_boat(const char* island) {
  return {"OutsideBTN", "NextBTN", "HuneBTN", island, "HUNEWCHECKWND/OKBTN"};
}

// clang-format off
const Area kAreas[] = {
  // name                     boss                  row list               boss at  route
  {"Ghost Ship",              "Gi",                 2,  StageList::kSpecial, 300, {"STAGEBTN", "SP_2", "StageGoBTN"},
   [] { return early(150); }, "Defeat the boss in Ghost Ship."},
  {"Peaceful Plain [Hidden]", "Turtle King",        1,  StageList::kHidden,  20,  {"STAGEBTN", "REVERSEBTN", "STAGE_1", "StageGoBTN"},
   [] { return early(150); }, "STAGE2 Deep Forest [Hidden]"},
  {"Material Island",         "Matter Reborn",      10, StageList::kSpecial, 200, by_boat("ISLAND_0"),
   [] { return travelling(early(150)); }, "Material Island cleared.", true},
  {"Chained Maze",            "Limit",              3,  StageList::kSpecial, 500, {"STAGEBTN", "SP_3", "StageGoBTN"},
   [] { return middle(300); }, "Defeat the boss in Chained Maze."},
  {"Bandit Woods",            "Lost Lizard",        4,  StageList::kSpecial, 500, {"STAGEBTN", "SP_4", "StageGoBTN"},
   [] { return middle(800); }, "Defeat the boss in Bandit Woods."},
  {"Seabed Cave",             "Ocean Emperor",      19, StageList::kSpecial, 300, {"OutsideBTN", "NextBTN", "NextBTN", "KaiteiBTN", "KAITEIWND/OKBTN"},
   [] { return late(3000, 500); }, "Defeat the boss in Seabed Cave."},
  {"Infinite Maze",           "Infinite Corpse",    5,  StageList::kSpecial, 500, {"OutsideBTN", "MUGENOBJ", "MUGENWND/OKBTN"},
   [] { return travelling(late(3000, 500)); }, "Defeat the boss in Infinite Maze."},
  {"Collapsed Underground",   "Last Golem",         6,  StageList::kSpecial, 500, {"B1FBTN", "AnaBTN2", "KUZURETAWND/OKBTN"},
   [] { return travelling(late(3000, 500)); }, "Defeat the boss in Collapsed Underground."},
  {"Dessert Island",          "Blade Spider",       18, StageList::kSpecial, 300, by_boat("ISLAND_10"),
   [] { return travelling(late(3000, 500)); }, "Defeat the boss in Dessert Island."},
  {"Passy",                   "Passy",              20, StageList::kSpecial, 1,   {"2FBTN", "PassyBTN", "psimg", "PASSYBTLWND/OKBTN"},
   [] { return late(3000, 500); }, "Defeat Pasy."},
  {"Frozen Cave",             "Giant Ice",          7,  StageList::kSpecial, 500, by_boat("ISLAND_1"),
   [] { return travelling(late(5000, 500)); }, "Defeat the boss in Frozen Cave."},
  {"Primal Woods",            "Demon Holy Warrior", 8,  StageList::kSpecial, 500, by_boat("ISLAND_2"),
   [] { return travelling(late(7000, 700)); }, "Defeat the boss in Primal Woods."},
  {"Godly Light",             "Sky Guardian",       9,  StageList::kSpecial, 500, by_boat("ISLAND_3"),
   [] { return travelling(late(7000, 700)); }, "Defeat the boss in Godly Light."},
  {"Demon Realm",             "Graxia",             11, StageList::kSpecial, 500, by_boat("ISLAND_4"),
   [] { return travelling(late(7000, 700)); }, "Defeat the boss in Demon Realm."},
  {"Void",                    "Void Golem",         12, StageList::kSpecial, 500, by_boat("ISLAND_5"),
   [] { return travelling(seasoned(1000)); }, "Defeat the boss in Void."},
  {"Dimension in Between",    "Time Taker",         14, StageList::kSpecial, 300, by_boat("ISLAND_6"),
   [] { return travelling(seasoned(1000)); }, "Defeat the boss in Dimension in Between."},
  {"Demon Nest",              "Snake King",         15, StageList::kSpecial, 200, by_boat("ISLAND_7"),
   [] { return travelling(seasoned(3000)); }, "Defeat the boss in Demon Nest."},
  {"Shrine",                  "God",                16, StageList::kSpecial, 200, by_boat("ISLAND_8"),
   [] { PreparedSave save = travelling(seasoned(3000));
        for (int area : {2, 3, 4, 6, 7, 8, 9, 11, 12, 14, 15, 18, 19}) save.cleared(area, StageList::kSpecial);
        return save; }, "Defeat God."},
  {"End Maze",                "End Ship",           17, StageList::kSpecial, 200, by_boat("ISLAND_9"),
   [] { return travelling(seasoned(9999)); }, "End Maze cleared."},
  {"Slate Maze",              "Ganong",             13, StageList::kSpecial, 1,   kSlateMaze,
   [] { return late(3000, 500).slate({.CROWN_A = 5, .CROWN_B = 9, .SLATE_REM = 3, .SLATE_LV = 5000, .SLATE_RATE = 60}); },
   "Slate maze cleared!", true, "", 1800},
  {"Slate Maze, strongest",   "Metal Rock",         13, StageList::kSpecial, 1,   kSlateMaze,
   [] { return seasoned(9999).slate({.CROWN_A = 19, .CROWN_B = 19, .SLATE_REM = 10, .SLATE_LV = 144'000, .SLATE_RATE = 400}); },
   "Slate maze cleared!", true, "", 1800},
  {"Afterlife [Hidden]",      "Soul Taker",         30, StageList::kHidden,  1000, {"STAGEBTN", "REVERSEBTN", "NextPageBTN", "NextPageBTN", "NextPageBTN", "STAGE_30", "StageGoBTN"},
   [] { return late(7000, 700).cleared_stages(29, StageList::kHidden); }},
};
// clang-format on

class SpecialAreaBoss : public GameTest, public testing::WithParamInterface<Area> {
 protected:
  bool hero_fell() { return says("Resurrection countdown") || says("because you died"); }

  // What the gauge shows: "now / most".
  std::pair<int64_t, int64_t> hero_hp() {
    const std::string shown = text("HP_VALUE");
    return {std::stoll(shown), std::stoll(shown.substr(shown.find('/') + 1))};
  }
};

TEST_P(SpecialAreaBoss, FallsToAHeroWithGearThatCanBeHad) {
  const Area& area = GetParam();
  PreparedSave save = area.save();
  start(save.field_count(area.row, area.boss_field, area.list));
  for (const char* button : area.route) tap(button);
  wait(0.5);
  ASSERT_THAT(text("FIELDNAME"), testing::HasSubstr(area.field ? area.field : area.name));

  double fought = 0;
  int64_t lowest = hero_hp().first;
  const auto cleared = [&] { return area.resets ? says(area.shown) : saved().cleared(area.row, area.list); };
  while (!cleared() && !hero_fell() && fought < area.limit) {
    wait(1);
    fought += 1;
    lowest = std::min(lowest, hero_hp().first);
  }
  ASSERT_FALSE(hero_fell()) << "after " << fought << " s";
  ASSERT_TRUE(cleared()) << area.boss << " still stands after " << fought << " s";
  if (area.shown) {
    EXPECT_TRUE(says(area.shown)) << area.shown;
  }
  if (area.resets) {
    EXPECT_EQ(saved().field_count(area.row, area.list), 1);
  }
  if (!area.shown) {
    EXPECT_THAT(text("FIELDNAME"), testing::Not(testing::HasSubstr("/"))) << "a cleared stage shows no threshold";
  }
  EXPECT_GT(hero_hp().first, 0);
  std::cout << area.name << ": " << area.boss << " beaten in " << fought << " s; the hero's HP went no lower than "
            << lowest << " of " << hero_hp().second << "\n";
}

INSTANTIATE_TEST_SUITE_P(Areas, SpecialAreaBoss, testing::ValuesIn(kAreas), [](const auto& info) {
  std::string name = info.param.name;
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return name;
});

}  // namespace
