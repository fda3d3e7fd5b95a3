/*
 * Decides what a killed monster leaves behind. roll_loot passes one Loot through the separate
 * rolls, which add to it. The material roll comes first and carries the rare items and boss extras
 * with it; a boss always passes it. Gems, fruit, common items and feathers follow on their own
 * rolls. ARTDROP stands apart and returns its gain to the caller. All share one Random, so adding
 * or moving a draw changes every later result for the same seed.
 */
#include "battle/drop_rules.h"

#include <algorithm>
#include <array>
#include <utility>

#include "battle/drop_table.h"
#include "core/currency.h"
#include "items/item_ids.h"

namespace {

constexpr std::array kFruits = {item::kGrapes, item::kApple, item::kOrange, item::kLemon, item::kMelon};
constexpr int kMelon = 4;

constexpr int kFirstGlueStage = 4;
constexpr int kFirstBossFeatherStage = 5;
constexpr int kFirstSoulStage = 6;

// One chance in `odds`.
bool one_in(int odds, Random& random) { return odds > 0 && random.below(0, odds) == 0; }

bool on_material_island(const Kill& kill) { return kill.area == area::kMaterialIsland; }

ItemDrop feathers(const Kill& kill) { return {item::kRebornFeather, kill.holy_wing ? 2 : 1}; }

bool drops_materials(const Kill& kill, Random& random) {
  constexpr int kMisses = 40;  // of the 101 draws that there are without the stat
  if (kill.demons_watch) return true;
  // Without the stat 40 of 101 draws miss. A stat of 99 widens the range to 200 with the same 40
  // misses, so 80 percent succeed.
  const int64_t matrand = random.below64(0, int64_t{kill.material_drop} + 101);  // the material roll
  // Bosses and the island are tested after the draw, so they use it up although its value cannot
  // hurt them.
  return matrand >= kMisses || kill.boss || on_material_island(kill);
}

int material_count(const Kill& kill, Random& random) {
  constexpr int kMatterHunterLimit = 5;
  const int Randomi = random.between(1, material_base_count(kill));  // the base roll
  const int matmag = kill.boss ? 5 : 1;                              // the kind factor
  // The order of the steps shapes the count. A boss's roll of 4 makes 20, halved to 10 in the
  // Slate Maze; Matter Hunter at 5 makes 15, extra material 19 and tripling 57. An ordinary roll
  // of 1 halves to 0 there.
  int magcount = Randomi * matmag;                                   // the count
  if (kill.area == area::kSlateMaze) magcount /= 2;
  magcount += std::clamp(kill.matter_hunter, 0, kMatterHunterLimit);
  if (kill.extra_material) magcount += 4;
  if (kill.triple_material) magcount *= 3;
  if (on_material_island(kill)) magcount *= 10;
  return magcount;
}

constexpr int kMostMaterialIcons = 35;

// The more there are, the further they spread.
std::pair<float, float> burst_spread(const Kill& kill, int icons) {
  // Equality is enough, since the caller has already capped the icons.
  if (icons == kMostMaterialIcons) return {0, 2.2f};
  if (icons >= 15) return {0.25f, 1.55f};
  return kill.triple_material || kill.extra_material ? std::pair{0.5f, 1.35f} : std::pair{0.75f, 1.3f};
}

void toss_material_icons(const Kill& kill, Random& random, Loot& loot) {
  // Only the icons are capped; loot.materials keeps the full count.
  const int icons = std::min(loot.materials, kMostMaterialIcons);
  const auto [nearest, furthest] = burst_spread(kill, icons);
  for (int i = 0; i < icons; ++i) {
    const float fbuff = random.real(nearest, furthest);  // the icon's offset
    loot.material_icons.push_back({fbuff, random.real(1.1f, 1.4f)});
  }
}

// The odds improve by one for every two stages, up to 15 from stage 30 on.
int gem_odds(const Kill& kill) { return GSD::ORVANE_DROP - 1 - std::min(kill.stage / 2, 15); }

// Fragments come more often the deeper the hero is in the maze; each Telescope may find a second.
void roll_infinite_fragment(const Kill& kill, Random& random, Loot& loot) {
  constexpr int kFieldsPerStep = 50'000;
  constexpr int kTelescopeLimit = 5;
  // At 250,000 fields the odds are 1 in 156. They stop improving at 1 in 82, reached at 3,950,000
  // fields.
  if (!one_in(std::max(161 - kill.maze_fields / kFieldsPerStep, 82), random)) return;
  const int telescopes = std::min(kill.telescopes, kTelescopeLimit);
  // One Telescope succeeds in 11 of 101 draws, five in 51. The first test is needed because a draw
  // of 0 would pass even without any.
  const bool second = telescopes >= 1 && random.between(0, 100) <= 10 * telescopes;
  loot.items.push_back({item::kInfiniteFragment, second ? 2 : 1});
}

void roll_rare_items(const Kill& kill, Random& random, Loot& loot) {
  if (one_in(mecha_component_odds(kill), random)) loot.items.push_back({item::kMechaComponent});
  if (one_in(slate_fragment_odds(kill), random)) loot.items.push_back({item::kSlateFragment, kill.flashlight ? 2 : 1});
  if (one_in(800, random) && kill.stage >= kFirstGlueStage) loot.items.push_back({item::kSlateGlue});
  if (kill.area == area::kInfiniteMaze) roll_infinite_fragment(kill, random, loot);
  if (kill.area == area::kSlateMaze && one_in(30, random)) loot.items.push_back({item::kBeer, 2});
}

void roll_boss_extras(const Kill& kill, Random& random, Loot& loot) {
  const int depth = std::max(kill.stage / 4, 1);
  // Stage 40 makes 10 payments, so 20 gems and 20 to 30 orbs, as each payment has an even chance
  // of a third orb. The cap of 20 is reached at stage 80; the limit stage has its own number.
  const int payments = kill.stage == GSD::LIMIT_STAGE ? 60 : std::min(depth, 20);
  for (int i = 0; i < payments; ++i) {
    loot.gems += 2;
    loot.orbs += 2;
    ++loot.gem_icons;
    if (!one_in(2, random)) continue;
    ++loot.orbs;
    ++loot.orb_icons;
  }
  if (one_in(4, random) && kill.stage >= kFirstGlueStage) loot.items.push_back({item::kSlateGlue});
  // Follows the uncapped depth: stage 100 gives 25.
  loot.items.push_back({item::kGrowthGem, depth});
  if (kill.stage >= kFirstBossFeatherStage) loot.items.push_back(feathers(kill));
}

}  // namespace

