/*
 * Recognises treasure boxes, checks the bags for room, draws a prize and hands it over. The path
 * is box_kind_of, then box_refusal, then open_box, which calls draw_box, checks the drawn item
 * once more and gives it. open_box does not call box_refusal itself, so its caller has to ask
 * first. The Supreme weapon and armor boxes also share a pity counter, PLAYER_C::PLRAND, which is
 * carried from one opening to the next.
 */
#include "items/treasure_box_rules.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include "core/income.h"
#include "core/player_progress.h"
#include "core/save_families.h"
#include "engine/base/saturate.h"
#include "items/inventory.h"
#include "items/item_table.h"
#include "items/treasure_piece_rules.h"

namespace {

using namespace item;

// The bags from `first` to `last`.
struct Bags {
  // Both ends are included.
  int first;
  int last;
};
// With the last below the first, the loop in box_refusal does not run at all.
constexpr Bags kNoBag = {0, -1};
constexpr Bags kWeaponBag = {eq_slot::kWeapon, eq_slot::kWeapon};
// Takes in every slot numbered from kArmor to kAccessory, so it depends on the order of eq_slot.
constexpr Bags kArmorBags = {eq_slot::kArmor, eq_slot::kAccessory};
constexpr Bags kAllBags = {eq_slot::kWeapon, eq_slot::kAccessory};

// A box, and where it needs a free place.
struct Box {
  std::string_view id;
  // Whether the supply needs a free place too.
  bool supply;
  Bags bags;
  bool others;
};

// How many of an item a box gives.
struct Amount {
  std::string_view id;
  int least;
  int most;
};

// clang-format off
// In the order of BoxKind.
constexpr Box kBoxes[] = {
  {kIncredibleChestWeapon,   false, kWeaponBag, false},
  {kIncredibleChestArmor,    false, kArmorBags, false},
  {kIncredibleChestMaterial, false, kNoBag,     false},
  {kMysteriousChestWeapon,   false, kWeaponBag, false},
  {kMysteriousChestArmor,    false, kArmorBags, false},
  {kMysteriousChestForge,    false, kNoBag,     true},
  {kSupremeChestWeapon,      true,  kWeaponBag, false},
  {kSupremeChestArmor,       true,  kArmorBags, false},
  {kSupremeChestForge,       true,  kNoBag,     true},
  {kIncredibleChestForge,    false, kNoBag,     true},
  {kExoticChestEquipment,    false, kAllBags,   false},
  {kSupremeChestMaterials,   false, kNoBag,     false},
  {kInfiniteChestEquipment,  false, kAllBags,   false},
  {kUltimateChestEquipment,  false, kAllBags,   false},
  {kSystemAdminConsole,      false, kWeaponBag, false},
};

// Each id that can be drawn from R1_G4 needs a row here, or draw_amount throws. The same holds for
// the next table and R2_G3.
constexpr Amount kIncredibleAmounts[] = {
  {kGrowthGem,          8,  16},
  {kEnchantGem,         1,   1},
  {kMatterGem,          1,   1},
  {kRecastGem,          1,   1},
  {kAdventurersRecord,  6,  12},
};

constexpr Amount kMysteriousAmounts[] = {
  {kGrowthGem,         11,  35},
  {kEnchantGem,         1,   4},
  {kMatterGem,          2,   2},
  {kRecastGem,          1,   5},
  {kProtectionScroll,   2,   2},
  {kBlessScroll,        2,   2},
  {kExoticSynthesizer,  2,   2},
};

// Covers the ids of R3_G3. The Mirror Gem and the Godly Chests need no row, as draw_supreme_items
// gives them with a count of 1.
constexpr Amount kSupremeAmounts[] = {
  {kGrowthGem,         70, 276},
  {kEnchantGem,        15,  40},
  {kMatterGem,          3,  14},
  {kRecastGem,         15,  47},
  {kProtectionScroll,   2,  17},
  {kBlessScroll,       30,  66},
  {kExoticSynthesizer,  2,  13},
  {kSlateFragment,     31, 152},
  {kRebornFeather,     36,  83},
  {kSlateGlue,          6,  35},
  {kAwakenHammer,       1,   7},
};
// clang-format on

constexpr std::array kGodlyChests = {kGodlyChestRain,    kGodlyChestWind, kGodlyChestSnow,
                                     kGodlyChestThunder, kGodlyChestFog,  kGodlyChestIris};

// One chance in `odds`, won by one particular roll.
struct LongShot {
  int odds;
  // Has to lie from 0 to odds - 1, or the shot can never win. Which number it is does not alter
  // the chance.
  int winning_roll;

