// From launch to play, and what keeps the save current until the game ends.
#include "core/player_settings.h"
#include "core/run_state.h"
#include "core/save_families.h"
#include "engine/base/log.h"
#include "engine/scene.h"
#include "online/version_check.h"
#include "ui/countdown.h"
#include "ui/sounds.h"

namespace {

// The boot scene's one job.
class LoadingOBJ : public Component {
  void on_start() override {
    XPlayerPrefs::Init();
    load_scene("Continue");
  }
};

// Keeps the title up for a moment after the start-up, then brings in the sound.
class LoadingTitleScript : public Component {
  void on_start() override { start_version_check(); }

  void on_update(float seconds) override {
    if (!GSD::SETUP_FLG || !times.runs_out(seconds)) return;
    node().destroy();
    GSD::VERCHECKOKFLG = true;
    if (GSD::FieldAudio) return;
    load_sounds();
    GSD::BGM_SET(PLAYER_C::BGM_V);
    GSD::SE_SET(PLAYER_C::SE_V);
  }

  Countdown times{1.5f};
};

// The auto-save of the main family, which also has the last word when the game ends.
class PLSAVE_UPDATE : public Component {
  static constexpr float kInterval = 3;

  void on_update(float seconds) override {
    if (GSD::SETUP_FLG && times.repeats(seconds, kInterval)) PLAYER_C::PL_SAVE();
  }

  void on_quit() override {
    if (GSD::SETUP_FLG) PLAYER_C::PL_SAVE();
  }

  Countdown times{kInterval};
};

// Writes the store when the game ends or goes into the background.
class XPlayerPrefsAppListener : public Component {
  void on_create() override { node().traits.survives = true; }
  void on_start() override { XPlayerPrefs::Init(); }
  void on_quit() override { NormalSave(); }

  void on_pause(bool paused) override {
    isPause = paused;
    log_state("OnApplicationPause");
  }

  void on_focus(bool focused) override {
    isFocus = focused;
    log_state("OnApplicationFocus");
    if (isPause && !isFocus) NormalSave();
  }

  static void NormalSave() { XPlayerPrefs::Save(); }

  void log_state(std::string_view event) const {
    log_info("[{}]isPause {} isFocus {}", event, isPause ? "True" : "False", isFocus ? "True" : "False");
  }

  bool isPause = false;
  bool isFocus = false;
};

const auto kBoot = component<LoadingOBJ>("LoadingOBJ");
const auto kTitle = component<LoadingTitleScript>("LoadingTitleScript");
const auto kAutoSave = component<PLSAVE_UPDATE>("PLSAVE_UPDATE");
const auto kListener = component<XPlayerPrefsAppListener>("XPlayerPrefsAppListener");

}  // namespace
