// From launch to play: the boot scene, and the title that stays up for a moment after the start-up.
#include "core/player_settings.h"
#include "core/run_state.h"
#include "core/save_store.h"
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

const auto kBoot = component<LoadingOBJ>("LoadingOBJ");
const auto kTitle = component<LoadingTitleScript>("LoadingTitleScript");

}  // namespace
