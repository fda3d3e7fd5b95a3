/*
 * Draws the pieces of equipment for treasure boxes from the random source it is handed, and keeps
 * no state between calls. The Incredible, Mysterious and Supreme draws take an id from the pool of
 * their tier, the other random draws from the whole item table. new_piece turns the id into a
 * piece, and the draw then fills in effects, plus value and rank. A Supreme draw also rolls for a
 * jackpot, whose odds improve with `pity` and whose piece comes from a fixed table. GATYA_SET has
 * to fill the pools before anything is drawn from them.
 */
#include "items/treasure_piece_rules.h"

#include <algorithm>
#include <array>
#include <span>

#include "equipment/effect_rules.h"
#include "equipment/effect_table.h"
#include "items/equipment_table.h"
#include "items/item_ids.h"
#include "items/item_table.h"

namespace {

using namespace item;
using namespace effect;

// The effects are listed in slot order. The plus value is not part of the entry: whoever calls
// treasure sets it afterwards.
struct FixedPiece {
  const char* id;
  std::array<RolledEffect, EQUIP_INV_C::kEffectSlots> effects;
};

// From this many openings without a jackpot on, the grand jackpot comes once in so many.
struct PityStep {
  // The rows of kPitySteps must start at 0 and rise, because jackpot_odds keeps the last row whose
  // threshold has been reached.
  int openings;
  int weapon_odds;
  int armor_odds;
};

struct Jackpots {
  std::array<FixedPiece, 2> grand;
  std::array<FixedPiece, 6> lesser;
  // Keeps the range of the second roll above both winning rolls even at the best odds: for weapons
  // 3 + 15 gives rolls from 0 to 17, which still include 10 and 5.
  int lesser_extra_odds;            // added to the grand jackpot's odds
  std::array<int, 2> lesser_rolls;  // the two rolls that win
};

// clang-format off
constexpr PityStep kPitySteps[] = {
  { 0, 95, 91},
  { 5, 55, 91},
  {10, 45, 52},
  {20, 26, 35},
  {30, 17, 17},
  {40,  7,  8},
  {50,  3,  4},
};

// kMatterHunter and kNegativeOrvane each name both an item and an effect. With both namespaces in
// use the bare name would be ambiguous, so these two are always qualified.
constexpr Jackpots kWeaponJackpots = {
  .grand = {{
    {kExcalibur,        {{{kExtraDamage, 400}, {kTpAbsorb, 9}, {effect::kMatterHunter, 1}}}},
    {kRagnarok,         {{{kExtraDamage, 400}, {kHpAbsorb, 9}, {effect::kNegativeOrvane, 1}}}},
  }},
  .lesser = {{
    {kWaveCrossSword,   {{{kStrPerLevel, 5}, {kVitPerLevel, 5}, {kLukPerLevel, 5}}}},
    {kHurricane,        {{{kCritical, 800}, {kExtraDamage, 400}, {kAttackSpeed, 4}}}},
    {kHealer,           {{{kEnemyHpCut, 15}, {kParry, 20}, {kVitPerLevel, 6}}}},
    {kUpstartMight,     {{{kExp, 250}, {kGold, 250}, {kGold, 250}}}},
    {kSonicBoom,        {{{kLukPerLevel, 5}, {kLukPerLevel, 5}, {kLukPerLevel, 5}}}},
    {kMoonTempleKnight, {{{kEnemyHpCut, 20}, {kChestDropRate, 10}, {kStrPerLevel, 6}}}},
  }},
  .lesser_extra_odds = 15,
  .lesser_rolls = {10, 5},
};

constexpr Jackpots kArmorJackpots = {
  .grand = {{
    {item::kMatterHunter, {{{effect::kMatterHunter, 1}, {effect::kMatterHunter, 1}, {effect::kMatterHunter, 1}}}},
    {kHeavyMetalArmor,  {{{kIntPerLevel, 5}, {kIntPerLevel, 5}, {kIntPerLevel, 5}}}},
  }},
  .lesser = {{
    {kEmperorCourtyard, {{{kChestDropRate, 12}, {kEnemyHpCut, 20}, {kCounterFullImpact, 80}}}},
    {kWindHeadscarf,    {{{kConsecutiveAttacks, 4}, {kAttackSpeed, 4}, {kAttackSpeed, 4}}}},
    {kHuntingEagle,     {{{kAccuracy, 800}, {kDex, 600}, {kDexPerLevel, 5}}}},
    {kMoonsEnd,         {{{kConsecutiveAttacks, 4}, {kVitPerLevel, 5}, {kStrPerLevel, 5}}}},
    {kGoldBoots,        {{{kGold, 250}, {kGold, 250}, {kCriticalDamage, 400}}}},
    {kTelepathRing,     {{{kEnemyHpCut, 20}, {kGold, 280}, {kCritical, 1000}}}},
  }},
  .lesser_extra_odds = 12,
  .lesser_rolls = {11, 5},
};

constexpr FixedPiece kConsolePiece = {kPassysSword, {{{kMaterialDrop, 843}, {kVitPerLevel, 5}, {kStrPerLevel, 5}}}};
// clang-format on

bool is_among(ItemIds ids, std::string_view id) { return std::ranges::find(ids, id) != ids.end(); }

// The element comes from the item's row, so the id must be in ITEMDIC. Effects, plus value and
// rank keep the defaults of EQUIP_INV_C until the caller sets them.
EQUIP_INV_C new_piece(std::string_view id, origin::Origin source) {
  return {.ID = std::string(id), .ELEMENT = GSD::ITEMDIC.at(id).ITEM_EQ_ELEM, .GATYA_FLG = source};
}

// Epic and locked.
EQUIP_INV_C treasure(const FixedPiece& fixed, origin::Origin source) {
  EQUIP_INV_C piece = new_piece(fixed.id, source);
  for (int i = 0; i < EQUIP_INV_C::kEffectSlots; ++i) piece.set_effect(i, fixed.effects[i]);
  piece.EQRANK = EQRANK::kEpic;
  piece.LOCKFLG = true;
  return piece;
}

int limit_of(int option) { return GSD::OP_LIMIT_LIST_GL.at(option).STRONG_LIMIT; }

// With a value up to the option's limit.
RolledEffect roll_narrow_effect(Random& random) {
  const int option = ContinueObject::OPNO_RANDGET(random);
  return {option, random.between(1, limit_of(option))};
}

// With a value from the option's limit to four times it.
RolledEffect roll_wide_effect(Random& random) {
  const int option = ContinueObject::OPNO_RANDGET(random);
  // For a limit of 10 the value lies between 10 and 40, where roll_narrow_effect gives 1 to 10.
  return {option, random.between(limit_of(option), 4 * limit_of(option))};
}

// The rank above `rank` if `tosses` coins in a row all say so.
int toss_for_rank(int rank, int tosses, Random& random) {
  for (int i = 0; i < tosses; ++i) {
    // The first toss that shows `rank` settles it. Two tosses therefore raise one piece in four,
    // and three tosses one in eight.
    if (random.between(rank, rank + 1) == rank) return rank;
  }
  return rank + 1;
}

// Extra blows and the per-level attributes are too strong to be doubled.
bool is_doubled_in_supreme(int option) {
  // The comparison covers every option numbered from kStrPerLevel to kLukPerLevel, so the
  // per-level attributes must stay in one unbroken run of numbers.
  return option != kConsecutiveAttacks && (option < kStrPerLevel || option > kLukPerLevel);
}

EQUIP_INV_C draw_plain_supreme_piece(BoxSort sort, Random& random) {
  const bool weapon = sort == BoxSort::kWeapon;
  const ItemIds scarce_armor = {kChivalry,  item::kMatterHunter, kSacrificeAwareness, kAzazelArmor, kCursedMask,
                                kWisdomHat, kGuardian,           kMadBetrayal,        kLightning,   kBattleTalentGuide};
  EQUIP_INV_C piece =
      new_piece(weapon ? draw_from_pool(GSD::R3_G1, random) : draw_from_pool(GSD::R3_G2, random, scarce_armor),
                origin::kSupremeChest);
  std::array<int, EQUIP_INV_C::kEffectSlots> options{};
  // All options are drawn before the first value, and nothing keeps the same option from coming up
  // in several slots.
  for (int& option : options) option = ContinueObject::OPNO_RANDGET(random);
  for (int i = 0; i < EQUIP_INV_C::kEffectSlots; ++i) {
    const int value = random.between(1, limit_of(options[i]));
    // With a limit of 10, a doubled option gets an even value from 2 to 20 and an undoubled one 1
    // to 10.
    piece.set_effect(i, {options[i], is_doubled_in_supreme(options[i]) ? 2 * value : value});
  }
  piece.PLUSVALUE = random.between(35, weapon ? 60 : 65);
  piece.EQRANK = random.below(0, 4) == 1 ? EQRANK::kEpic : EQRANK::kLegend;
  // Three pieces in four get 0. The fourth draws from 0 to 11, so it can end up with 0 as well.
  piece.RECNT = random.below(0, 4) == 1 ? random.between(0, 11) : 0;
  return piece;
}

// A pity of 12 reaches the step at 10 and gives one in 45 for weapons and one in 52 for armour.
// From 50 on the odds no longer change.
int jackpot_odds(BoxSort sort, int pity) {
  PityStep reached = kPitySteps[0];
  for (const PityStep& step : kPitySteps) {
    if (pity >= step.openings) reached = step;
  }
  return sort == BoxSort::kWeapon ? reached.weapon_odds : reached.armor_odds;
}

// Null when there is none.
const FixedPiece* roll_jackpot(BoxSort sort, int pity, Random& random) {
  const Jackpots& jackpots = sort == BoxSort::kWeapon ? kWeaponJackpots : kArmorJackpots;
  const int odds = jackpot_odds(sort, pity);
  // The lesser jackpots are rolled for only when the grand one has failed. For a weapon at a pity
  // of 50 the grand jackpot has 1 chance in 3 and the lesser ones then 2 in 18, together 11 in 27,
  // or about 41 percent.
  if (random.below(0, odds) == 1) return &random.pick(jackpots.grand);
  const int roll = random.below(0, odds + jackpots.lesser_extra_odds);
  return std::ranges::count(jackpots.lesser_rolls, roll) > 0 ? &random.pick(jackpots.lesser) : nullptr;
}

std::string_view draw_any_equipment(Random& random) {
  const std::span<const ITEM_C> rows = equipment_rows();
  // The result is a view of the id in the table row; new_piece makes the copy that the piece
  // keeps.
  return random.pick(rows).ITEM_ID;
}

// The unique pieces and the two dummy rows, for which every box gives a stand-in.
bool is_never_boxed(std::string_view id) {
  return is_among({kHeroCarnet, item::kNegativeOrvane, kAccelerator, kFactoryWay, kDorvePali, kPassysSword}, id);
}

}  // namespace

