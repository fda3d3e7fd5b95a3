// The ways on foot from the town into a maze: the toll gate before the Infinite Maze, the Seabed Cave,
// and the hole in the cellar.
#include <fmt/format.h>

#include "core/player_hero.h"
#include "core/player_progress.h"
#include "core/player_wallet.h"
#include "core/save_families.h"
#include "engine/base/initial_values.h"
#include "engine/scene.h"
#include "items/inventory.h"
#include "ui/feedback.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/sounds.h"
#include "ui/text_table.h"
#include "ui/window_manager.h"
#include "world/stage_start.h"
#include "world/town.h"

namespace {

using namespace PLAYER_C;
using ContinueObject::IWindowShow;

constexpr int kToll = 5'000'000;
constexpr int kMazeLevel = 500;
constexpr int kCaveLevel = 300;

using GSD::MONBANWND;

// Takes the toll once there is enough gold; exactly 5,000,000 will do. With 1,200,000 the player
// is told that 3,800,000 is still needed, and nothing changes.
void pay_toll() {
  if (PL_GOLD < kToll) {
    play_sound(GSD::NotAudio);
    return ContinueObject::InstantText(fmt::format("You still need {}G.", Decimal(kToll) - PL_GOLD));
  }
  // Lives to the end of the function, so that both saves below fall within it.
  const SaveBatch batch;
  PL_GOLD -= kToll;
  // Marks the toll as paid. It has to be set before the saves and before open_gate_if_paid.
  PL_REL = 1;
  PL_SAVE();
  STAGEADDSAVE();
  GSD::LvLabelSet();
  play_sound(GSD::SellAudio);
  IWindowShow("Right, for the sake of the 5 millions, I'll stay out of your way. Here I come! Stock market!");
  open_gate_if_paid();
  MONBANWND->set_active(false);
}

// One script serves both of the gatekeeper's buttons, and btnelem in the markup tells them apart:
// 0, the default, pays and 1 asks about the maze.
struct MonbanScript : Component {
  enum Action : int { kPay, kAsk };
  Action btnelem = kPay;

  void BtnPush() {
    ContinueObject::OBJBND(node());
    if (btnelem == kPay) pay_toll();
    if (btnelem == kAsk) {
      IWindowShow(
          "Infinite Maze literally means a maze with infinite levels with great hidden treasure, \n"
          "But no one has seen it because of the horrific monsters living inside.");
    }
  }
};

// A free function taking any Component, so that the maze windows and the cellar windows can share
// it as their way out. The button must sit directly under its window, since the parent is what
// gets destroyed.
void turn_back(Component& button) {
  forget_chosen_stage();
  button.node().parent()->destroy();
}

struct MugenScript : Component {
  void MUGENOPEN() {
    // The level itself is enough: 500 gets in, 499 gets the message.
    if (PL_LV < kMazeLevel) return IWindowShow("Reach Level 500 to enter Infinite Maze.");
    open_entry_window(area::kInfiniteMaze, "MUGENWND");
  }

  void AUSP_DUNGEON_A_CONFIRM() {
    if (PL_LV < kCaveLevel) return IWindowShow("Reach Level 300 to enter Seabed Cav");
    open_entry_window(area::kSeabedCave, "KAITEIWND");
  }
};

// Needs gold that is not negative and at least one pickaxe. The pickaxe is only counted here, and
// HAKAI does not take it either.
bool can_break_floor() { return PL_GOLD >= 0 && GSD::OTHERITEM_COUNT_CHECK(item::kGoldPickaxe) > 0; }

struct AnaScript : Component {
  void ANACLICK() {
    if (!can_break_floor()) return IWindowShow(TEXT_C::AnaScript_0);
    open_with_flourish("HOLEDESTROYWND");
  }

  void HAKAI() {
    // Checked again because the gold or the items may have changed since ANACLICK opened the
    // window.
    if (!can_break_floor()) return IWindowShow(TEXT_C::AnaScript_0);
    // Set before the save, which is to keep it, and before ANA_CHECK runs on the new state.
    PLHOLE = 1;
    ACC_SAVE();
    play_sound(GSD::garasuAudio);
    IWindowShow("Broke the floor.");
    ContinueObject::ANA_CHECK();
    // Comes last because it destroys the window that holds this very button.
    turn_back(*this);
  }

  void SPECSTAGE() { open_entry_window(area::kCollapsedUnderground, "KUZURETAWND"); }
};

// Registering the window is what gives MONBANWND its node at start-up; pay_toll uses that handle
// to put the window away.
const bool kGateWindow = scene_window({.name = "MONBANWND", .node = &MONBANWND});
const auto kGate = component<MonbanScript>("MonbanScript")
                       .field("btnelem", &MonbanScript::btnelem)
                       .handler("BtnPush", &MonbanScript::BtnPush);
const auto kMazes = component<MugenScript>("MugenScript")
                        .handler("MUGENOPEN", &MugenScript::MUGENOPEN)
                        .handler("AUSP_DUNGEON_A_CONFIRM", &MugenScript::AUSP_DUNGEON_A_CONFIRM)
                        .handler("MUGENNGFUNC", turn_back);
const auto kHole = component<AnaScript>("AnaScript")
                       .handler("ANACLICK", &AnaScript::ANACLICK)
                       .handler("HAKAI", &AnaScript::HAKAI)
                       .handler("SPECSTAGE", &AnaScript::SPECSTAGE)
                       .handler("WND_CLOSE", turn_back);

}  // namespace
