// The piece of equipment that a monster may drop: whether, which, and its plus value, rank and effects.
// Early stages scale the values down and hold back the higher ranks and the later effect slots.
#pragma once

#include <optional>
#include <span>

#include "battle/kill.h"
#include "engine/base/random.h"
#include "items/chest_contents.h"
#include "items/sale_rules.h"

namespace GSD {

// Base chances, in points of about a percent.
inline constexpr int CHEST_MAG = 10;  // of a drop
inline constexpr int DR_R = 4;        // of Rare
inline constexpr int DR_L = 9;        // of Legend, once Rare
inline constexpr int DR_E = 5;        // of Epic, once Legend
inline constexpr int DR_OP1 = 75;     // of a first effect
inline constexpr int DR_OP2 = 20;     // of a second, after the first
inline constexpr int DR_OP3 = 5;      // of a third, after the second

inline constexpr int DR_PLUS_MAX = 15;  // a raw plus value stays below this

// Points added to the three rank chances. `stagesp` is area::kNone on a normal or hidden stage.
int DR_RLP_ADD(int stage, int stagesp);

// The raw plus value `pval`, scaled to the stage.
int DR_P_CALC(int pval, int stage);

// The raw value `hosei` of an effect, scaled to the stage, plus `randi`. Effects that count in ones stay as they are.
int DR_OP_CALC(int opno, int hosei, int randi, int stage);

// Points that luck adds to the chance of effect slot `no`, 1 to 3.
int LUCKCALC(int no, const Kill& kill);

}  // namespace GSD

// Rolls the drop among `rows`. A boss always drops, unless there are none.
std::optional<CHESTBUFF_C> CHESTDROP(const Kill& kill, std::span<const ITEM_C> rows, Random& random);

// What Merchant's Might gets for a piece that finds its bag full. The rank makes no difference.
SaleYield auto_sale_yield(const ITEM_C& row, int plus_value, bool regals_might);
