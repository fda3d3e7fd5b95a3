// What keeps the save current until the game ends: the auto-save of the main family, and the write of the whole store
// when the game ends or goes into the background.
#include "core/run_state.h"
#include "core/save_families.h"
#include "core/save_store.h"
#include "engine/base/log.h"
#include "engine/scene.h"
#include "ui/countdown.h"

namespace {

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

const auto kAutoSave = component<PLSAVE_UPDATE>("PLSAVE_UPDATE");
const auto kListener = component<XPlayerPrefsAppListener>("XPlayerPrefsAppListener");

}  // namespace