// In a pool of ten with one scarce id, that id comes out once in 100 draws instead of once in 10,
// and once in 1000 if it is among `scarcest` too. The third draw is kept whatever it is, so no id
// is ruled out.
std::string draw_from_pool(const BoxPool& pool, Random& random, ItemIds scarce, ItemIds scarcest) {
  const std::string& first = random.pick(pool);
  if (!is_among(scarce, first)) return first;
  const std::string& second = random.pick(pool);
  return is_among(scarcest, second) ? random.pick(pool) : second;
}

EQUIP_INV_C draw_incredible_piece(BoxSort sort, Random& random) {
  const bool weapon = sort == BoxSort::kWeapon;
  const std::string id = weapon ? draw_from_pool(GSD::R1_G1, random, {kMeatSword, kMarshmallow, kFriedShrimp})
                                : draw_from_pool(GSD::R1_G2, random, {kPlatinumArmor, kDiamondArmor, kDiamondHelmet});
  EQUIP_INV_C piece = new_piece(id, origin::kIncredibleChest);
  piece.set_effect(0, roll_narrow_effect(random));
  piece.PLUSVALUE = random.between(0, weapon ? 5 : 10);
  piece.EQRANK = toss_for_rank(EQRANK::kCommon, 2, random);
  return piece;
}

