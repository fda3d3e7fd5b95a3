// The six materials and the codes by which a price names what it is paid in. Both index tables and are saved as
// numbers.
#pragma once

namespace MAT_KIND {
enum Kind : int { kGrass, kWood, kCloth, kIron, kStone, kSoul };
inline constexpr int kCount = 6;
}  // namespace MAT_KIND

namespace COST_CODE {
// 0 to 5 are the materials in the order of MAT_KIND; 9 to 16 stand for eight items.
enum Code : int { kGrass, kWood, kCloth, kIron, kStone, kSoul, kGems, kOrbs, kNothing, kFirstItem, kLastItem = 16 };
inline constexpr int kCurrencyCount = 8;  // the materials, Orvane Gems and orbs

constexpr bool is_material(int code) { return code >= kGrass && code <= kSoul; }
constexpr bool is_item(int code) { return code >= kFirstItem && code <= kLastItem; }
}  // namespace COST_CODE
