// A new hero with every table built and an empty save of his own.
#pragma once

#include <gtest/gtest.h>

#include "character/base_stats.h"
#include "character/bonus_rules.h"
#include "character/level_rules.h"
#include "character/skill_table.h"
#include "core/run_state.h"
#include "engine/platform/settings.h"
#include "equipment/effect_table.h"
#include "items/item_table.h"
#include "pets/pet_table.h"
#include "support/temp_dir.h"
#include "world/stage_table.h"

class HeroTest : public testing::Test {
 protected:
  // The data directory is set first, so that saves go to the temporary one. The bonus sums come
  // after the tables, because they are worked out from the items, pets and effects listed there.
  HeroTest() {
    settings().data_dir = data_dir_.path();
    GSD::ITEMSET();
    GSD::PETSET();
    GSD::OPSET();
    build_stage_tables();
    SKILL_C::SETSKILLDETAIL();
    ContinueObject::EXP_GET();
    GSD::BASE_STATUS_SET();
    GSD::GET_EQOP_STATUS();
    GSD::SETUP_FLG = true;
  }

 private:
  // Has to live as long as the test, which keeps its save there.
  TempDir data_dir_;
};