Loot roll_loot(const Kill& kill, Random& random) {
  Loot loot;
  if (drops_materials(kill, random)) {
    // The bound is exclusive, so before kFirstSoulStage the draw stops short of kSoul.
    const int kinds = kill.stage >= kFirstSoulStage ? MAT_KIND::kCount : int{MAT_KIND::kSoul};
    MATERIAL_DROP(random.below(0, kinds), kill, random, loot);
  }
  // Slate Maze kills end here; their beer has already been rolled with the materials.
  if (kill.area == area::kSlateMaze) return loot;

  constexpr int kFruitChances = 9;
  if (random.between(0, 100) < kill.gem_drop) {
    ++loot.gems;
    loot.own_gem = true;
  }
  if (random.below(0, on_material_island(kill) ? 30 : 114) < kFruitChances) FL_DROP(kill, random, loot);
  COMMONITEMDROP(kill, random, loot);
  WINGDROP(kill, random, loot);
  return loot;
}

void MATERIAL_DROP(int kind, const Kill& kill, Random& random, Loot& loot) {
  loot.material_kind = kind;
  loot.materials = material_count(kill, random);
  // A kill that is not shown skips the icons' draws as well, so it leaves the generator in another
  // state.
  if (kill.shown) toss_material_icons(kill, random, loot);
  if (one_in(gem_odds(kill), random) || on_material_island(kill)) {
    ++loot.gems;
    ++loot.gem_icons;
  }
  roll_rare_items(kill, random, loot);
  if (kill.boss) roll_boss_extras(kill, random, loot);
}

void FL_DROP(const Kill& kill, Random& random, Loot& loot) {
  int fruit = random.below(0, fruit_variety(kill));
  // On the stages a Melon has to come up twice.
  if (fruit == kMelon && !kill.special()) fruit = random.below(0, fruit_variety(kill));
  // at() throws if fruit_variety ever allows more kinds than kFruits holds.
  loot.items.push_back({kFruits.at(fruit), kill.hidden_stage() ? random.between(1, 2) : 1});
}

void COMMONITEMDROP(const Kill& kill, Random& random, Loot& loot) {
  if (one_in(on_material_island(kill) ? 30 : 201, random)) loot.items.push_back({item::kGoldRollingPin});
  if (one_in(1881, random)) loot.items.push_back({item::kEvilFruit});
}

void WINGDROP(const Kill& kill, Random& random, Loot& loot) {
  if (one_in(feather_odds(kill), random)) loot.items.push_back(feathers(kill));
}

std::optional<ArtifactGain> ARTDROP(const Kill& kill, std::span<const int> levels, Random& random) {
  constexpr int kLevelChances = 7;
  if (!one_in(artifact_odds(kill), random)) return std::nullopt;
  // Special areas draw from all artifacts, while a stage has its own: stage 1 gives index 0. The
  // span is indexed unchecked, so levels needs an entry for each stage and must not be empty.
  const int id = kill.special() ? random.below(0, static_cast<int>(levels.size())) : kill.stage - 1;
  // A second gate, set by the artifact's present level: a bound of 70 passes 1 time in 10, and a
  // bound of 7 or less always does.
  if (random.below(0, artifact_level_bound(levels[id])) >= kLevelChances) return std::nullopt;
  return ArtifactGain{id, kill.area == area::kDimensionInBetween ? 2 : 1};
}