  bool wins(Random& random) const { return random.below(0, odds) == winning_roll; }
};
// About 2.3 percent; the armor box's 1 in 67 is about 1.5 percent.
constexpr LongShot kTicketInWeaponBox = {44, 32};
constexpr LongShot kTicketInArmorBox = {67, 45};
constexpr LongShot kMirrorGemShot = {54, 23};
constexpr LongShot kGodlyChestShot = {105, 45};

ItemPrize draw_amount(const std::string& id, std::span<const Amount> amounts, Random& random) {
  const auto amount = std::ranges::find(amounts, id, &Amount::id);
  if (amount == amounts.end()) throw std::logic_error("a box has no amount for item " + id);
  // A fixed amount takes no number from `random`, so giving it a range would shift the later rolls
  // of a seeded run.
  return {id, amount->least == amount->most ? amount->least : random.between(amount->least, amount->most)};
}

ItemPrize draw_incredible_items(Random& random) {
  return draw_amount(draw_from_pool(GSD::R1_G4, random, {kMatterGem}, {kMatterGem}), kIncredibleAmounts, random);
}

ItemPrize draw_mysterious_items(Random& random) {
  const ItemIds scarce = {kMatterGem, kProtectionScroll, kBlessScroll, kExoticSynthesizer};
  return draw_amount(draw_from_pool(GSD::R2_G3, random, scarce), kMysteriousAmounts, random);
}

BoxPrize draw_supreme_items(Random& random) {
  const std::string id = draw_from_pool(GSD::R3_G3, random);
  // Rolled before the chest but ranked after it: if both win, the chest is given. The chance of
  // the gem is therefore 1/54 * 104/105, about 1.8 percent. The id drawn above counts only if both
  // shots lose.
  const bool mirror_gem = kMirrorGemShot.wins(random);
  if (kGodlyChestShot.wins(random)) return {ItemPrize{random.pick(kGodlyChests), 1}, true};
  if (mirror_gem) return {ItemPrize{kMirrorGem, 1}, true};
  return {draw_amount(id, kSupremeAmounts, random)};
}

// Soul is scarce: it stands only if it comes up twice.
MaterialPrize draw_incredible_material(Random& random) {
  const MaterialPrize first = {random.below(0, MAT_KIND::kCount), random.between(300, 600)};
  // With six equally likely kinds, Soul ends at 1/6 * 1/6 = 1/36, and each other kind at 1/6 +
  // 1/36 = 7/36.
  if (first.kind != MAT_KIND::kSoul) return first;
  return {random.below(0, MAT_KIND::kCount), random.between(301, 600)};
}

MaterialPrize draw_supreme_material(Random& random) {
  return {random.below(0, MAT_KIND::kCount), random.between(10'000, 54'999)};
}

BoxPrize draw_supreme_equipment(BoxSort sort, int& pity, Random& random) {
  // Raised before anything is drawn, so the present opening counts: a counter of 9 enters
  // draw_supreme_piece as 10.
  add_to(pity, 1);
  const LongShot& ticket = sort == BoxSort::kWeapon ? kTicketInWeaponBox : kTicketInArmorBox;
  // A ticket ends the draw before any piece is rolled. It is marked like a jackpot but leaves the
  // raised counter standing; only a jackpot piece sets it back to 0.
  if (ticket.wins(random)) return {ItemPrize{kLimitEquipment, 1}, true};
  const auto [piece, jackpot] = draw_supreme_piece(sort, pity, random);
  if (jackpot) pity = 0;
  return {piece, jackpot};
}

// The overloads of `give` serve the std::visit in open_box, which picks one by the type of the
// contents. A new type of prize needs its own overload, or open_box does not compile.
void give(const EQUIP_INV_C& piece) { GSD::ITEM_EQ_INV_ADD(piece); }

void give(const ItemPrize& items) { GSD::ITEM_INV_ADD(items.id, items.count); }

void give(const MaterialPrize& material) {
  gain_material(material.kind, material.count);
  // gain_material changes the stock without saving it.
  PLAYER_C::PL_SAVE();
}

}  // namespace

