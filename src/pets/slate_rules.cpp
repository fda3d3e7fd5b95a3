/*
 * Holds the rules for naming, permitting, rolling and sorting slates, apart from any window. The
 * refusal functions compare amounts passed in by the caller, and roll_slate relies on
 * creation_refusal having let those amounts through. A roll fixes the two name words first, since
 * level and rate are worked out from them.
 */
#include "pets/slate_rules.h"

#include <algorithm>

#include "pets/slate_table.h"

namespace {

constexpr int kGoldForSlates = -700'000'000;
constexpr int kFragmentsPerLowestWord = 30;
constexpr int kFewestRewards = 2;
constexpr int kLevelPerWordProduct = 20;
constexpr char kAtLimit[] = "Can't set anymore.";

int roll_word(int fragments, Random& random) {
  // The smallest amounts would have next to no choice, so their range is wider.
  const int widening = fragments < kFragmentsPerLowestWord ? 2 : 0;
  // 20 fragments give the bounds 0 and 4, widening included; 60 give 2 and 6.
  return random.below(fragments / kFragmentsPerLowestWord, fragments / kFragmentStep + widening);
}

int roll_level(const SLATE_C& slate, int glue, Random& random) {
  // The product counts as at least 1, so a word numbered 0 does not wipe out the level. Glue 2
  // with words 3 and 4 gives 480, and so the bounds 120 and 960.
  const int strength = glue * kLevelPerWordProduct * std::max(slate.CROWN_A * slate.CROWN_B, 1);
  return random.below(strength / 4, strength * 2);
}

int roll_rate(const SLATE_C& slate, Random& random) {
  // Words 3 and 4 give 7 * 4 = 28, and so a rate from 14 to 70. Words 0 and 0 give 1, whose half
  // rounds down to 0; the final max lifts such a roll to 1.
  const int worth = (slate.CROWN_B * 3 / 2 + 1) * (slate.CROWN_A + 1);
  return std::max(random.between(worth / 2, worth * 5 / 2), 1);
}

}  // namespace

std::string slate_name(const SLATE_C& slate) {
  return GSD::CROWN_LIST_A_GL.at(slate.CROWN_A).CROWN_NAME + GSD::CROWN_LIST_B_GL.at(slate.CROWN_B).CROWN_NAME;
}

int slate_stage(const SLATE_C& slate) { return slate.CROWN_B + 1; }

std::string_view slate_menu_refusal(Decimal gold) {
  return gold < kGoldForSlates ? "Visit special maze with Slate Shards, but you need to be a bit stronger." : "";
}

std::string_view more_fragments_refusal(int set, int owned) {
  if (set >= GSD::SL_MAX) return kAtLimit;
  return owned < set + kFragmentStep ? "No enough Slate Shards." : "";
}

std::string_view more_glue_refusal(int set, int owned) {
  if (set >= kMostGlue) return kAtLimit;
  return owned < set + 1 ? "No enough Glue." : "";
}

std::string_view creation_refusal(SlateIngredients set, SlateIngredients owned, int slates_owned) {
  if (set.fragments <= 0 || set.glue <= 0 || owned.fragments < set.fragments || owned.glue < set.glue) {
    return "No enough Slate Shards or Glue.";
  }
  return slates_owned >= GSD::SLATE_MAX ? "Can't take more Slate." : "";
}

SLATE_C roll_slate(SlateIngredients set, Random& random) {
  SLATE_C slate;
  slate.CROWN_A = roll_word(set.fragments, random);
  slate.CROWN_B = roll_word(set.fragments, random);
  // The upper bound is exclusive, so 10 glue gives at most 10 rewards.
  slate.SLATE_REM = random.below(kFewestRewards, set.glue + 1);
  slate.SLATE_LV = roll_level(slate, set.glue, random);
  slate.SLATE_RATE = roll_rate(slate, random);
  return slate;
}

void sort_slates(std::vector<SLATE_C>& slates, int& direction) {
  const bool highest_first = direction == 0;
  // Stable, so slates of equal rate keep their order among themselves.
  std::ranges::stable_sort(slates, [&](const SLATE_C& a, const SLATE_C& b) {
    return highest_first ? a.SLATE_RATE > b.SLATE_RATE : a.SLATE_RATE < b.SLATE_RATE;
  });
  direction = highest_first ? 1 : 0;
}
