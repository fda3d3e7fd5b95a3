// Brings out the next monster whenever the field has been free for the spawn interval.
#include "battle/field_effects.h"
#include "battle/field_scene.h"
#include "battle/spawn_rules.h"
#include "core/player_upgrades.h"
#include "engine/scene.h"
#include "ui/sounds.h"
#include "world/stage_state.h"

namespace {

class MOB_INSTANTIATE final : public Component {
  float PopT = GSD::POPS_GET();  // the interval, as it was at the last spawn
  float times = PopT;            // seconds to the next monster

  void on_start() override { Recal(); }

  void on_update(float seconds) override {
    if (GSD::STAGE_FLG_GL != 1 || GSD::M_POPFLG || GSD::STAGE_C_LOADINGFLG_GL || GSD::WAIT_FLG_GL) {
      times = PopT;
    } else if ((times -= seconds) < 0) {
      Recal();
      times = PopT;
      POPUP_IE();
    }
  }

  void Recal() { PopT = spawn_interval(PLAYER_C::PL_ADDPOP, GSD::HEAL_TIME[buff::kRespawn] >= 1, GSD::POPUPFLG > 0); }

  static void POPUP_IE() {
    const MOB_C* row = choose_monster(GSD::MOBC_LIST_GL, boss_is_due(ContinueObject::INTA_GET()), rng());
    if (!row) return;
    GSD::MOBC_GL = *row;
    instantiate("MOB", GSD::MOB_GROUP);
    GSD::DGL_COUNTER = GSD::PDGL_COUNTER = GSD::RDGL_COUNTER = 0;
    if (effects_shown()) {
      play_sound(GSD::WakiClip);
      place_effect(GSD::POPEFFECT, screen_point(GSD::MOB_GROUP), 1.5f);
    }
    GSD::M_POPFLG = true;
  }
};

const auto kRegistered = component<MOB_INSTANTIATE>("MOB_INSTANTIATE");

}  // namespace
