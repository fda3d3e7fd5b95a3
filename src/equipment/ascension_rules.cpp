/*
 * Works out prices and gains from a piece's counters and its row in the item table, changing
 * neither. Prices depend on the present awakening level or reborn count, so they must be taken
 * before the piece is raised.
 */
#include "equipment/ascension_rules.h"

#include <algorithm>
#include <array>

#include "equipment/equipment_rules.h"
#include "items/item_ids.h"
#include "items/item_table.h"

namespace {

// clang-format off
// By stars, from 1.
constexpr std::array kBaseHammers = {1, 2, 2, 3, 3, 4, 5, 6, 7, 9, 12, 15};
// Both tables by stars have 12 entries, and at() throws for a star count outside 1 to 12.
constexpr std::array kGoldFactors = {1, 1, 1, 1, 1, 2, 2, 2, 2, 3,  3,  5};
// By the present awakening level.
constexpr std::array kHammersByLevel = {1, 2, 5, 1};
// Quarters of the base gold. The last entry keeps the index in range for a fully awakened piece.
constexpr std::array kGoldByLevel    = {1, 4, 6, 1};
// clang-format on

constexpr int kAwakeningGoldRate = 1500;
constexpr int kExtraHammersForTreasures = 5;
constexpr int kExtraHammersForRelics = 23;
constexpr std::array kRelics = {item::kHeroCarnet, item::kNegativeOrvane};
constexpr std::array kStubbornPieces = {item::kDorvePali, item::kFactoryWay, item::kWanderingInTheUniverse,
                                        item::kPassysSword};
constexpr int kStubbornFactor = 5;

constexpr int kRebornGoldRate = 55;
constexpr int kRebornsPerPriceStep = 4;
constexpr int kTreasureFeatherFactor = 5;
constexpr int kStarsForDoubleGold = 8;

bool is_among(const auto& ids, const std::string& id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

// An ordinary 5-star piece that sells for 100, at level 1, costs 3 * 2 = 6 hammers and 750,000 / 4
// * 4 = 750,000 gold.
AscensionCost awakening_cost(const EQUIP_INV_C& piece) {
  const ITEM_C& row = GSD::ITEMDIC.at(piece.ID);
  const int stars = row.ITEM_RARE;
  int hammers = kBaseHammers.at(stars - 1);
  int64_t gold = row.ITEM_SELL * stars * kGoldFactors.at(stars - 1) * kAwakeningGoldRate;

  const bool is_treasure = is_godly_treasure(piece.ID);
  // The extra hammers are added before the stubborn factor, which therefore multiplies them too.
  if (is_treasure || is_among(kRelics, piece.ID)) {
    hammers += is_treasure ? kExtraHammersForTreasures : kExtraHammersForRelics;
    gold *= 2;
  }
  if (is_among(kStubbornPieces, piece.ID)) {
    hammers *= kStubbornFactor;
    gold *= kStubbornFactor;
  }
  const int level = std::clamp(piece.AWAKE, 0, kHighestAwakening);
  return {hammers * kHammersByLevel[level], gold / 4 * kGoldByLevel[level]};
}

AscensionCost reborn_cost(const EQUIP_INV_C& piece) {
  const ITEM_C& row = GSD::ITEMDIC.at(piece.ID);
  const int stars = row.ITEM_RARE;
  const int count = std::clamp(piece.RECNT, 0, GSD::RECNT_LIMIT);
  // The step is 1 up to a count of 7 and 2 from 8. With 5 stars, a sale value of 100 and a count
  // of 9, that makes 10 * 5 * 2 = 100 feathers and 550,000 gold, before the special cases.
  const int step = std::max(1, count / kRebornsPerPriceStep);

  AscensionCost cost{(2 * (count / 2) + 2) * stars * step,
                     row.ITEM_SELL * step * stars * (count + 1) * kRebornGoldRate};
  if (is_godly_treasure(piece.ID)) cost.items *= kTreasureFeatherFactor;
  if (stars >= kStarsForDoubleGold) cost.gold *= 2;
  return cost;
}

bool is_ripe_for_reborn(const EQUIP_INV_C& piece) {
  // Ranks are compared by their order in the enum.
  return piece.PLUSVALUE >= GSD::LIMITSTRONG && piece.EQRANK >= EQRANK::kEpic;
}

int reborn_gain(const EQUIP_INV_C& piece) {
  // The difference of two totals, so it holds even if the bonus does not grow evenly.
  const float per_level = GSD::ITEMDIC.at(piece.ID).ITEM_STRONG_ADD;
  return ContinueObject::EQRE_CALC(per_level, piece.RECNT + 1) - ContinueObject::EQRE_CALC(per_level, piece.RECNT);
}
