/*
 * Switches the scene between town and stage by turning whole groups of nodes on and off. STAGE_GET
 * runs at start-up and ends in STAGE_OFF, so play begins in town mode. STAGE_ON expects
 * STAGE_SP_NO_GL to be set already, as it picks the music. The leave window and return_to_town
 * both go home through enter_town, which lets STAGE_OFF forget the stage before MACHIRE shows the
 * floor.
 */
#include "world/stage_mode.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/battle_state.h"
#include "battle/field_scene.h"
#include "battle/hero_avatar.h"
#include "core/save_families.h"
#include "engine/base/initial_values.h"
#include "engine/scene.h"
#include "items/inventory.h"
#include "ui/screen.h"
#include "ui/sounds.h"
#include "ui/window_manager.h"
#include "world/place_view.h"
#include "world/stage_start.h"
#include "world/stage_state.h"
#include "world/stage_window.h"
#include "world/town.h"

namespace {

using namespace GSD;

constexpr int kMostDevilBadges = 2;

using GSD::TOWNBTN_GL;

void read_owned_items() {
  // This flag is only ever raised here, while the values below are overwritten with the present
  // count at each entry.
  if (OTHERITEM_COUNT_CHECK(item::kRegalsMight) > 0) NARIKIN_FLG = 1;
  // Further badges add nothing: owning 5 still gives 2.
  MAOUC_C = std::min(OTHERITEM_COUNT_CHECK(item::kDevilBadge), kMostDevilBadges);
  HOLYWING = OTHERITEM_COUNT_CHECK(item::kHolyWing);
  MAT100FLG = OTHERITEM_COUNT_CHECK(item::kDemonsWatch);
  KAITYUFLG = OTHERITEM_COUNT_CHECK(item::kFlashlight);
  TANSAKUFLG = OTHERITEM_COUNT_CHECK(item::kTelescope);
  KYOMUFLG = OTHERITEM_COUNT_CHECK(item::kVoidSword);
  OUGONKUNSYOU = OTHERITEM_COUNT_CHECK(item::kWisdomRime);
  ContinueObject::POPUPFLGSET();
}

// A tune returned here must also be in the list that STAGE_OFF stops, or it would go on playing in
// town.
NodeRef music_of(int area_number) {
  switch (area_number) {
    case area::kBanditWoods: return OihagiAudio;
    case area::kDemonRealm:
    case area::kDimensionInBetween:
    case area::kDemonNest:
    case area::kEndMaze: return AR11Audio;
    case area::kVoid:
    case area::kShrine: return AR12Audio;
    default: return FieldAudio;
  }
}

void set_mode(bool in_town) {
  FIELDBASE_GL->set_active(in_town);
  STAGE_OBJECTS->set_active(!in_town);
  PLAYER_OBJ->set_active(true);
  STAGEBTN_GL->show(in_town);
  TOWNBTN_GL->show(!in_town);
  M_POPFLG = false;
  MAPFLG = in_town ? 1 : 0;
}

void enter_town(int elem) {
  // He may have fallen while he was already on his way.
  DEAD_FLG = false;
  DEADWND->set_active(false);
  CAM_GL->set_world_position(CAM_V2);
  STAGE_OFF();
  GAGE_SHOW(0);
  OBIKITEN->destroy_children();
  ContinueObject::MACHIRE(elem);
}

// On the window that asks whether to leave the stage.
struct TownBackScript : Component {
  bool act = false;  // the hero is on his way

  // Close() deactivates the window, which clears `act` so that the button works again on the next
  // stage.
  void on_disable() override { act = false; }

  void Close() {
    TownBackWND->set_active(false);
    GuardOFF();
  }

  void TGo() {
    // Only the first press starts the routine; later ones find `act` already set.
    if (!std::exchange(act, true)) start(LoadingTown());
  }

  // The window is hidden but stays active until the end, or this routine would be dropped.
  Routine LoadingTown() {
    TownBackWND->hide();
    co_await seconds(0.1f);
    clear_field();
    co_await seconds(0.1f);
    enter_town(town::kAtHome);
    co_await seconds(0.2f);
    Close();
  }
};

const bool kWindow = scene_window({.name = "TownBackWND", .node = &TownBackWND});
const auto kRegistered = component<TownBackScript>("TownBackScript")
                             .handler("Close", &TownBackScript::Close)
                             .handler("TGo", &TownBackScript::TGo);

}  // namespace

void GSD::STAGE_ON() {
  ContinueObject::BUTTONFALSE();
  read_owned_items();
  stop_sound(mainaudio);
  play_sound(music_of(STAGE_SP_NO_GL));
  // A stage entered without a special area carries kRetirement from here on, so code that runs
  // during play cannot count on finding kNone.
  if (STAGE_SP_NO_GL == area::kNone) STAGE_SP_NO_GL = area::kRetirement;
  WAIT_FLG_GL = false;
  set_mode(false);
  ContinueObject::PLAYER_INSTANTIATE();
}

void GSD::STAGE_OFF() {
  set_mode(true);
  FIELDBTN_GL->set_active(true);
  FIELD_GUI->set_active(false);
  // All four are stopped because nothing records which one STAGE_ON started.
  for (const NodeRef tune : {FieldAudio, OihagiAudio, AR11Audio, AR12Audio}) stop_sound(tune);
  play_sound(mainaudio);
  forget_chosen_stage();
  STAGE_FLG_GL = 0;
  ASSLTBUFF = 0;
}

void GSD::STAGE_SPRITE_SET() {
  ContinueObject::StageSpriteSet(STAGE_NO_GL, STAGE_SP_NO_GL);
  STAGE_C_LOADINGFLG_GL = false;
}

void ContinueObject::STAGE_GET() {
  TOWNBTN_GL = find_node("TOWNBTN");
  bind_town();
  bind_stage_window();
  build_stage_tables();
  STAGE_LOAD();
  // Comes last because it switches nodes that the calls above have bound, TOWNBTN_GL among them.
  STAGE_OFF();
}

void ContinueObject::StageSpriteSet(int stageno, int stagespno) {
  STAGE_PARENT->destroy_children();
  const NodeRef background = instantiate("StageBackground", STAGE_PARENT);
  // The node's name and its sprite differ for special areas: area 7 is named "SP7" but uses
  // "stage/SPST7".
  background->set_name(stageno == kSpecialStage ? fmt::format("SP{}", stagespno) : fmt::format("ST{}", stageno));
  background->set_sprite(Sprite::named("stage/" + scenery_name(stageno, stagespno)));
}

void ContinueObject::POPUPFLGSET() {
  if (OTHERITEM_COUNT_CHECK(item::kWorldSword) > 0) POPUPFLG = 1;
}

// Deactivating the window also drops a LoadingTown that is under way, so the hero is not sent home
// a second time.
void return_to_town(int elem) {
  // The question whether to leave may still be open.
  TownBackWND->set_active(false);
  GuardOFF();
  enter_town(elem);
}
