/*
 * Weak fallback definitions that yield to a strong definition at link time.
 */
#include "items/treasure_box_window.h"

[[gnu::weak]] BoxPrize open_treasure_box(BoxKind kind) { return open_box(kind, rng()); }
[[gnu::weak]] bool is_supply_prize(const BoxPrize&) { return true; }
