// A loyal player is asked once for a review: a minute into a run, after fifteen launches and ten retirements, and
// while out of debt. The window's store and share buttons lead nowhere on the desktop.
#include "core/player_hero.h"
#include "core/player_progress.h"
#include "core/player_records.h"
#include "core/player_wallet.h"
#include "core/run_state.h"
#include "core/save_families.h"
#include "engine/scene.h"
#include "sdk/offers_state.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

constexpr float kCheckAfter = 60;
constexpr int kLaunchesNeeded = 15, kRetirementsNeeded = 10;

class ReviewScriptLoop : public Component {
  void on_update(float seconds) override {
    if (!GSD::SETUP_FLG) return;
    Times -= seconds;
    if (Times >= 0) return;
    if (GSD::ACT_FLG == 0 && PLAYER_C::PL_GAMES_COUNTER >= kLaunchesNeeded && PLAYER_C::PL_RFLG == 0 &&
        PLAYER_C::PL_RC >= kRetirementsNeeded && PLAYER_C::PL_GOLD >= Decimal(0)) {
      GSD::ACT_FLG = 1;
      Times = kCheckAfter;
      GSD::REVIEW_ICON->show();
      return;
    }
    node().destroy();
  }

  float Times = kCheckAfter;
};

struct ReviewScript : Component {
  void REVIEWWNDOPEN() {
    if (const NodeRef window = WNDOPEN_BY_NAME("REVIEWWND")) {
      window->set_name("REVIEWWND");
      window->set_scale(1);
      PLAYER_C::PL_RFLG = 1;
      PLAYER_C::PL_SML_SAVE();
    }
    GSD::REVIEW_ICON->hide();
  }
  void ReviewStoreMove() {}
  void RClose() { node().parent()->destroy(); }
  // This script sits on the window itself, whose parent is the whole canvas: closing the window is all.
  void RClose2() {
    if (const NodeRef window = try_find_node("REVIEWWND")) window->destroy();
  }
};

// The share button; sharing is not wired to anything here.
struct TwitterPut : Component {
  int twno = 0;
  std::string names;

  void TwitterClick() {}
  Routine Shares() { co_await real_seconds(1.5f); }
};

const auto kLoop = component<ReviewScriptLoop>("ReviewScriptLoop");
const auto kReview = component<ReviewScript>("ReviewScript")
                         .handler("REVIEWWNDOPEN", &ReviewScript::REVIEWWNDOPEN)
                         .handler("ReviewStoreMove", &ReviewScript::ReviewStoreMove)
                         .handler("RClose", &ReviewScript::RClose)
                         .handler("RClose2", &ReviewScript::RClose2);
const auto kShare = component<TwitterPut>("TwitterPut")
                        .field("twno", &TwitterPut::twno)
                        .field("names", &TwitterPut::names)
                        .handler("TwitterClick", &TwitterPut::TwitterClick);

}  // namespace
