// Whatever the trades sell must bring back less than it cost, or buying and selling would make a fortune.
#include "../items/item_fixture.h"
#include "items/sale_rules.h"
#include "items/treasure_box_rules.h"

namespace {

class Resale : public ItemTest {};

TEST_F(Resale, PiecesBringBackLessThanTheirMaterial) {
  const std::pair<const char*, int> prices[] = {{"0050", 10}, {"0101", 10}, {"0052", 40}, {"0150", 40},
                                                {"0200", 40}, {"0250", 40}, {"0300", 100}};
  for (const auto& [id, price] : prices) {
    const SaleYield yield = EQ_SELL_VALUE({.ID = id});
    EXPECT_LT(yield.materials, price) << id;
    EXPECT_EQ(yield.gems, 0) << id;
  }
}

TEST_F(Resale, ChestsBringBackLessThanTheirSet) {
  constexpr int kChests = 5000;
  constexpr int kSetPrice = 6 * 150;
  constexpr int kMaterialsPerGem = 9;  // a chest of about 450 costs 50 gems
  Random random(1);
  for (const BoxKind kind : {BoxKind::kIncredibleWeapon, BoxKind::kIncredibleArmor}) {
    int64_t materials = 0;
    int pity = 0;
    for (int chest = 0; chest < kChests; ++chest) {
      const SaleYield yield = EQ_SELL_VALUE(std::get<EQUIP_INV_C>(draw_box(kind, pity, random).contents));
      materials += yield.materials + yield.gems * kMaterialsPerGem;
    }
    EXPECT_LT(materials / kChests, kSetPrice);
  }
}

}  // namespace
