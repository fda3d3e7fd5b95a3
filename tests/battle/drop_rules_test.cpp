/*
 * Checks what a kill leaves behind: materials, items, fruit and artifacts, by stage, area and the
 * player's bonuses. Small builders make a Kill for a place, and the loot rules fill a Loot from it
 * with a chosen random source. LowestRandom and HighestRandom show the two ends of luck,
 * ScriptedRandom pins single thresholds, and NotedRandom records which ranges are drawn and in
 * what order. That order is part of what is tested, since a draw added or moved shifts the value
 * each later roll gets.
 */
#include "battle/drop_rules.h"

#include <gtest/gtest.h>

#include "battle/drop_table.h"
#include "core/currency.h"
#include "items/item_ids.h"
#include "support/extreme_random.h"
#include "support/scripted_random.h"

namespace {

using namespace area;
using namespace item;
using Items = std::vector<ItemDrop>;

Kill on_stage(int stage) { return {.stage = stage}; }
Kill on_hidden(int stage) { return {.stage = stage, .hidden_list = true}; }
// An area of its own is fought on kSpecialStage, so the numbers must follow the area here and not
// the stage.
Kill in_area(int number) { return {.stage = kSpecialStage, .area = number}; }

// The lowest draw wins every "one in n" and the highest loses it.
Loot materials_of(const Kill& kill, Random&& random) {
  Loot loot;
  // The kind is passed in, so the draws that decide whether materials drop, and which kind, are
  // not made here.
  MATERIAL_DROP(MAT_KIND::kIron, kill, random, loot);
  return loot;
}

// Odds are the n of "one in n", and 0 means that the thing cannot drop there. Neighbouring stages
// such as 14 and 15, or 26 and 27, sit on both sides of a step. The numbers need not fall with the
// stage: artifacts go from 3400 at stage 26 back to 2350 at 27.
TEST(Drops, NumbersFollowThePlace) {
  const struct {
    Kill kill;
    int materials, mecha, slate_fragment, feather, artifact;
  } cases[] = {
      {on_stage(1), 2, 0, 230, 1270, 550},
      {on_stage(14), 7, 0, 200, 800, 550},
      {on_stage(15), 8, 0, 190, 700, 1250},
      {on_stage(21), 10, 0, 180, 530, 1460},
      {on_stage(22), 10, 0, 180, 530, 1730},
      {on_stage(26), 11, 0, 150, 430, 3400},
      {on_stage(27), 12, 0, 150, 430, 2350},
      {on_stage(30), 13, 0, 142, 355, 2350},
      {on_hidden(9), 5, 2200, 220, 1200, 550},
      {on_hidden(30), 13, 320, 142, 285, 2350},
      {in_area(kGhostShip), 5, 535, 0, 290, 0},
      {in_area(kChainedMaze), 7, 535, 133, 290, 0},
      {in_area(kBanditWoods), 11, 535, 112, 290, 0},
      {in_area(kInfiniteMaze), 11, 535, 112, 240, 1000},
      {in_area(kGodlyLight), 16, 535, 75, 160, 1000},
      {in_area(kMaterialIsland), 11, 535, 75, 8, 1000},
      {in_area(kDemonRealm), 16, 535, 75, 135, 1000},
      {in_area(kVoid), 22, 535, 75, 90, 1000},
      {in_area(kDimensionInBetween), 25, 535, 75, 70, 1000},
      {in_area(kEndMaze), 25, 535, 75, 60, 1000},
      {in_area(kPassy), 25, 535, 75, 160, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.kill.stage << ", area " << c.kill.area);
    EXPECT_EQ(material_base_count(c.kill), c.materials);
    EXPECT_EQ(mecha_component_odds(c.kill), c.mecha);
    EXPECT_EQ(slate_fragment_odds(c.kill), c.slate_fragment);
    EXPECT_EQ(feather_odds(c.kill), c.feather);
    EXPECT_EQ(artifact_odds(c.kill), c.artifact);
  }
}

TEST(Drops, MaterialBonusesApplyInOrder) {
  // The boss's factor of 5 applies to the base alone, then the two bonuses are added, and the
  // tripling comes last: (65 + 5 + 4) * 3 = 222. Tripling before the additions would give 204.
  const Kill boss{.stage = 30, .boss = true, .matter_hunter = 7, .triple_material = true, .extra_material = true};
  EXPECT_EQ(materials_of(boss, HighestRandom()).materials, (13 * 5 + 5 + 4) * 3);

  // The island's factor of 10 also covers the extra pieces: (11 + 4) * 10 = 150, not 114.
  Kill island = in_area(kMaterialIsland);
  island.extra_material = true;
  EXPECT_EQ(materials_of(island, HighestRandom()), (Loot{MAT_KIND::kIron, (11 + 4) * 10, 1, 0, {}, false, 1}));

  // The slate maze gives no materials, though its stage number alone would allow some.
  EXPECT_EQ(materials_of({.stage = 5, .area = kSlateMaze}, LowestRandom()).materials, 0);
}

TEST(Drops, ABossPaysByItsStage) {
  // The base count is itself drawn, from 1 up to the place's number, so the lowest draw makes 1 *
  // 5 = 5 pieces. The highest makes 13 * 5 = 65 at stage 30 below.
  EXPECT_EQ(materials_of({.stage = 3, .boss = true}, LowestRandom()),
            (Loot{MAT_KIND::kIron, 5, 1 + 2, 3, {{kSlateFragment}, {kGrowthGem}}, false, 2, 1}));
  // The highest draw loses each "one in n", so the feather listed here is the boss's sure pay and
  // not luck.
  EXPECT_EQ(materials_of({.stage = 30, .boss = true}, HighestRandom()),
            (Loot{MAT_KIND::kIron, 65, 120, 120, {{kGrowthGem, 7}, {kRebornFeather}}, false, 60, 0}));
  EXPECT_EQ(
      materials_of({.stage = kSpecialStage, .area = kGhostShip, .boss = true, .holy_wing = true}, HighestRandom()),
      (Loot{MAT_KIND::kIron, 25, 40, 40, {{kGrowthGem, 24}, {kRebornFeather, 2}}, false, 20, 0}));
}

TEST(Drops, TheLuckiestKillGivesWhatItsPlaceAllows) {
  LowestRandom lucky;
  const Kill slate{.stage = 8, .area = kSlateMaze, .gem_drop = 100, .demons_watch = true};
  EXPECT_EQ(roll_loot(slate, lucky),
            (Loot{0, 0, 1, 0, {{kMechaComponent}, {kSlateFragment}, {kSlateGlue}, {kBeer, 2}}, false, 1}));

  const Kill maze{.stage = kSpecialStage,
                  .area = kInfiniteMaze,
                  .gem_drop = 1,
                  .demons_watch = true,
                  .flashlight = true,
                  .telescopes = 1};
  // Items are compared as a vector, so their order counts as well as their numbers.
  const Items all = {{kMechaComponent}, {kSlateFragment, 2}, {kSlateGlue}, {kInfiniteFragment, 2},
                     {kGrapes},         {kGoldRollingPin},   {kEvilFruit}, {kRebornFeather}};
  EXPECT_EQ(roll_loot(maze, lucky), (Loot{0, 1, 2, 0, all, true, 1}));
}

TEST(Drops, MaterialsNeedADrawOfFortyAndSoulStageSix) {
  // The first draw decides whether materials drop at all: on stage 1 it runs from 0 to 100, and 39
  // just fails.
  ScriptedRandom short_of_it{39, 0, 9, 1, 1, 1};
  EXPECT_EQ(roll_loot(on_stage(1), short_of_it), Loot{});
  // 40 passes, 3 picks iron, 2 is the number of pieces, and the 1 after it misses the second gem,
  // which needs a 0. The remaining values serve the item rolls, of which only the fruit succeeds.
  ScriptedRandom enough{40, 3, 2, 1, 1, 1, 0, 8, 0, 1, 1, 1};
  EXPECT_EQ(roll_loot(on_stage(1), enough), (Loot{MAT_KIND::kIron, 2, 0, 0, {{kGrapes}}}));

  // The top draw picks the last kind open at a stage, which is stone up to 5 and soul from 6.
  HighestRandom highest;
  EXPECT_EQ(roll_loot(on_stage(5), highest).material_kind, MAT_KIND::kStone);
  EXPECT_EQ(roll_loot(on_stage(6), highest).material_kind, MAT_KIND::kSoul);
}

// Draws the top of every range, and notes the ranges in the order of the draws.
class NotedRandom : public HighestRandom {
 public:
  int64_t below64(int64_t low, int64_t high) override {
    ranges.emplace_back(low, high);
    return HighestRandom::below64(low, high);
  }
  // Returns the upper bound itself, which is why the tosses expected below are exactly 1.3 and
  // 1.4.
  float real(float low, float high) override {
    ranges.emplace_back(low, high);
    return high;
  }

