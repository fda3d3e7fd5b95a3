/*
 * Picks an option number in at most three draws. The first covers the options from kMaxHp on; if
 * it hits the scarce list a second is made, and if that hits the scarcest list a third, which
 * stands whatever it is. Treasure and drops share this procedure but differ in their lists and in
 * the lowest option of a redraw, and early drops get one more filter.
 */
#include "equipment/effect_rules.h"

#include <algorithm>
#include <array>
#include <span>

#include "equipment/effect_table.h"

namespace {

using namespace effect;

// A first draw among the scarce options is drawn again, and so is a second draw among the scarcest.
constexpr std::array kScarce = {
    kConsecutiveAttacks, kHpAbsorb,          kTpAbsorb,         kMatterHunter,   kLegendDropRate,   kNegativeOrvane,
    kAttackSpeed,        kHpRegenSpeed,      kStrPerLevel,      kIntPerLevel,    kVitPerLevel,      kDexPerLevel,
    kLukPerLevel,        kChestDropRate,     kAutoHeal,         kAutoResistance, kAutoAcceleration, kParry,
    kGemDropRate,        kAilmentResistance, kCounterFullImpact};
// Compared with the second draw alone. Its options are all in kScarce too, so such an option has
// to get past both lists or come up in the third draw.
constexpr std::array kScarcest = {kConsecutiveAttacks, kHpAbsorb,    kTpAbsorb,          kMatterHunter,
                                  kNegativeOrvane,     kStrPerLevel, kDexPerLevel,       kLukPerLevel,
                                  kChestDropRate,      kParry,       kAilmentResistance, kCounterFullImpact};
constexpr std::array kScarceInDrops = {
    kConsecutiveAttacks, kHpAbsorb,      kTpAbsorb,    kMatterHunter, kRareDropRate,     kLegendDropRate,
    kNegativeOrvane,     kHpRegenSpeed,  kStrPerLevel, kIntPerLevel,  kVitPerLevel,      kDexPerLevel,
    kLukPerLevel,        kChestDropRate, kParry,       kGemDropRate,  kAilmentResistance};
constexpr std::array kScarcestInDrops = {kConsecutiveAttacks, kMatterHunter,  kNegativeOrvane,
                                         kStrPerLevel,        kChestDropRate, kAilmentResistance};

// Up to this stage a drop has one of the five attributes in place of an option that is too strong for it.
constexpr int kLastEarlyStage = 8;
// Wider than the drop lists above: kClairvoyance and kAttackSpeed, for example, are not redrawn in
// drops but are still replaced in early stages.
constexpr std::array kTooStrongEarly = {kConsecutiveAttacks, kHpAbsorb,         kTpAbsorb,       kClairvoyance,
                                        kMatterHunter,       kRareDropRate,     kLegendDropRate, kNegativeOrvane,
                                        kAttackSpeed,        kStrPerLevel,      kIntPerLevel,    kVitPerLevel,
                                        kDexPerLevel,        kLukPerLevel,      kChestDropRate,  kAutoHeal,
                                        kAutoResistance,     kAutoAcceleration, kParry,          kGemDropRate,
                                        kAilmentResistance,  kCounterFullImpact};

bool is_among(std::span<const Option> options, int option) {
  return std::ranges::find(options, option) != options.end();
}

int draw_option(std::span<const Option> scarce, std::span<const Option> scarcest, Option lowest_redraw,
                Random& random) {
  const int first = random.below(kMaxHp, kCount);
  if (!is_among(scarce, first)) return first;
  const int second = random.below(lowest_redraw, kCount);
  // If the second draw is kMatterHunter a third follows, and a kMatterHunter there is kept. The
  // scarce options stay possible but become rarer.
  return is_among(scarcest, second) ? random.below(lowest_redraw, kCount) : second;
}

}  // namespace

int ContinueObject::OPNO_RANDGET(Random& random) { return draw_option(kScarce, kScarcest, kMaxHp, random); }

int ContinueObject::OPNO_RANDGET_DROP(int stage_no, Random& random) {
  // Redraws start at kNone, so an empty effect can come out of the second or third draw, though
  // not out of the first.
  const int option = draw_option(kScarceInDrops, kScarcestInDrops, kNone, random);
  // At stage 8 a drawn kParry turns into one of kStr to kLuk; at stage 9 it stays. kNone is not in
  // the list, so an empty effect is left as it is.
  if (stage_no <= kLastEarlyStage && is_among(kTooStrongEarly, option)) return random.between(kStr, kLuk);
  return option;
}