EQUIP_INV_C draw_mysterious_piece(BoxSort sort, Random& random) {
  const ItemIds scarce_weapons = {kSlasher,    kGreatSword, kFalcon,      kChaseAxe,      kBloodySword,
                                  kWarHalberd, kOrchidDale, kSpiralSword, kYamataNoOrochi};
  // Every id here is in scarce_weapons as well. That is needed, because draw_from_pool consults
  // the scarcest ids only after a scarce first draw; the two armour lists follow the same rule.
  const ItemIds scarcest_weapons = {kWarHalberd, kOrchidDale, kSpiralSword, kYamataNoOrochi};
  const ItemIds scarce_armor = {kStillWater,      kPerseverance, kChivalry,  kForeseer,         kWindHeadscarf,
                                kCrumbledMajesty, kLightning,    kFireBoots, kBattleTalentGuide};
  const ItemIds scarcest_armor = {kChivalry, kCrumbledMajesty, kBattleTalentGuide};
  const std::string id = sort == BoxSort::kWeapon ? draw_from_pool(GSD::R2_G1, random, scarce_weapons, scarcest_weapons)
                                                  : draw_from_pool(GSD::R2_G2, random, scarce_armor, scarcest_armor);
  EQUIP_INV_C piece = new_piece(id, origin::kMysteriousChest);
  piece.set_effect(0, roll_narrow_effect(random));
  // One piece in three gets a second effect.
  if (random.below(0, 3) == 2) piece.set_effect(1, roll_narrow_effect(random));
  piece.PLUSVALUE = random.between(5, 14);
  piece.EQRANK = toss_for_rank(EQRANK::kRare, 3, random);
  return piece;
}

