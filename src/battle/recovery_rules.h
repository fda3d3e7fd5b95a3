// What the hero regains and loses apart from blows: the healing skill, regeneration, poison and the price of a death.
#pragma once

#include <cstdint>

namespace GSD {

// The HP that the healing skill gives now, for a random factor from 0.7 to 1.3.
int64_t HEAL_GET(float Rand);

}  // namespace GSD

// More HP than anyone needs: the excess is cut off when the gauges are next settled.
inline constexpr int64_t kFullHeal = 999'999'999;

// HP or TP after one tick of regeneration. A negative amount drains, but never the last point.
int64_t after_regeneration(int64_t points, int amount);

// A twentieth, so poison never kills.
constexpr int64_t poison_damage(int64_t hp) { return hp / 20; }

// A stage's field counter after the hero has died there.
int field_after_death(int field);
