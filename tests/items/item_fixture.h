// The item tables, and ways to fill the inventories, for tests of the item rules.
#pragma once

#include <gtest/gtest.h>

#include "core/player_upgrades.h"
#include "core/save_families.h"
#include "engine/platform/settings.h"
#include "equipment/effect_table.h"
#include "equipment/equipment_piece.h"
#include "items/inventory.h"
#include "items/item_table.h"
#include "items/treasure_box_table.h"
#include "support/temp_dir.h"

class ItemTest : public testing::Test {
 protected:
  ItemTest() {
    settings().data_dir = data_dir_.path();
    GSD::ITEMSET();
    GSD::ITEMSETID();
    GSD::OPSET();
    GatyaSetScript::GATYA_SET();
    empty_inventories();
  }

  static void empty_inventories() {
    GSD::C_INV_LIST_GL.clear();
    GSD::O_INV_LIST_GL.clear();
    GSD::E_INV_LIST_LIST_GL = {};
  }

  static void fill(int kind, int slot = eq_slot::kNone) {
    if (kind == inv_kind::kSupply) GSD::C_INV_LIST_GL.resize(PLAYER_C::PL_INVSIZE, {item::kApple, 1});
    if (kind == inv_kind::kOther) GSD::O_INV_LIST_GL.resize(PLAYER_C::PL_INVSIZE, {item::kSlateGlue, 1});
    if (kind == inv_kind::kEquipment) GSD::E_INV_LIST_LIST_GL[slot].resize(PLAYER_C::PL_EQINVSIZE, {item::kRags, slot});
  }

  // Forgets the inventories and reads back what reached the disk.
  static void reload_inventories() {
    empty_inventories();
    XPlayerPrefs::unload();
    INVITEM_SAVE::INVLOAD();
  }

 private:
  TempDir data_dir_;
};
