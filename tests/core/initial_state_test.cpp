// A game that booted and played, and was left as it stood, is put back as a new process has it: a field of every
// folder holds the value it is declared with, the tables built at start-up are empty, and the services are made anew.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "battle/field_scene.h"
#include "character/bonus_sums.h"
#include "character/level_rules.h"
#include "core/player_hero.h"
#include "core/player_wallet.h"
#include "core/run_state.h"
#include "driver/driver.h"
#include "economy/merchant_rules.h"
#include "economy/price_table.h"
#include "engine/scene.h"
#include "equipment/effect_table.h"
#include "equipment/equipment_piece.h"
#include "items/inventory.h"
#include "items/item_ids.h"
#include "items/item_table.h"
#include "online/ranking.h"
#include "pets/pet_table.h"
#include "sdk/game_ads.h"
#include "sdk/offers_state.h"
#include "support/prepared_save.h"
#include "support/temp_dir.h"
#include "ui/screen.h"
#include "world/stage_state.h"
#include "world/stage_table.h"

namespace {

using testing::Each;
using testing::IsEmpty;

TEST(InitialState, AGameThatRanLeavesEveryFolderAsDeclared) {
  const TempDir folder;
  PreparedSave().level(40).gold(5'000).item(item::kApple, 5).write(folder.path());
  {
    Driver game({.data_dir = folder.path(), .seed = 7});
    game.wait_for_title();
    ASSERT_EQ(PLAYER_C::PL_LV, 40);
    ASSERT_TRUE(GSD::CANVAS_GL);
    // What the start-up leaves alone.
    GSD::STAGE_NO_GL = 3;
    GSD::HEAL_FLG[0] = true;
    GSD::PS_FLG = true;
    GSD::GANDID = "Elsewhere";
    GSD::RMovieTime = 5;
  }

  restore_initial_state();

  EXPECT_THAT(root_nodes(), IsEmpty());
  // core
  EXPECT_EQ(PLAYER_C::PL_LV, 1);
  EXPECT_EQ(PLAYER_C::PL_GOLD, PLAYER_C::kStartingGold);
  EXPECT_FALSE(GSD::SETUP_FLG);
  EXPECT_FALSE(GSD::VERCHECKOKFLG);
  // ui
  EXPECT_FALSE(GSD::CANVAS_GL);
  EXPECT_FALSE(GSD::COGL);
  // character
  EXPECT_THAT(GSD::EXP_TABLE, IsEmpty());
  EXPECT_EQ(ADD_EQ_C, BonusSums{});
  // world
  EXPECT_EQ(GSD::STAGE_NO_GL, kTownStage);
  EXPECT_THAT(GSD::STAGE_LIST_GL, IsEmpty());
  // battle
  EXPECT_THAT(GSD::HEAL_FLG, Each(false));
  EXPECT_FALSE(GSD::MOB_GROUP);
  // items
  EXPECT_THAT(GSD::C_INV_LIST_GL, IsEmpty());
  EXPECT_EQ(GSD::ITEMDIC.size(), 0);
  // equipment
  EXPECT_THAT(GSD::OP_LIST_GL, IsEmpty());
  EXPECT_THAT(GSD::E_INV_LIST_LIST_GL, Each(IsEmpty()));
  // pets
  EXPECT_THAT(GSD::PETDIC, IsEmpty());
  // economy
  EXPECT_FALSE(GSD::PS_FLG);
  EXPECT_THAT(GSD::SHOP_KYOUKATABLE_GL, IsEmpty());
  // online
  EXPECT_EQ(GSD::GANDID, "STD");
  // sdk
  EXPECT_EQ(GSD::RMovieTime, 600);
  EXPECT_FALSE(GameAdManager::Exists());
}

}  // namespace