  // Whole and real ranges share one list of doubles so that their order relative to each other is
  // kept. A float bound is widened as it is, so expected values need the f suffix: 1.3f is not
  // 1.3.
  std::vector<std::pair<double, double>> ranges;
};

// The icons of a burst have draws of the game's one random source, between the count and the second gem's chance; a
// kill in light mode makes none.
TEST(Drops, AShownBurstDrawsItsIconsBetweenTheCountAndTheGem) {
  using Ranges = std::vector<std::pair<double, double>>;
  for (const bool shown : {true, false}) {
    NotedRandom random;
    const Loot loot = roll_loot({.stage = 1, .shown = shown}, random);
    const Ranges icon = {{0.75f, 1.3f}, {1.1f, 1.4f}};
    // The draws in turn: whether materials drop, their kind, and their number, which is 1 or 2 as
    // the upper bound is left out.
    Ranges expected = {{0, 101}, {0, 5}, {1, 3}};
    // Two pieces make two icons, and each icon takes two real draws.
    if (shown) expected.insert(expected.end(), {icon[0], icon[1], icon[0], icon[1]});
    expected.push_back({0, 79});
    // Keeps the iterator below within the list. Only the opening draws are compared; those of the
    // item rolls after them are left open.
    ASSERT_GE(random.ranges.size(), expected.size());
    EXPECT_EQ(Ranges(random.ranges.begin(), random.ranges.begin() + std::ssize(expected)), expected) << shown;
    EXPECT_EQ(loot.material_icons, shown ? std::vector<IconToss>(2, {1.3f, 1.4f}) : std::vector<IconToss>()) << shown;
  }

  // The more pieces, the wider the spread; up to 35 icons, one a piece.
  const struct {
    Kill kill;
    size_t icons;
    std::pair<double, double> spread;
  } cases[] = {{{.stage = 1, .triple_material = true, .shown = true}, 6, {0.5f, 1.35f}},
               {{.stage = 10, .boss = true, .shown = true}, 30, {0.25f, 1.55f}},
               {{.stage = 30, .boss = true, .shown = true}, 35, {0.f, 2.2f}}};
  for (const auto& c : cases) {
    NotedRandom random;
    Loot loot;
    // Called directly, MATERIAL_DROP draws the number first, so range 1 is the first icon's
    // spread. Stage 30's boss drops 65 pieces and still shows only 35 icons.
    MATERIAL_DROP(MAT_KIND::kIron, c.kill, random, loot);
    EXPECT_EQ(loot.material_icons.size(), c.icons) << c.kill.stage;
    EXPECT_EQ(random.ranges.at(1), c.spread) << c.kill.stage;
  }
}

TEST(Drops, FruitRipensWithTheStages) {
  const auto fruit = [](const Kill& kill, Random&& random) {
    Loot loot;
    FL_DROP(kill, random, loot);
    // Throws if no fruit was added, so a missing fruit fails the test instead of passing unseen.
    return loot.items.at(0);
  };
  EXPECT_EQ(fruit(on_stage(6), HighestRandom()), (ItemDrop{kGrapes}));
  EXPECT_EQ(fruit(on_hidden(7), HighestRandom()), (ItemDrop{kApple, 2}));
  EXPECT_EQ(fruit(on_stage(25), HighestRandom()), (ItemDrop{kLemon}));
  EXPECT_EQ(fruit(on_stage(26), ScriptedRandom{4, 2}), (ItemDrop{kOrange}));
  EXPECT_EQ(fruit(in_area(kGhostShip), ScriptedRandom{4}), (ItemDrop{kMelon}));
}

TEST(Drops, ArtifactsBelongToTheirStageAndSlowDownWhenHigh) {
  std::vector<int> levels(30);
  // Artifacts are numbered from 0, so index 4 is the one that stage 5 gives.
  levels[4] = 3001;
  // The script is taken by value, so each call starts at its own first draw.
  const auto gain = [&](const Kill& kill, ScriptedRandom random) { return ARTDROP(kill, levels, random); };
  EXPECT_EQ(gain(on_stage(1), {0, 5}), (ArtifactGain{0, 1}));
  // 549 is the top draw of one in 550 and loses; only a 0 wins, as in the line above.
  EXPECT_EQ(gain(on_stage(1), {549}), std::nullopt);
  EXPECT_EQ(gain(on_stage(5), {0, 6}), (ArtifactGain{4, 1}));
  // At level 3001 a second draw of 6 still gains a level and 7 gains nothing, even though the
  // first draw won.
  EXPECT_EQ(gain(on_stage(5), {0, 7}), std::nullopt);
  // The artifact odds are 0 here, so the answer comes from an empty script, without a draw.
  EXPECT_EQ(gain(in_area(kBanditWoods), {}), std::nullopt);
  // This area is not tied to one artifact: the second draw picks number 29, and the third, a 0,
  // makes the gain 2.
  EXPECT_EQ(gain(in_area(kDimensionInBetween), {0, 29, 0}), (ArtifactGain{29, 2}));
}

}  // namespace
