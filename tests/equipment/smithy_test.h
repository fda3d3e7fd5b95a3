// What the game tests of the smithy's windows share.
#pragma once

#include "equipment/effect_table.h"
#include "items/item_ids.h"
#include "support/game_test.h"

class SmithyTest : public GameTest {
 protected:
  // A Bronze Sword (one star, sells for 7000, attack 14 and 1 a level) with two effects and an empty third slot.
  static EQUIP_INV_C sword(int plus = 0, int rank = EQRANK::kCommon) {
    return {item::kBronzeSword, eq_slot::kWeapon, plus, effect::kAttack, 80, effect::kStr, 5, 0, 0, rank};
  }

  // A player with the forge at its top level, no items, and this one piece.
  static PreparedSave smith(const EQUIP_INV_C& piece) {
    return PreparedSave().no_items().no_equipment().set("SHOP_RENSEILV", 5).piece(piece);
  }

  std::vector<EQUIP_INV_C> saved_weapons() const { return saved().bag(eq_slot::kWeapon); }

  // Reads the info window and closes it.
  std::string take_message() {
    const std::string message = text("iDetail");
    tap("INFOWND/OKBTN");
    return message;
  }

  std::string toast() { return text("TTextAnim"); }
};