std::optional<BoxKind> box_kind_of(std::string_view item_id) {
  const auto* box = std::ranges::find(kBoxes, item_id, &Box::id);
  if (box == std::end(kBoxes)) return std::nullopt;
  // The position in kBoxes is the BoxKind: the second row, kIncredibleChestArmor, gives 1. A row
  // out of place would open as another box.
  return static_cast<BoxKind>(box - std::begin(kBoxes));
}

std::optional<FullInventory> box_refusal(BoxKind kind) {
  using namespace inv_kind;
  const Box& box = kBoxes[static_cast<int>(kind)];
  if (box.supply && !has_free_place(kSupply)) return FullInventory{kSupply};
  // Which bag the piece will go to is unknown before the draw, so each possible one needs a free
  // place. The first full one found is reported.
  for (int slot = box.bags.first; slot <= box.bags.last; ++slot) {
    if (!has_free_place(kEquipment, slot)) return FullInventory{kEquipment, slot};
  }
  if (box.others && !has_free_place(kOther)) return FullInventory{kOther};
  return std::nullopt;
}

std::optional<FullInventory> prize_refusal(const BoxPrize& prize) {
  using namespace inv_kind;
  const auto* items = std::get_if<ItemPrize>(&prize.contents);
  // Only items can be refused after the draw, as their inventory depends on which one came up.
  // Pieces rely on the check of the bags in box_refusal, and materials take no place.
  if (!items || has_room_for(items->id)) return std::nullopt;
  // For such an item, ITEM_ELEM holds the number of its inventory.
  return FullInventory{static_cast<INV_KIND>(GSD::ITEMDIC.at(items->id).ITEM_ELEM)};
}

BoxPrize draw_box(BoxKind kind, int& pity, Random& random) {
  switch (kind) {
    case BoxKind::kIncredibleWeapon: return {draw_incredible_piece(BoxSort::kWeapon, random)};
    case BoxKind::kIncredibleArmor: return {draw_incredible_piece(BoxSort::kArmor, random)};
    case BoxKind::kIncredibleMaterial: return {draw_incredible_material(random)};
    case BoxKind::kIncredibleForge: return {draw_incredible_items(random)};
    case BoxKind::kMysteriousWeapon: return {draw_mysterious_piece(BoxSort::kWeapon, random)};
    case BoxKind::kMysteriousArmor: return {draw_mysterious_piece(BoxSort::kArmor, random)};
    case BoxKind::kMysteriousForge: return {draw_mysterious_items(random)};
    case BoxKind::kSupremeWeapon: return draw_supreme_equipment(BoxSort::kWeapon, pity, random);
    case BoxKind::kSupremeArmor: return draw_supreme_equipment(BoxSort::kArmor, pity, random);
    case BoxKind::kSupremeForge: return draw_supreme_items(random);
    case BoxKind::kSupremeMaterials: return {draw_supreme_material(random)};
    case BoxKind::kExoticEquipment: return {draw_exotic_piece(random)};
    case BoxKind::kInfiniteEquipment: return {draw_infinite_piece(random)};
    case BoxKind::kUltimateEquipment: return {draw_ultimate_piece(random)};
    case BoxKind::kAdminConsole: return {passys_sword()};
  }
  // Reached only by a value that is no BoxKind or has no case above.
  throw std::logic_error("no such box");
}

std::variant<BoxPrize, FullInventory> open_box(BoxKind kind, Random& random) {
  // Holds the saves of the counter and the prize together until the function returns, on either
  // path.
  const SaveBatch batch;
  const BoxPrize prize = draw_box(kind, PLAYER_C::PLRAND, random);
  // Stands before the refusal, so an opening whose ticket finds no room still counts toward the
  // pity.
  if (kind == BoxKind::kSupremeWeapon || kind == BoxKind::kSupremeArmor) PLAYER_C::PL_SML_SAVE();
  // The drawn prize is dropped here with nothing given; another attempt draws afresh.
  if (const std::optional<FullInventory> full = prize_refusal(prize)) return *full;
  std::visit([](const auto& contents) { give(contents); }, prize.contents);
  return prize;
}
