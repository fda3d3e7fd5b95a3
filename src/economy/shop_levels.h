// The three town shops that have a level: the exchange, the enhancement workshop and the forge. Each shows its level
// and its level-up button in its own menu, through <exchange-level/>, <enhancement-level/> or <forge-level/>.
#pragma once

#include <array>

#include "engine/base/initial_values.h"
#include "engine/scene/node_ref.h"

namespace shop {
enum Shop : int { kExchange, kEnhancement, kForge };
inline constexpr int kCount = 3;
}  // namespace shop

namespace GSD {
// Slots 2 to 6 hold the covers of the forge's refine buttons, and the forge's menu fills them. Levels 2 to 5 lift
// those in slots 2, 3, 4 and 6.
inline std::array<NodeRef, 20> REN_TR;

inline const bool kShopLevelsKept = keep_initial_values(REN_TR);

}  // namespace GSD

// For a menu that has just been activated: writes its level and next cost, and lifts the covers the forge has earned.
void show_shop_level(shop::Shop which);
