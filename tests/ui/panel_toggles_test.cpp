#include <gtest/gtest.h>

#include "engine/scene.h"
#include "equipment/forge_panel.h"
#include "equipment/smithy_test.h"
#include "items/item_window.h"

namespace {

constexpr const char* kStonePanels[] = {"GUROSUTO", "FABSTO", "REBSTO", "MATSTO", "MIRSTO"};
constexpr const char* kRefiningControls[] = {"RENSEI_OP_LABELOBJ", "RENSEI_OP_BTNOBJ", "RENSEI_K_OBJ"};

// The forge's nodes in the item window, as far as the toggles reach them.
class PanelToggles : public testing::Test {
 protected:
  PanelToggles() {
    GSD::ITEMWND = create_node("ITEMWND");
    const NodeRef header = create_node("ForgeHeader", GSD::ITEMWND);
    for (const char* name : kStonePanels) create_node(name, header);
    const NodeRef panels = create_node("ForgePanels", create_node("PANELGROUP", GSD::ITEMWND));
    const NodeRef refining = create_node("RENSEIOP", panels);
    for (const char* name : kRefiningControls) create_node(name, refining);
  }
  ~PanelToggles() override {
    GSD::ITEMWND->destroy();
    run_frame(0.02f);
  }

  static std::vector<float> scales(const char* const (&names)[5]) {
    std::vector<float> found;
    for (const char* name : names) found.push_back(GSD::ITEMWND->find(name)->scale().x);
    return found;
  }
};

// One panel is shown and the others keep what they had; a number that names no panel changes nothing.
TEST_F(PanelToggles, AStonePanelIsShownAlone) {
  GSD::ITEMWND->find("GUROSUTO")->set_scale(0.5f);
  GSD::STONE_SHOW_OFF();
  EXPECT_EQ(scales(kStonePanels), (std::vector<float>{0, 0, 0, 0, 0}));
  GSD::ITEMWND->find("FABSTO")->set_scale(0.5f);
  GSD::STONE_SHOW_SCALE(3);
  EXPECT_EQ(scales(kStonePanels), (std::vector<float>{0, 0.5f, 0, 1, 0}));
  for (const int outside : {-1, 5}) {
    GSD::STONE_SHOW_SCALE(outside);
    EXPECT_EQ(scales(kStonePanels), (std::vector<float>{0, 0.5f, 0, 1, 0})) << outside;
  }
}

TEST_F(PanelToggles, TheRefiningControlsShowAndHideTogether) {
  for (const float scale : {0.f, 1.f}) {
    GSD::RENSEI_SCALE(scale);
    for (const char* name : kRefiningControls) {
      EXPECT_EQ(GSD::ITEMWND->find(name)->scale(), Vec2(scale, scale)) << name;
    }
  }
}

using ForgePanels = SmithyTest;

// Enchanting shows the count of Enchant Gems alone; the refining controls come with the piece that they act on.
TEST_F(ForgePanels, ARefiningTabShowsItsGemsAndItsControlsWithAPiece) {
  start(smith(sword()).item(item::kEnchantGem, 3));
  tap({"ForgeBTN", "RENSEIOPENBTN1"});
  EXPECT_TRUE(shows("FABSTONE_VALUE"));
  for (const char* other : {"GROWSTONE_VALUE", "REBSTONE_VALUE", "MATSTONE_VALUE", "MIRSTONE_VALUE", "GemCost"}) {
    EXPECT_FALSE(shows(other)) << other;
  }
  tap("EITEM1");
  EXPECT_TRUE(shows("GemCost") && shows("RENSEI_OP1"));
  EXPECT_TRUE(shows("FABSTONE_VALUE") && !shows("REBSTONE_VALUE"));
  expect_clean("enchant_with_piece");
}

}  // namespace
