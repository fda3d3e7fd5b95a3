// Paying a price that names its currency by a COST_CODE: a material, Orvane Gems, orbs or one of eight items.
// Test the balance with amount_owned first; paying never refuses.
#pragma once

#include <cstdint>
#include <string_view>

// The item id that a code stands for; empty for a code that is no item.
std::string_view cost_item(int code);

// How much of a currency the player has. There is always enough of COST_CODE::kNothing, and none of an unknown code.
int64_t amount_owned(int code);

// The last argument of ESA_CALC.
inline constexpr int kCredit = 0;
inline constexpr int kPay = 1;

namespace ContinueObject {

// Pays or credits `zougen` of the currency `elem`, and saves. Items are always taken, whatever `addsub` says.
void ESA_CALC(int elem, int zougen, int addsub);

}  // namespace ContinueObject
