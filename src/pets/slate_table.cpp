#include "pets/slate_table.h"

namespace {

std::vector<CROWN_C> first_words() {
  // clang-format off
  return {
    { 0, "Lower "},
    { 1, "Settling "},
    { 2, "Dirty "},
    { 3, "Raging "},
    { 4, "Desserted "},
    { 5, "Faint "},
    { 6, "Silent"},
    { 7, "Cloudly"},
    { 8, "Normal"},
    { 9, "Pretty"},
    {10, "Glowy"},
    {11, "Shinny"},
    {12, "Quiet"},
    {13, "Magnificent"},
    {14, "Mysterious"},
    {15, "Dreamy"},
    {16, "Supreme"},
    {17, "Brilliant"},
    {18, "Superb"},
    {19, "Ultimate"},
  };
  // clang-format on
}

std::vector<CROWN_C> second_words() {
  // clang-format off
  return {
    { 0, "Thin",        "STAGE/ST1"},
    { 1, "Small",       "STAGE/ST2"},
    { 2, "Tiny",        "STAGE/ST3"},
    { 3, "Fragile",     "STAGE/ST4"},
    { 4, "Firm",        "STAGE/ST5"},
    { 5, "Slender",     "STAGE/ST6"},
    { 6, "Iron",        "STAGE/ST7"},
    { 7, "Huge",        "STAGE/ST8"},
    { 8, "Enormous",    "STAGE/ST9"},
    { 9, "Evil",        "STAGE/ST10"},
    {10, "Demon",       "STAGE/ST11"},
    {11, "Reaper",      "STAGE/ST12"},
    {12, "Earth",       "STAGE/ST13"},
    {13, "Heaven",      "STAGE/ST14"},
    {14, "Devildom",    "STAGE/ST15"},
    {15, "Inferno",     "STAGE/ST16"},
    {16, "Spacetime",   "STAGE/ST17"},
    {17, "Gold",        "STAGE/ST18"},
    {18, "Dimensional", "STAGE/ST19"},
    {19, "Void",        "STAGE/ST20"},
  };
  // clang-format on
}

std::vector<SLATE_ITEM_C> rewards() {
  // Row, item, largest count, lowest rate. The order matters: see SLATE_LIMIT1 and SLATE_LIMIT2.
  // clang-format off
  return {
    { 0, "0003", 200,   0},  // Healing Potion
    { 1, "0004", 200,   0},  // Super Potion
    { 2, "0005", 100,   0},  // Ultimate Healing Potion
    { 3, "0008", 200,   0},  // Supreme Magic Potion
    { 4, "0009", 100,   0},  // Ultimate Magic Potion
    { 5, "0015",   2,   0},  // Gold Ticket
    { 6, "0018",   2,   0},  // Adventurer's Record
    { 7, "1004",  20,   0},  // Growth Gem
    { 8, "1000",  20,   0},  // Gold Rolling Pin
    { 9, "1004",  40,   0},  // Growth Gem
    {10, "1004",  70,  20},  // Growth Gem
    {11, "1004", 120,  40},  // Growth Gem
    {12, "1004", 350,  80},  // Growth Gem
    {13, "1005",   5,   0},  // Enchant Gem
    {14, "1008",   5,   0},  // Recast Gem
    {15, "1006",   3,  10},  // Matter Gem
    {16, "1010",   3,  10},  // Protection Scroll
    {17, "1011",  20,  12},  // Bless Scroll
    {18, "1013",   2,  15},  // Exotic Synthesizer
    {19, "0020",   3,   0},  // Incredible Chest [Weapon]
    {20, "0021",   3,   0},  // Incredible Chest [Armor]
    {21, "0022",   3,   0},  // Incredible Chest [Material]
    {22, "7000", 150,   0},  // Grapes
    {23, "7001", 150,   0},  // Apple
    {24, "7002", 150,   0},  // Orange
    {25, "7003",  80,   0},  // Lemon
    {26, "7004",  80,   0},  // Melon
    {27, "7005", 120,   0},  // Beer
    {28, "0010",  10,   6},  // Healing Elixir
    {29, "0011",  10,   6},  // Supreme Elixir
    {30, "7006",   7,  15},  // Grape Juice
    {31, "7007",   7,  15},  // Apple Juice
    {32, "7008",   7,  15},  // Orange Juice
    {33, "7009",   7,  30},  // Lemon Juice
    {34, "7010",   7,  50},  // Melon Juice
    {35, "0012",   5,  50},  // Destruction Elixir
    {36, "1029",   7,  60},  // Mecha Component
    {37, "1035",   6,  20},  // Reborn Feather
    {38, "1005",   8,  20},  // Enchant Gem
    {39, "1008",   8,  20},  // Recast Gem
    {40, "1006",   6,  20},  // Matter Gem
    {41, "1030",  18,  85},  // Infinite Fragment
    {42, "1029",  15,  70},  // Mecha Component
    {43, "1013",   8,  40},  // Exotic Synthesizer
    {44, "0023",   3,  20},  // Mysterious Chest [Weapon]
    {45, "0024",   3,  20},  // Mysterious Chest [Armor]
    {46, "1046",   3, 800},  // Awaken Hammer
    {47, "0016",   1, 100},  // Craftsman's Record
    {48, "0016",   1, 150},  // Craftsman's Record
    {49, "7014",   5,  80},  // Evil Fruit
    {50, "0029",   3,  20},  // Exotic Chest [Equipment]
    {51, "7011",   5, 120},  // Ultimate Elixir
    {52, "7012",   5, 100},  // Hades Elixir
    {53, "7013",   5, 100},  // Material God Elixir
    {54, "1037",   2, 150},  // Orvane Badge
    {55, "0013",   2, 120},  // Ability Seed
    {56, "0014",   2, 120},  // Skill Seed
    {57, "1001",   2, 130},  // Gold Badge
    {58, "1002",   2, 100},  // EXP Badge
    {59, "1007",   1, 900},  // Mirror Gem
    {60, "0037",   1, 700},  // Godly Chest [Thunder]
    {61, "0038",   1, 700},  // Godly Chest [Rain]
    {62, "0039",   1, 700},  // Godly Chest [Iris]
    {63, "0040",   1, 650},  // Godly Chest [Snow]
    {64, "0041",   1, 650},  // Godly Chest [Fog]
    {65, "0042",   1, 650},  // Godly Chest [Wind]
    {66, "0026",   1, 230},  // Supreme Chest [Weapon]
    {67, "0027",   1, 230},  // Supreme Chest [Armor]
    {68, "0028",   1, 220},  // Supreme Chest [Enhance & Forge]
    {69, "0030",   2, 220},  // Supreme Chest [Materials]
    {70, "7018",   1, 420},  // Infinite Chest [Equipment]
    {71, "7020",   1, 920},  // Reborn Book
    {72, "7016",   1, 499},  // Limit Equipment
    {73, "1007",   1, 399},  // Mirror Gem
    {74, "0037",   1, 399},  // Godly Chest [Thunder]
    {75, "0038",   1, 399},  // Godly Chest [Rain]
    {76, "0039",   1, 399},  // Godly Chest [Iris]
    {77, "0040",   1, 399},  // Godly Chest [Snow]
    {78, "0041",   1, 399},  // Godly Chest [Fog]
    {79, "0026",   2, 450},  // Supreme Chest [Weapon]
    {80, "0027",   2, 450},  // Supreme Chest [Armor]
    {81, "0028",   2, 450},  // Supreme Chest [Enhance & Forge]
    {82, "0030",   2, 450},  // Supreme Chest [Materials]
    {83, "7019",   1, 650},  // Ultimate Chest [Equipment]
  };
  // clang-format on
}

}  // namespace

void GSD::SLATESET() {
  CROWN_LIST_A_GL = first_words();
  CROWN_LIST_B_GL = second_words();
  SLATE_ITEM_LIST_GL = rewards();
}
