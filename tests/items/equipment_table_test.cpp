/*
 * Guards the built-in equipment table against accidental edits. Some tests pin exact content: the
 * order of the ids, the slots, and selected rows in full. Others check rules over all rows or over
 * those that can drop: bounds by stars and by slot, rarity by area, and steady progress through
 * the stages. Both kinds read equipment_rows() directly, and the helpers below filter the rows or
 * print one as a line of text.
 */
#include "items/equipment_table.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/art/sprite.h"

namespace {

using testing::ElementsAre;

// Stands in ITEM_DR_AREA for rows that no stage drops.
constexpr int kNeverDrops = 99;

// Both ends belong to the range.
struct Range {
  double low, high;
  bool holds(double value) const { return value >= low && value <= high; }
};

template <class Test>
std::vector<std::string> ids_where(Test test) {
  // The ids keep the order of the table, so the lists they are compared with are checked for order
  // too.
  std::vector<std::string> ids;
  for (const ITEM_C& row : equipment_rows()) {
    if (test(row)) ids.push_back(row.ITEM_ID);
  }
  return ids;
}

// Without the starter kit.
std::vector<ITEM_C> dropping_rows() {
  // The starter kit is the last three rows. It has to be cut off by position, since its drop area
  // is 40 and the filter for kNeverDrops would keep it.
  std::vector<ITEM_C> rows(equipment_rows().begin(), equipment_rows().end() - 3);
  std::erase_if(rows, [](const ITEM_C& row) { return row.ITEM_DR_AREA == kNeverDrops; });
  return rows;
}

std::string summary(const ITEM_C& row) {
  // Puts a row into one line, so that a failed comparison shows all of it. For 0050 it reads: one
  // star, stat 14 and 1 a level, sells for 7000, fixed effect 20 with its four values by awakening
  // level, interval 0.7, drops from area 1 with chance 200.
  return fmt::format("{} {}: {}* {}+{} {}G #{}={}/{}/{}/{} {}s @{} {}", row.ITEM_ID, row.ITEM_NAME, row.ITEM_RARE,
                     row.ITEM_VALUE, row.ITEM_STRONG_ADD, row.ITEM_SELL, row.ITEM_UQ_OPNO, row.ITEM_UQ_VALUE,
                     row.ITEM_UQ_VALUE2, row.ITEM_UQ_VALUE3, row.ITEM_UQ_VALUE4, row.ITEM_SPD, row.ITEM_DR_AREA,
                     row.ITEM_DR_KEISU);
}

TEST(EquipmentTable, KeepsItsOrderAndSlots) {
  // First and last id of each run, both included, in table order. The ids do not simply ascend:
  // 3000 to 3067 stand between 0086 and 0090.
  const std::pair<int, int> runs[] = {
      {50, 86},     {3000, 3067}, {90, 97},   {100, 113},   {120, 121}, {130, 132}, {140, 144},   {149, 149},
      {3500, 3534}, {150, 156},   {160, 166}, {170, 170},   {172, 175}, {199, 199}, {4000, 4027}, {200, 207},
      {210, 212},   {220, 224},   {249, 249}, {5000, 5025}, {250, 256}, {260, 262}, {270, 274},   {280, 281},
      {299, 299},   {5500, 5522}, {300, 306}, {310, 314},   {320, 320}, {350, 350}, {4500, 4544}, {6000, 6002}};
  std::vector<std::string> ids;
  for (const auto& [first, last] : runs) {
    for (int id = first; id <= last; ++id) ids.push_back(fmt::format("{:04}", id));
  }
  // This has to be an ASSERT: the walk below steps through 367 rows without looking for the end,
  // so a shorter table must stop the test here.
  ASSERT_EQ(ids_where([](const ITEM_C&) { return true; }), ids);

  // The six slots follow one another in blocks. The last three runs are the starter kit, one piece
  // each for the first three slots.
  const std::pair<int, int> slot_runs[] = {{0, 114}, {1, 59}, {2, 48}, {3, 43}, {4, 41},
                                           {5, 59},  {0, 1},  {1, 1},  {2, 1}};
  auto row = equipment_rows().begin();
  for (const auto& [slot, count] : slot_runs) {
    for (int i = 0; i < count; ++i, ++row) EXPECT_EQ(row->ITEM_EQ_ELEM, slot) << row->ITEM_ID;
  }
}

TEST(EquipmentTable, KeepsTheRowsThatTheBalanceIsBuiltAround) {
  // The number is the position in the table, not the id. A row inserted further up shifts all the
  // anchors after it.
  const std::pair<int, std::string_view> anchors[] = {
      {0, "0050 Bronze Sword: 1* 14+1 7000G #20=1/50/80/150 0.7s @1 200"},
      {11, "0061 Lizard Ax: 5* 132+10.5 236000G #8=50/290/400/550 1.1s @9 160"},
      {21, "0071 Chase Axe: 6* 406+16.2 581350G #5=-180/100/300/600 1.4s @16 80"},
      {28, "0078 Demon Axe: 8* 673+25.4 2010000G #5=-350/10/150/600 1.6s @20 55"},
      {30, "0080 Excalibur: 11* 2000+43 50000000G #9=255/700/950/1500 1s @30 3"},
      {32, "0082 Mob Sword: 10* 170+14.1 1322237G #35=2/3/4/5 0.6s @25 35"},
      {35, "0085 Ragnarok: 11* 2000+43 45500000G #9=265/715/965/1600 1.1s @30 3"},
      {36, "0086 Factory Way: 1* 0+1 65535G #2=1/8999/14000/32767 1s @99 0"},
      {61, "3024 Big Explosion: 12* 4777+60.8 1683700G #43=9/16/19/25 4.2s @29 15"},
      {80, "3043 Forsaken Soldier.: 9* 400+16.4 769910G #14=5/7/9/12 0.5s @40 25"},
      {97, "3060 Clayton Hammer: 12* 3040+66 1220000G #59=90/100/150/200 2.7s @60 10"},
      {98, "3061 Hello World: 12* 3500+57.5 10101010G #56=35/40/45/50 1.3s @70 5"},
      {102, "3065 Passy's Sword: 12* 84+8.4 33600000G #16=84/840/8400/84000 0.84s @99 0"},
      {111, "0096 Spiral Sword: 9* 1444+35.3 6643300G #25=-400/1000/1700/2500 1.2s @30 10"},
      {112, "0097 Yamata no Orochi: 11* 3400+55.5 6643300G #25=-1500/3000/4000/5500 1.2s @40 10"},
      {113, "0100 Rain: 12* 3600+66.5 55000000G #43=5/6/7/8 1s @99 0"},
      {114, "0101 Leather Armor: 1* 15+1 2700G #22=1/50/100/150 1s @1 200"},
      {134, "0142 Sacrifice Awareness: 10* -1000+3.5 1129002G #9=400/900/1200/1500 1s @23 20"},
      {137, "0149 Wind: 12* 940+38 68300000G #45=5/6/7/8 1s @99 0"},
      {153, "3515 Heavy Metal Armor: 10* 1500+36 452240G #6=-2500/300/800/1200 1s @40 20"},
      {161, "3523 Rebirth: 11* -4000+0.2 743320G #53=60/70/80/100 1s @60 10"},
      {172, "3534 Orc Armor: 12* 406+21.8 1221084G #43=4/5/6/7 1s @50 10"},
      {173, "0150 Leather Hat: 1* 6+1 3300G #2=20/300/420/600 1s @1 200"},
      {192, "0199 Snow: 12* 550+34 25000000G #44=5/6/7/8 1s @99 0"},
      {220, "4027 Vitamin Helmet: 9* 30+2.2 2516000G #45=4/5/6/8 1s @29 25"},
      {221, "0200 Leather Gloves: 1* 6+1 3300G #20=1/35/50/70 1s @1 200"},
      {237, "0249 Thunder: 12* 460+29 26000000G #35=6/7/8/9 1s @99 0"},
      {263, "5025 Glory Hand: 12* 122+31.2 82200000G #43=3/4/5/7 1s @83 12"},
      {264, "0250 Leather Boots: 1* 6+1 4250G #1=20/200/300/450 1s @1 200"},
      {281, "0299 Fog: 12* 480+28 29500000G #47=5/6/7/8 1s @99 0"},
      {286, "5504 Dirty Track: 11* 480+27.1 635881G #4=-3000/10/100/800 1s @40 10"},
      {304, "5522 Guardian Dance: 12* 0+2.2 2220000G #56=10/20/30/40 1s @83 12"},
      {305, "0300 Ring: 1* 1+0.3 11250G #24=1/40/70/120 1s @1 170"},
      {317, "0320 Hero Carnet: 12* 170+5.5 28146299G #35=3/4/5/6 1s @99 1"},
      {318, "0350 Iris.: 12* 175+4.7 27000000G #11=2/3/4/5 1s @99 0"},
      {341, "4522 Telescope: 5* 14+1.9 121500G #28=1/2/3/4 1s @22 40"},
      {346, "4527 Holy Wing: 10* 70+1.4 1171500G #53=15/30/40/50 1s @40 12"},
      {347, "4528 Wandering in the Universe: 12* 666+0.1 666666G #16=5000/8400/12600/530000 1s @50 8"},
      {354, "4535 Negative Orvane: 12* 170+5.5 150000000G #48=20/22/25/30 1s @99 0"},
      {355, "4536 Dorve Pali: 1* 1+0 65535G #1=1/8999/14000/32767 1s @99 0"},
      {363, "4544 White Lily: 12* 3+1.2 3500000G #47=3/4/6/8 1s @60 7"},
      {364, "6000 Rusty Sword: 1* 1+1 2G #0=0/0/0/0 0.7s @40 3"},
      {365, "6001 Rags: 1* 1+1 2G #0=0/0/0/0 1s @40 3"},
      {366, "6002 Hat with Holes: 1* 1+1 2G #0=0/0/0/0 1s @40 3"},
  };
  for (const auto& [index, expected] : anchors) EXPECT_EQ(summary(equipment_rows()[index]), expected);

  // Rows 0054, 0057 and 0060. The expected costs and rewards in the forge tests rest on their
  // stars and prices.
  for (const auto& [index, stars, sell] : {std::tuple(4, 3, 85603), {7, 4, 128708}, {10, 5, 151000}}) {
    EXPECT_EQ(equipment_rows()[index].ITEM_RARE, stars);
    EXPECT_EQ(equipment_rows()[index].ITEM_SELL, sell);
  }
}

TEST(EquipmentTable, HasOnlyItsKnownExceptions) {
  EXPECT_THAT(ids_where([](auto& row) { return row.ITEM_ELEM != 1; }), ElementsAre("0061"));
  EXPECT_THAT(ids_where([](auto& row) { return row.ITEM_VALUE < 0; }), ElementsAre("0142", "3523"));
  // These pieces carry a penalty until they are awakened; from the first awakening on, their value
  // is positive.
  EXPECT_THAT(ids_where([](auto& row) { return row.ITEM_UQ_VALUE < 0; }),
              ElementsAre("0071", "0078", "0096", "0097", "3515", "5504"));
  EXPECT_THAT(ids_where([](auto& row) { return row.ITEM_UQ_OPNO == 0; }), ElementsAre("6000", "6001", "6002"));
  // Every slot has at least one piece here, so the first stage can already drop something for
  // each.
  EXPECT_THAT(ids_where([](auto& row) { return row.ITEM_DR_AREA == 1; }),
              ElementsAre("0050", "0051", "0101", "0150", "0200", "0250", "0300"));
  EXPECT_EQ(ids_where([](auto& row) { return row.ITEM_DR_AREA == kNeverDrops; }).size(), 11u);
  EXPECT_EQ(ids_where([](auto& row) { return row.ITEM_VALUE == 0; }).size(), 9u);
  EXPECT_EQ(ids_where([](auto& row) { return row.ITEM_ROTEN == 0; }).size(), 16u);
}

TEST(EquipmentTable, EveryRowHasItsPictureItsOwnTextAndAnEffectThatAwakeningNeverWeakens) {
  // The set starts with the empty text, so a row without a description fails the insertion just as
  // a repeated one does.
  std::set<std::string> texts = {""};
  for (const ITEM_C& row : equipment_rows()) {
    SCOPED_TRACE(row.ITEM_ID);
    EXPECT_TRUE(Sprite::named("item/" + row.ITEM_ID));
    EXPECT_TRUE(texts.insert(row.ITEM_DETAIL).second);
    // Equal neighbours pass. What fails is a value lower than the one before it, and a negative
    // start is allowed.
    EXPECT_TRUE(std::ranges::is_sorted(
        std::array{row.ITEM_UQ_VALUE, row.ITEM_UQ_VALUE2, row.ITEM_UQ_VALUE3, row.ITEM_UQ_VALUE4}));
  }
}

TEST(EquipmentTable, DropsStayWithinTheBoundsOfTheirStars) {
  struct Tier {
    int stars, rows;
    Range area, chance, sell;
  };
  // One tier for each number of stars from 1 to 12, in that order, since a row finds its tier at
  // ITEM_RARE - 1. The row counts add up to 353: the 367 rows less the starter kit and the 11 that
  // never drop.
  const Tier tiers[] = {
      {1, 9, {1, 3}, {130, 200}, {2700, 16500}},       {2, 15, {2, 6}, {70, 200}, {6600, 120000}},
      {3, 24, {3, 27}, {15, 200}, {5000, 132200}},     {4, 27, {3, 30}, {10, 200}, {20340, 292929}},
      {5, 33, {6, 30}, {10, 200}, {10000, 840000}},    {6, 35, {6, 30}, {10, 160}, {20620, 1050000}},
      {7, 30, {14, 30}, {12, 200}, {67700, 2200000}},  {8, 40, {16, 50}, {10, 150}, {79950, 4222000}},
      {9, 40, {20, 50}, {3, 65}, {30000, 13000000}},   {10, 35, {20, 50}, {7, 45}, {185000, 3520000}},
      {11, 30, {20, 75}, {3, 30}, {237220, 50000000}}, {12, 35, {29, 83}, {1, 20}, {640000, 82200000}},
  };
  const std::vector<ITEM_C> rows = dropping_rows();
  for (const Tier& tier : tiers) EXPECT_EQ(std::ranges::count(rows, tier.stars, &ITEM_C::ITEM_RARE), tier.rows);
  for (const ITEM_C& row : rows) {
    const Tier& tier = tiers[row.ITEM_RARE - 1];
    EXPECT_TRUE(tier.area.holds(row.ITEM_DR_AREA) && tier.chance.holds(row.ITEM_DR_KEISU) &&
                tier.sell.holds(row.ITEM_SELL))
        << summary(row);
  }
}

TEST(EquipmentTable, DropsStayWithinTheBoundsOfTheirSlots) {
  struct Bounds {
    Range value, per_level, interval;
  };
  // Indexed by ITEM_EQ_ELEM, so the order is that of the slots. The fractions are written as
  // floats because Range compares in double: 31.2f lies slightly above 31.2, and a piece with just
  // that value would fall outside a bound written as a double.
  const Bounds slots[] = {
      {{2, 4777}, {1, 66}, {0.5f, 4.2f}}, {{-4000, 1500}, {0.2f, 36}, {1, 1}}, {{0, 200}, {1, 20.5f}, {1, 1}},
      {{0, 450}, {0.6f, 31.2f}, {1, 1}},  {{0, 480}, {0.5f, 27.1f}, {1, 1}},   {{0, 666}, {0.1f, 4.2f}, {1, 1}},
  };
  for (const ITEM_C& row : dropping_rows()) {
    const Bounds& slot = slots[row.ITEM_EQ_ELEM];
    EXPECT_TRUE(slot.value.holds(row.ITEM_VALUE) && slot.per_level.holds(row.ITEM_STRONG_ADD) &&
                slot.interval.holds(row.ITEM_SPD))
        << summary(row);
  }
}

TEST(EquipmentTable, DropsGrowRarerWithTheirArea) {
  // These are pinned figures, not a strictly falling series: areas 31 to 50 have a higher median
  // than 26 to 30.
  const std::pair<Range, int> medians[] = {{{1, 5}, 200},  {{6, 10}, 150}, {{11, 15}, 95}, {{16, 20}, 50},
                                           {{21, 25}, 40}, {{26, 30}, 15}, {{31, 50}, 20}, {{51, 83}, 10}};
  for (const auto& [areas, median] : medians) {
    std::vector<int> chances;
    for (const ITEM_C& row : dropping_rows()) {
      if (areas.holds(row.ITEM_DR_AREA)) chances.push_back(row.ITEM_DR_KEISU);
    }
    std::ranges::sort(chances);
    // With an even count this takes the upper of the two middle values. at() throws if a band has
    // no rows, instead of reading past the end.
    EXPECT_EQ(chances.at(chances.size() / 2), median) << "from area " << areas.low;
  }
}

TEST(EquipmentTable, EverySlotGetsAStrongerPieceEveryFourStages) {
  const std::vector<ITEM_C> rows = dropping_rows();
  // A weapon counts by its attack per second; the interval of every other piece is 1.
  const auto best_by = [&](int slot, int stage) {
    // Starting at 0 means that a piece with a negative stat cannot count as the best.
    float best = 0;
    for (const ITEM_C& row : rows) {
      // For the Bronze Sword this is 14 / 0.7 = 20. Without the division, slow weapons would look
      // stronger than they are.
      if (row.ITEM_EQ_ELEM == slot && row.ITEM_DR_AREA <= stage) best = std::max(best, row.ITEM_VALUE / row.ITEM_SPD);
    }
    return best;
  };
  for (int slot = 0; slot < eq_slot::kCount; ++slot) {
    // Stage 5 is compared with stage 1, the first that drops anything. The test ends at stage 30
    // and says nothing about later ones.
    for (int stage = 5; stage <= 30; ++stage) {
      EXPECT_GT(best_by(slot, stage), best_by(slot, stage - 4)) << "slot " << slot << ", stage " << stage;
    }
  }
}

}  // namespace