SupremePiece draw_supreme_piece(BoxSort sort, int pity, Random& random) {
  // The plain piece is drawn even if a jackpot then replaces it, so its draws always come before
  // the jackpot rolls. Swapping the two would change what a given random sequence yields.
  const EQUIP_INV_C plain = draw_plain_supreme_piece(sort, random);
  const FixedPiece* jackpot = roll_jackpot(sort, pity, random);
  // `pity` is only read here; the flag tells the caller whether a jackpot was won and the counter
  // has to go back to 0.
  if (jackpot == nullptr) return {plain, false};
  EQUIP_INV_C piece = treasure(*jackpot, origin::kSupremeChest);
  piece.PLUSVALUE = 250;
  piece.RECNT = 10;
  piece.AWAKE = 2;
  return {piece, true};
}

EQUIP_INV_C draw_exotic_piece(Random& random) {
  const ItemIds scarce = {kRain,
                          kWind,
                          kSnow,
                          kThunder,
                          kFog,
                          kIris,
                          kHelloWorld,
                          kWanderingSoul,
                          kVoidEyes,
                          kDragoon,
                          kLegendGloves,
                          kDreamyFroth,
                          kDisorder,
                          kTelepathRing,
                          kRedGem,
                          kSwordsmansHand,
                          kGhostDecapitation};
  const ItemIds too_good = {kHealer, kWindAssassin, kGloryHand, kGuardianDance, kSomersaultCloud};
  std::string_view id = draw_any_equipment(random);
  if (is_among(scarce, id)) id = draw_any_equipment(random);
  if (is_never_boxed(id) || is_among(too_good, id)) id = kShortSword;
  EQUIP_INV_C piece = new_piece(id, origin::kIncredibleChest);
  // A single slot, chosen at random, gets an effect, so the first slot may well stay without one.
  const int place = random.below(0, EQUIP_INV_C::kEffectSlots);
  piece.set_effect(place, roll_wide_effect(random));
  piece.PLUSVALUE = random.between(-150, -41);
  return piece;
}

EQUIP_INV_C draw_infinite_piece(Random& random) {
  // Picking a whole pair guarantees two different slots; two separate draws could hit the same
  // slot and leave only one effect.
  static constexpr std::array<std::array<int, 2>, 3> kPlacePairs = {{{0, 1}, {1, 2}, {0, 2}}};
  const std::string_view id = draw_any_equipment(random);
  EQUIP_INV_C piece = new_piece(is_never_boxed(id) ? kShortSword : id, origin::kSupremeChest);
  for (const int place : random.pick(kPlacePairs)) piece.set_effect(place, roll_wide_effect(random));
  piece.PLUSVALUE = random.between(-50, 250);
  piece.RECNT = random.between(1, 5);
  piece.EQRANK = random.below(0, EQRANK::kCount);
  return piece;
}

EQUIP_INV_C draw_ultimate_piece(Random& random) {
  const std::string_view id = draw_any_equipment(random);
  EQUIP_INV_C piece = new_piece(is_never_boxed(id) || id == kBronzeSword ? kExcalibur : id, origin::kSupremeChest);
  for (int i = 0; i < EQUIP_INV_C::kEffectSlots; ++i) piece.set_effect(i, roll_wide_effect(random));
  piece.PLUSVALUE = random.between(120, 255);
  piece.RECNT = random.between(5, 24);
  piece.EQRANK = EQRANK::kEpic;
  piece.AWAKE = random.below(0, 3) == 1 ? 1 : 0;
  piece.LOCKFLG = true;
  return piece;
}

// Nothing is drawn here, so each call gives an equal piece, epic and locked by way of treasure.
EQUIP_INV_C passys_sword() {
  EQUIP_INV_C piece = treasure(kConsolePiece, origin::kAdminConsole);
  piece.PLUSVALUE = 255;
  piece.RECNT = 25;
  return piece;
}
