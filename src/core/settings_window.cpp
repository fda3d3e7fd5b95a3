// The settings and the exit window. Every change takes effect and is saved at once.
#include <fmt/format.h>

#include "core/player_settings.h"
#include "core/save_families.h"
#include "engine/base/initial_values.h"
#include "engine/base/number_format.h"
#include "engine/scene.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/sounds.h"
#include "ui/window_manager.h"

namespace {

using namespace PLAYER_C;

// Ten steps cross the whole range from 0 to 1, and the one decimal of the labels is enough to show
// each step.
constexpr float kVolumeStep = 0.1f;

using GSD::SETTINGWND;

// Serves both as the window's fill and as the redraw after a change, so it writes every label from
// the settings themselves. It reaches them through SETTINGWND, which must be open.
void show_settings() {
  SETTINGWND->child("BGMVALUE")->set_text(fixed(BGM_V, 1));
  SETTINGWND->child("SEVALUE")->set_text(fixed(SE_V, 1));
  SETTINGWND->child("FPSVALUE")->set_text(fmt::format("{}FPS", PL_FPS));
  // The button for the state that already holds is darkened and framed, and the state is written beside them.
  const bool light = KEIRYOU == 1;
  const Color lit = GSD::ColorGet("#FFFFFFFF"), dark = GSD::ColorGet("#525252FF");
  SETTINGWND->child("KEIRYOU_ON")->set_color(light ? dark : lit);
  SETTINGWND->child("KEIRYOU_OFF")->set_color(light ? lit : dark);
  SETTINGWND->child("KEIRYOU_ON")->set_selected(light);
  SETTINGWND->child("KEIRYOU_OFF")->set_selected(!light);
  SETTINGWND->child("KEIRYOU_STATE")->set_text(light ? "ON" : "OFF");  // as the options below it read
}

// Expects the new value to be in its variable already. Both volumes and the frame rate are applied
// again whichever setting changed, so the callers need not say what they touched.
void SAVES() {
  GSD::BGM_SET(BGM_V);
  GSD::SE_SET(SE_V);
  set_frame_rate(PL_FPS);
  show_settings();
  PL_SML_SAVE();
}

// The reference lets both volumes share one rule. The clamp keeps them within 0 and 1: 0.95 and a
// step of 0.1 give 1, while a step down from 0 stays at 0 and is still saved.
void step_volume(float& volume, float step) {
  volume = std::clamp(volume + step, 0.f, 1.f);
  SAVES();
}

void choose(int& setting, int value) {
  setting = value;
  SAVES();
}

void LABELSETS() {
  const auto show = [](const char* path, int option) { find_node(path)->set_text(option == 1 ? "ON" : "OFF"); };
  show("SETDETAILWND/DMG_V", SET_OP1);
  show("SETDETAILWND/EXPG_V", SET_OP2);
  show("SETDETAILWND/ART_V", SET_OP3);
}

// Whatever is not 1 counts as off and becomes 1, which matches how LABELSETS shows it. These
// options have their own save and do not go through SAVES, since they change neither sound nor
// frame rate.
void flip(int& option) {
  option = option == 1 ? 0 : 1;
  PL_SET_SAVE();
  LABELSETS();
  play_sound(GSD::kirikaeAudio);
}

struct SettingScript : Component {
  void BGM_M() { step_volume(BGM_V, -kVolumeStep); }
  void BGM_P() { step_volume(BGM_V, kVolumeStep); }
  void SE_M() { step_volume(SE_V, -kVolumeStep); }
  void SE_P() { step_volume(SE_V, kVolumeStep); }
  // The two buttons pick fixed rates instead of stepping. 20 is also the lowest rate that the
  // start-up accepts from a save.
  void FPS_M() { choose(PL_FPS, 20); }
  void FPS_P() { choose(PL_FPS, 30); }
  void KEIRYOU_ON() { choose(KEIRYOU, 1); }
  void KEIRYOU_OFF() { choose(KEIRYOU, 0); }
  void DMG_CHANGE() { flip(SET_OP1); }
  void EXPG_CHANGE() { flip(SET_OP2); }
  void ART_CHANGE() { flip(SET_OP3); }

  void SET_DETAIL_OPEN() {
    if (KEIRYOU != 1) return ContinueObject::IWindowShow("This option is only effective when Lightweight is on.");
    // The window has to be open before LABELSETS runs, because that looks its labels up by path
    // inside it.
    WNDOPEN_BY_NAME("SETDETAILWND");
    LABELSETS();
  }

  void WCLOSE() {
    play_sound(GSD::CanselAudio);
    // Closes whatever window is the direct parent of the node that carries this script.
    node().parent()->destroy();
  }
};

const bool kSettingsWindow = scene_window({.name = "SETTINGWND", .node = &SETTINGWND, .fill = show_settings});
const bool kExitWindow = scene_window({.name = "EXITWND"});
const bool kExit = handler("ExitGame::ExitFunc", request_quit);
// The markup names a handler as "Script::Method", so these strings have to match it exactly.
const auto kRegistered = component<SettingScript>("SettingScript")
                             .handler("BGM_M", &SettingScript::BGM_M)
                             .handler("BGM_P", &SettingScript::BGM_P)
                             .handler("SE_M", &SettingScript::SE_M)
                             .handler("SE_P", &SettingScript::SE_P)
                             .handler("FPS_M", &SettingScript::FPS_M)
                             .handler("FPS_P", &SettingScript::FPS_P)
                             .handler("KEIRYOU_ON", &SettingScript::KEIRYOU_ON)
                             .handler("KEIRYOU_OFF", &SettingScript::KEIRYOU_OFF)
                             .handler("DMG_CHANGE", &SettingScript::DMG_CHANGE)
                             .handler("EXPG_CHANGE", &SettingScript::EXPG_CHANGE)
                             .handler("ART_CHANGE", &SettingScript::ART_CHANGE)
                             .handler("SET_DETAIL_OPEN", &SettingScript::SET_DETAIL_OPEN)
                             .handler("WCLOSE", &SettingScript::WCLOSE);

}  // namespace
