/*
 * Handles the auto-collect switch and the fate of a dropped piece. EQA_CHANGE stores the choice in
 * PL_EQAUTO_GET, redraws the buttons from it and saves. auto_collect does not look at the switch,
 * so its caller decides when it applies; it tries the bag, then a sale, and otherwise reports the
 * full bag.
 */
#include "battle/auto_collect.h"

#include "battle/equipment_drop_rules.h"
#include "core/income.h"
#include "core/player_progress.h"
#include "core/player_settings.h"
#include "core/save_families.h"
#include "economy/currency_labels.h"
#include "economy/purchase_rules.h"
#include "engine/scene.h"
#include "equipment/equipment_labels.h"
#include "items/dropped_chest.h"
#include "items/inventory_labels.h"
#include "pets/owned_pets.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/sounds.h"
#include "world/stage_state.h"

namespace {

using namespace PLAYER_C;

// The button of the setting in force looks pressed.
void show_button(const char* name, bool in_force) {
  const NodeRef button = GSD::EQAUTOGET_SPACE->child(name);
  button->set_selected(in_force);
  button->set_color(GSD::ColorGet(in_force ? "#8A8A8AFF" : "#FFFFFFFF"));
}

void announce(const CHESTBUFF_C& contents, const ITEM_C& row) {
  // Compares by rank, so rarities above kLegend get the sound too.
  if (contents.ITEM_RARE >= EQRANK::kLegend) play_sound(GSD::LGAudio);
  const std::string plus = GSD::PLUSSTRGET(contents.ITEM_PVALUE);
  ContinueObject::POP_F_MESSAGE("Obtained: " + row.ITEM_NAME + plus + GSD::RARESTRGET(contents.ITEM_RARE), 1);
}

// Unlike other sales, it does not count towards the lifetime total of materials.
void auto_sell(const SaleYield& yield) {
  add_to(material(yield.material_kind), yield.materials);
  gain_gold(yield.gold);
  gain_gems(yield.gems);
  add_to(PL_EQGET_COUNTER, 1);
  play_sound(GSD::EqetClip);
  ContinueObject::InstantText("Equipment auto-sold.");
  SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE();
}

struct EQAutoGetChangeScript : Component {
  int elem = 0;  // the setting that the button chooses

  void EQA_CHANGE() {
    // Only switching on asks for a pet. Switching off works without one, so the setting can still
    // be cleared after the last pet is gone.
    if (elem == 1 && carried_pets(GSD::PET_INV_GL).empty()) {
      ContinueObject::InstantText("You need at least one Pet.");
    } else {
      // Stored before the redraw, which reads it to choose the pressed button.
      PL_EQAUTO_GET = elem;
      show_auto_collect_switch();
      ContinueObject::InstantText(elem == 1 ? "Auto Equipment Collecting on." : "Auto Equipment Collecting off.");
    }
    ACC_SAVE();
  }
};

const auto kRegistered = component<EQAutoGetChangeScript>("EQAutoGetChangeScript")
                             .field("elem", &EQAutoGetChangeScript::elem)
                             .handler("EQA_CHANGE", &EQAutoGetChangeScript::EQA_CHANGE);

}  // namespace

void show_auto_collect_switch() {
  GSD::EQAUTOGET_SPACE->set_active(true);
  show_button("EAON", PL_EQAUTO_GET == 1);
  // Every value other than 1 counts as off, so exactly one of the two buttons looks pressed.
  show_button("EAOFF", PL_EQAUTO_GET != 1);
}

void auto_collect(const CHESTBUFF_C& contents) {
  const ITEM_C& row = GSD::ITEMDIC.at(contents.ITEM_ID);
  // This call does the storing as well as the test, so it runs once and first; the branches below
  // deal with a piece it did not take.
  if (take_dropped_piece(contents)) {
    announce(contents, row);
  } else if (MERCH == kMerchantsMightMark) {
    auto_sell(auto_sale_yield(row, contents.ITEM_PVALUE, GSD::NARIKIN_FLG == 1));
  } else {
    show_bag_full(row.ITEM_EQ_ELEM);
  }
}
