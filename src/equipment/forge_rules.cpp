/*
 * Computes the forge's prices and odds and makes its random draws, leaving the pieces passed in
 * unchanged. Prices and chances are plain arithmetic, while the draws use up the caller's Random,
 * so reordering them changes what a given sequence yields. Effect numbers index OP_LIMIT_LIST_GL,
 * so the NO of a row that can be enchanted must equal its position there.
 */
#include "equipment/forge_rules.h"

#include <algorithm>
#include <vector>

#include "engine/base/saturate.h"
#include "equipment/effect_rules.h"
#include "equipment/effect_table.h"
#include "items/item_ids.h"
#include "items/item_table.h"

namespace {

constexpr int kGemsForNegativeStat = 5;
constexpr int kLevelsPerBand = 10;
constexpr int kChanceLostPerBand = 8;
constexpr int kLowestBandChance = 30;
constexpr int kChancePerWorkshopLevel = 2;

constexpr int kMostEnchantRedraws = 250;
constexpr int kChancePerBlessScroll = 5;

constexpr int kShownMirrorChance = 20;
constexpr int kHighestWinningMirrorRoll = 24;
constexpr int kMostMirrorRimes = 5;

constexpr int kTicketLevel = 50;

bool coin(Random& random) { return random.below(0, 2) == 1; }

std::vector<int> enchantable_options() {
  std::vector<int> options;
  for (const OP_LIMIT_C& row : GSD::OP_LIMIT_LIST_GL) {
    if (row.GRANT_FLG) options.push_back(row.NO);
  }
  return options;
}

}  // namespace

// Integer division drops the remainder: a stat of 200 gives 66 material and 2 gems, and a stat of
// 2 gives 1 of each. A negative stat costs 1 material and 5 gems.
EnhancementCost enhancement_cost(int base_main_stat) {
  const int material = std::max(1, base_main_stat / GSD::NEED_MAT_W);
  if (base_main_stat < 0) return {material, kGemsForNegativeStat};
  return {material, std::max(1, floor_int(static_cast<float>(material) / GSD::NEED_GROW_W))};
}

// Level 25 has two full bands behind it: 100 - 16 = 84, and workshop level 3 adds 4 for 88. The
// floor of 30 applies from level 90 on, before the workshop's share is added.
int enhancement_chance(int plus_value, int workshop_level) {
  const int band_chance = std::max(kLowestBandChance, 100 - kChanceLostPerBand * (plus_value / kLevelsPerBand));
  return std::clamp(band_chance + kChancePerWorkshopLevel * (workshop_level - 1), 0, 100);
}

bool roll_succeeds(float chance, Random& random) { return random.real(0, 100) <= chance; }

RolledEffect draw_enchantment(const EQUIP_INV_C& piece, Random& random) {
  const std::vector<int> options = enchantable_options();
  const auto is_on_piece = [&](int option) {
    return option == piece.OP1 || option == piece.OP2 || option == piece.OP3;
  };

  int option = random.pick(options);
  // The cap keeps the loop finite; after 250 redraws a duplicate is accepted.
  for (int redraws = 0; is_on_piece(option) && redraws < kMostEnchantRedraws; ++redraws) option = random.pick(options);
  // One redraw makes attack speed rarer. Neither it nor the swap below checks the piece again, so
  // the result can repeat an effect.
  if (option == effect::kAttackSpeed) option = random.pick(options);
  if (option == effect::kCurseResistance && coin(random)) option = effect::kPotionEffect;
  return {option, random.between(1, GSD::OP_LIMIT_LIST_GL.at(option).DROP_V_MAX)};
}

int draw_recast_value(int option, Random& random) {
  const int limit = GSD::OP_LIMIT_LIST_GL.at(option).STRONG_LIMIT;
  const int value = random.between(1, limit);
  // With a limit of 10, a first draw of 8 or more is drawn again, and the second stands whatever
  // it is.
  const bool in_top_third = 3 * value >= 2 * (limit + 1);
  return in_top_third ? random.between(1, limit) : value;
}

int rank_up_bonus(int bless_scrolls) { return kChancePerBlessScroll * bless_scrolls; }

float rank_up_chance(int bless_scrolls) { return GSD::EQP_BASE + static_cast<float>(rank_up_bonus(bless_scrolls)); }

int shown_mirror_chance(int mirror_rimes) { return kShownMirrorChance + std::min(mirror_rimes, kMostMirrorRimes); }

bool mirror_succeeds(int roll, int mirror_rimes) {
  // Three rimes win on a roll up to 27 while the player is shown 23; rimes beyond five add
  // nothing.
  return roll <= kHighestWinningMirrorRoll + std::min(mirror_rimes, kMostMirrorRimes);
}

EQUIP_INV_C compose(const EQUIP_INV_C& first, const EQUIP_INV_C& second, Random& random) {
  const auto either = [&]() -> const EQUIP_INV_C& { return coin(random) ? second : first; };

  // One coin decides ID, ELEMENT and AWAKE together, so the item keeps its own slot.
  const EQUIP_INV_C& body = either();
  EQUIP_INV_C piece{.ID = body.ID, .ELEMENT = body.ELEMENT, .LOCKFLG = true, .AWAKE = body.AWAKE};
  piece.PLUSVALUE = either().PLUSVALUE;
  piece.EQRANK = either().EQRANK;
  piece.RECNT = either().RECNT;
  for (int index = 0; index < EQUIP_INV_C::kEffectSlots; ++index) piece.set_effect(index, either().effect(index));
  return piece;
}

EQUIP_INV_C ticket_preview(const std::string& item_id) {
  return {.ID = item_id,
          .ELEMENT = GSD::ITEMDIC.at(item_id).ITEM_EQ_ELEM,
          .PLUSVALUE = kTicketLevel,
          .EQRANK = EQRANK::kEpic,
          .LOCKFLG = true,
          .GATYA_FLG = origin::kGift};
}

EQUIP_INV_C draw_ticket_piece(const std::string& item_id, Random& random) {
  EQUIP_INV_C piece = ticket_preview(item_id);
  for (int index = 0; index < EQUIP_INV_C::kEffectSlots; ++index) {
    const int option = ContinueObject::OPNO_RANDGET(random);
    const int limit = GSD::OP_LIMIT_LIST_GL.at(option).STRONG_LIMIT;
    // A limit of 10 gives 10 to 20, so ticket effects start where recast values end.
    piece.set_effect(index, {option, random.between(limit, 2 * limit)});
  }
  return piece;
}

bool ticket_offers(const std::string& item_id) {
  return item_id != item::kNegativeOrvane && item_id != item::kHeroCarnet;
}
