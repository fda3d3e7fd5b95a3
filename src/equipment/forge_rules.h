// What the forge's gambles cost, how likely they are, and what they draw: enhancement, enchant, recast, rank-up,
// mirror copy, compose and the choose-one ticket. Chances are in percent.
#pragma once

#include <string>

#include "engine/base/random.h"
#include "equipment/equipment_piece.h"

namespace GSD {

inline constexpr int NEED_MAT_W = 3;      // main stat for each unit of material that an enhancement costs
inline constexpr float NEED_GROW_W = 30;  // units of material for each Growth Gem that it costs
inline constexpr float EQP_BASE = 30;     // chance of a rank-up without Bless Scrolls

}  // namespace GSD

struct EnhancementCost {
  int material = 0;
  int growth_gems = 0;

  bool operator==(const EnhancementCost&) const = default;
};

// Of one try, successful or not.
EnhancementCost enhancement_cost(int base_main_stat);
int enhancement_chance(int plus_value, int workshop_level);

// Whether an enhancement or a rank-up with this chance succeeds.
bool roll_succeeds(float chance, Random& random);

// A new effect for any slot of the piece; as a rule one that it does not have.
RolledEffect draw_enchantment(const EQUIP_INV_C& piece, Random& random);

// A new value for an effect. The top third of its range is the rarest.
int draw_recast_value(int option, Random& random);

inline constexpr int kMostBlessScrolls = 10;
int rank_up_bonus(int bless_scrolls);
float rank_up_chance(int bless_scrolls);

// The chance that the player is told is a little below the real one.
int shown_mirror_chance(int mirror_rimes);
bool mirror_succeeds(int roll, int mirror_rimes);

// Each trait of the new piece comes from one of the two by a fair coin.
EQUIP_INV_C compose(const EQUIP_INV_C& first, const EQUIP_INV_C& second, Random& random);

// What the choose-one ticket gives, before and after its three effects are drawn.
EQUIP_INV_C ticket_preview(const std::string& item_id);
EQUIP_INV_C draw_ticket_piece(const std::string& item_id, Random& random);
bool ticket_offers(const std::string& item_id);
