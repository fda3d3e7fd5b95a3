// Keeps the always-visible texts and bars up to date. It is also the one place that settles HP and TP: anything may
// push them over the maximum or below 0, and only this turns HP 0 into a death.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/death.h"
#include "character/stat_rules.h"
#include "core/player_hero.h"
#include "core/run_state.h"
#include "economy/currency_labels.h"
#include "engine/scene.h"
#include "ui/countdown.h"
#include "ui/screen.h"
#include "world/stage_state.h"

namespace {

constexpr float kFirstPass = 0.4f;
constexpr float kFightInterval = 0.1f;
constexpr float kQuietInterval = 1;

// A bar and its "392 / 478", written only when they change.
class Gauge {
 public:
  void show(NodeRef fill, NodeRef text, int64_t now, int most) {
    if (std::exchange(shown_, {now, most}) == std::pair(now, most)) return;
    const float share = most > 0 ? static_cast<float>(now) / static_cast<float>(most) : 0;
    fill->set_scale({-std::round(share * 100) / 100, 1});
    text->set_text(fmt::format("{} / {}", now, most));
  }

 private:
  std::pair<int64_t, int> shown_{-1, -1};
};

class TextFixScript final : public Component {
  static constexpr float MaxTimes = 0.35f;
  Countdown times{kFirstPass};    // to the next pass over the texts
  Countdown trtimes{kFirstPass};  // to the next pass over HP and TP
  Gauge hp_, tp_;

  void on_fixed_update(float seconds) override {
    if (!trtimes.runs_out(seconds) || !GSD::SETUP_FLG) return;
    const int HPBUFF = GSD::NOW_STATUS_GET(Stat::kHp);
    const int TPBUFF = GSD::NOW_STATUS_GET(Stat::kTp);
    if (PLAYER_C::PL_NOW_HP <= 0) {
      // The stage window sets the stage number while the hero is still in town.
      const bool on_stage = GSD::STAGE_NO_GL != kTownStage && GSD::MAPFLG == 0;
      PLAYER_C::PL_NOW_HP = on_stage ? 0 : 1;
      if (on_stage) PDead();
    }
    PLAYER_C::PL_NOW_HP = std::min<int64_t>(PLAYER_C::PL_NOW_HP, HPBUFF);
    PLAYER_C::PL_NOW_TP = std::min<int64_t>(std::max<int64_t>(PLAYER_C::PL_NOW_TP, 0), TPBUFF);
    trtimes.left = GSD::STAGE_FLG_GL == 1 ? kFightInterval : kQuietInterval;
    hp_.show(GSD::HP_TR, GSD::HP_VALUE, PLAYER_C::PL_NOW_HP, HPBUFF);
    tp_.show(GSD::TP_TR, GSD::TP_VALUE, PLAYER_C::PL_NOW_TP, TPBUFF);
  }

  void on_update(float seconds) override {
    if (!GSD::SETUP_FLG || !times.repeats(seconds, MaxTimes)) return;
    GSD::LvLabelSet();
    SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE_F();
  }
};

const auto kRegistered = component<TextFixScript>("TextFixScript");

}  // namespace
