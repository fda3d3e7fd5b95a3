/*
 * Lets the player trade one material for another and press fruit and potions into juice, with
 * house_rules deciding what is allowed. The two chosen materials live in the globals PUSH_MAT_ELEM
 * and RECV_MAT_ELEM; the step handlers change them and MACHINE_SHOW_SET reads them, so a change
 * shows only after that call. Each juice button carries its recipe number and juice id. After a
 * successful press it has the window above it redraw every row from the current stock and juicer
 * level.
 */
#include "world/mecha_windows.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/material_names.h"
#include "core/player_wallet.h"
#include "economy/currency_labels.h"
#include "engine/base/number_format.h"
#include "engine/scene.h"
#include "items/inventory.h"
#include "items/inventory_labels.h"
#include "items/item_table.h"
#include "ui/feedback.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/sounds.h"
#include "world/house_rules.h"
#include "world/renovation_state.h"

namespace {

using namespace GSD;
using ContinueObject::InstantText;
using ContinueObject::MACHINE_SHOW_SET;

// The choice stops at either end instead of wrapping: a step of -1 from 0 stays at 0. The sound
// and the redraw follow even when nothing moved. Both sides may land on the same material, which
// CHANGEMAT refuses.
void step_material(int& kind, int by) {
  kind = std::clamp(kind + by, 0, MAT_KIND::kCount - 1);
  play_sound(KeyInAudio);
  MACHINE_SHOW_SET();
}

struct MaterialMachineWindow : Component {
  void on_create() override {
    // Both choices must be set before MACHINE_SHOW_SET, which displays them.
    PUSH_MAT_ELEM = RECV_MAT_ELEM = MAT_KIND::kGrass;
    node().child("CountText")->set_text(fmt::format("{} pieces.", conversion_rate()));
    MACHINE_SHOW_SET();
  }
};

struct MatChangeScript : Component {
  int COUNTER = 0;  // the conversions that this button runs

  void P_P() { step_material(PUSH_MAT_ELEM, 1); }
  void P_M() { step_material(PUSH_MAT_ELEM, -1); }
  void R_P() { step_material(RECV_MAT_ELEM, 1); }
  void R_M() { step_material(RECV_MAT_ELEM, -1); }

  void CHANGEMAT() {
    if (PUSH_MAT_ELEM == RECV_MAT_ELEM) return InstantText("Same Materials selected.");
    // The stock may cover only part of the order. If COUNTER is 10 and 4 conversions are possible,
    // `done` is 4: the player is told of the shortage, yet the 4 stand and the amounts are
    // redrawn. With 0 only the message appears.
    const int done = convert_materials(PUSH_MAT_ELEM, RECV_MAT_ELEM, COUNTER);
    if (done < COUNTER) InstantText("No enough Materials.");
    if (done == 0) return;
    SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE_F();
    MACHINE_SHOW_SET();
    play_sound(GLAC_GL);
  }

  void WINDOW_CLOSE() {
    // The choices are globals and outlive the window, so they are put back by hand.
    PUSH_MAT_ELEM = RECV_MAT_ELEM = MAT_KIND::kGrass;
    play_sound(CanselAudio);
    node().parent()->destroy();
  }
};

void show_ingredient(NodeRef need, std::string_view id, int count) {
  need->child("Icon")->set_sprite(Sprite::named(fmt::format("item/{}", id)));
  const int owned = C_COUNT_CHECK(id);
  need->child("Text")->set_text(ITEMDIC.at(id).ITEM_NAME);
  need->child("Count")->set_text(fmt::format("{} / {}", owned, count));
  // Owning exactly the required number is enough: 20 of 20 already gets the first colour, 19 the
  // second.
  need->child("Count")->set_color(ColorGet(owned >= count ? "#A6E88CFF" : "#FF8F8FFF"));
}

struct JuicerWindow : Component {
  void on_create() override { refresh(); }

  void refresh() {
    for (int i = 0; i < std::ssize(kJuiceRecipes); ++i) {
      const NodeRef row = node().child(fmt::format("FLPANEL/ScrollView/Viewport/Content/FLITEMA{}", i));
      // Recipe `i` needs juicer level i + 1. At level 0 all five rows show BuyBTNHUTA; at level 2
      // recipes 0 and 1 are open and 2 to 4 are not.
      row->child("BuyBTNHUTA")->show(i >= RENO_LIST_GL2[mecha::kJuicer]);
      show_ingredient(row->child("Fruit"), kJuiceRecipes[i].fruit, kFruitsPerJuice);
      show_ingredient(row->child("Potion"), kJuiceRecipes[i].potion, kPotionsPerJuice);
    }
  }
};

struct FLUITSScript : Component {
  int FLUIT_ELEM = 0;     // the recipe
  std::string GETITEMID;  // its juice

  // Each refusal returns with its own message and leaves the rows as they are. Only a finished
  // juice redraws them, as the counts have changed.
  void CHANGE_ITEM() {
    switch (press_juice(FLUIT_ELEM, GETITEMID)) {
      case Juicing::kLevelTooLow: return InstantText("Juicer Level not enough.");
      case Juicing::kTooFewIngredients: return InstantText("No enough Materials.");
      case Juicing::kNoRoom: return show_supply_full();
      case Juicing::kDone:
        play_sound(GLAC_GL);
        ContinueObject::OBJBND(node());
        // The button has to sit somewhere below the node that carries JuicerWindow.
        node().get_above<JuicerWindow>().refresh();
    }
  }
};

const auto kMachineWindow = component<MaterialMachineWindow>("MaterialMachineWindow");
const auto kMachine = component<MatChangeScript>("MatChangeScript")
                          .field("COUNTER", &MatChangeScript::COUNTER)
                          .handler("P_P", &MatChangeScript::P_P)
                          .handler("P_M", &MatChangeScript::P_M)
                          .handler("R_P", &MatChangeScript::R_P)
                          .handler("R_M", &MatChangeScript::R_M)
                          .handler("CHANGEMAT", &MatChangeScript::CHANGEMAT)
                          .handler("WINDOW_CLOSE", &MatChangeScript::WINDOW_CLOSE);
const auto kJuicerWindow = component<JuicerWindow>("JuicerWindow");
const auto kJuicer = component<FLUITSScript>("FLUITSScript")
                         .field("FLUIT_ELEM", &FLUITSScript::FLUIT_ELEM)
                         .field("GETITEMID", &FLUITSScript::GETITEMID)
                         .handler("CHANGE_ITEM", &FLUITSScript::CHANGE_ITEM);

}  // namespace

// Finds the window by name, so it must be open. The prefixes PUT and REC make up the child names,
// and the material's number picks both its icon and its name.
void ContinueObject::MACHINE_SHOW_SET() {
  const NodeRef window = find_node("MATCHANGEWND");
  for (const auto& [side, kind] : {std::pair{"PUT", PUSH_MAT_ELEM}, {"REC", RECV_MAT_ELEM}}) {
    window->child(fmt::format("{}IMG", side))->set_sprite(Sprite::named(fmt::format("currency/{}", kind)));
    window->child(fmt::format("{}Name", side))->set_text(kMaterialNames.at(kind));
    window->child(fmt::format("{}Stock", side))->set_text("You have " + grouped(PLAYER_C::material(kind)));
  }
}
