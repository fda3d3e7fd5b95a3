// The countdown of the two boosts that items give: the experience boost, shown on its badge beside the experience
// bar, and the auto-heal, which refills TP.
#include <fmt/format.h>

#include "core/player_hero.h"
#include "engine/base/saturate.h"
#include "engine/scene.h"
#include "ui/countdown.h"

namespace {

using namespace PLAYER_C;

// It sits on the boost's badge, which is hidden by scale and so keeps counting.
class ExpUpFixedScript : public Component {
  static constexpr float Mtimes = 1;
  static constexpr float kMtimes = 0.6f;
  static constexpr int kRefill = 9'999'999;  // the gauge cuts it back to the maximum

  void on_create() override {
    EXPMAG_TR = find_node("EXPMAG");
    EXPMAG_TR->hide();
    TimesText = EXPMAG_TR->child("Times");
  }

  void on_fixed_update(float seconds) override {
    if (PL_EXPUP_S > 0 && times.repeats(seconds, Mtimes)) {
      EXPMAG_TR->show(--PL_EXPUP_S > 0);
      TimesText->set_text(fmt::format(" {}s", PL_EXPUP_S));
    }
    if (AUTOHEAL > 0 && ktimes.repeats(seconds, kMtimes) && --AUTOHEAL > 0) add_to(PL_NOW_TP, kRefill);
  }

  Countdown times{Mtimes};    // to the next second of the experience boost
  Countdown ktimes{kMtimes};  // to the next TP refill
  NodeRef EXPMAG_TR;          // the badge
  NodeRef TimesText;          // its seconds left
};

const auto kBoosts = component<ExpUpFixedScript>("ExpUpFixedScript");

}  // namespace
