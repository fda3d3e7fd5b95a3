// The return bonus, the watchers that hand out login coins and one-time gifts, and the rows that trade coins.
#include <fmt/format.h>

#include "character/character_scene.h"
#include "character/gift_rules.h"
#include "core/player_progress.h"
#include "core/player_records.h"
#include "core/player_wallet.h"
#include "core/run_state.h"
#include "core/time_keeping.h"
#include "economy/checkout.h"
#include "economy/currency_labels.h"
#include "economy/economy_scene.h"
#include "economy/shop_row.h"
#include "engine/base/initial_values.h"
#include "engine/scene.h"
#include "items/item_icons.h"
#include "items/item_table.h"
#include "items/item_window.h"
#include "sdk/game_events.h"
#include "ui/countdown.h"
#include "ui/feedback.h"
#include "ui/messages.h"
#include "ui/sounds.h"
#include "ui/window_manager.h"

namespace {

using namespace ContinueObject;
using namespace PLAYER_C;

using GSD::CONGWND;

void CONGWNDOPEN() {
  CONGWND->set_active(true);
  CONGWND->child("EXPValue")->set_text("EXP + " + GSD::CONG_EXP_ADD.text());
  // Hidden on opening, so one offer leads here once; offer_return_bonus brings it back.
  GSD::CONGICON->set_active(false);
}

// Closing the window is what pays the bonus; opening it only shows the amount.
void CONGWNDCLOSE() {
  grant_return_bonus(GSD::CONG_EXP_ADD);
  play_sound(GSD::HealAudio);
  CONGWND->set_active(false);
}

// Returns the opened window so that the caller can fill in its texts.
NodeRef present(std::string_view name) {
  const NodeRef window = WNDOPEN_BY_NAME(name);
  OBJBND(window);
  return window;
}

bool running_since_launch(int launch) { return GSD::SETUP_FLG && PL_GAMES_COUNTER >= launch; }

// Looks for a new day 3.5 seconds into play and then every 1000 seconds, so a session that runs
// past midnight still gets the next day's coins without a restart.
class LoginLoopCheck : public Component {
  static constexpr int kFirstLaunch = 2;
  static constexpr float Mtimes = 1000;

  void on_update(float seconds) override {
    // The launch test comes first, so the countdown stands still until setup is done and the
    // second launch is reached.
    if (!running_since_launch(kFirstLaunch) || !times.repeats(seconds, Mtimes)) return;
    // A result of 0 means this day's coins were already given, and no window opens.
    if (const int coins = claim_login_coins(TimeManageScript::Hinichi(), rng()); coins > 0) {
      present("LOGINWND")->child("COINV")->set_text(fmt::format("Obtained {} Coins!", coins));
    }
  }

  Countdown times{3.5f};
};

class GoldPlusCheckloop : public Component {
  static constexpr float MaxTimes = 30;

  void on_update(float seconds) override {
    if (!GSD::SETUP_FLG || !times.repeats(seconds, MaxTimes)) return;
    if (claim_debt_paid()) {
      present("SYAKKINWND");
      record_game_event("Gold0");
    }
    // Tested apart from the claim, so the watcher also removes itself when the flag was already
    // set before this session.
    if (GOLDEVENTFLG != 0) node().destroy();
  }

  Countdown times{MaxTimes};
};

// Tries the gift 8.5 seconds into play and then every 15,000 seconds. A gift that was not due, or
// did not fit in the inventory, therefore waits a little over four hours for its next try, or
// until the game is started again.
class TenHScript : public Component {
  static constexpr int kFirstLaunch = 3;
  static constexpr float Mtimes = 15'000;

  void on_update(float seconds) override {
    if (!running_since_launch(kFirstLaunch) || !times.repeats(seconds, Mtimes)) return;
    if (claim_ten_hour_gift()) {
      list_gifts(present("HOTENWND"));
      SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE_F();
    }
    // A gift that could not be given leaves the watcher alive to try again.
    if (ten_hour_gift_given()) node().destroy();
  }

  static void list_gifts(NodeRef window) {
    window->child("Orbs/Count")->set_text(fmt::format("x{}", kTenHourOrbs));
    // The window needs rows named Gift1 to Gift8, matching the order of kTenHourItems; a ninth
    // item there needs a ninth row.
    for (int number = 1; const GiftItem& gift : kTenHourItems) {
      const NodeRef row = window->child(fmt::format("Gift{}", number++));
      row->child("Icon")->set_sprite(item_icon(gift.id));
      row->child("Name")->set_text(GSD::ITEMDIC.at(gift.id).ITEM_NAME);
      row->child("Count")->set_text(fmt::format("x{}", gift.count));
    }
  }

  Countdown times{8.5f};
};

// A shop row priced in login coins. With Value 5 and Count 2, one purchase costs five coins and
// gives two of the item.
struct LoginCoinTScript : OfferButton {
  std::string ITEMID;
  int Value = 0;  // the coins that it costs
  int Count = 0;  // how many of the item it gives

  Offer offer() const override { return {Seller::kCoinTrade, ITEMID, Count, tender::kLoginCoins, Value}; }

  void CoinTrade() {
    // Without a purchase neither the coins nor the inventory has changed, so both displays are
    // left alone.
    if (!buy(offer(), node())) return;
    GSD::COINT->set_text(std::to_string(PL_DEC));
    SET_INVENTRY_SCRIPT::SETCONSUMEINV();
  }
};

const bool kBonusWindow = scene_window({.name = "CONGWND", .node = &CONGWND});
const bool kOpenBonus = handler("CongBtnScript::CONGWNDOPEN", CONGWNDOPEN);
const bool kTakeBonus = handler("CongBtnScript::CONGWNDCLOSE", CONGWNDCLOSE);
const auto kLoginWatcher = component<LoginLoopCheck>("LoginLoopCheck");
const auto kDebtWatcher = component<GoldPlusCheckloop>("GoldPlusCheckloop");
const auto kTenHourWatcher = component<TenHScript>("TenHScript");
const auto kCoinTrade = component<LoginCoinTScript>("LoginCoinTScript")
                            .field("ITEMID", &LoginCoinTScript::ITEMID)
                            .field("Value", &LoginCoinTScript::Value)
                            .field("Count", &LoginCoinTScript::Count)
                            .handler("CoinTrade", &LoginCoinTScript::CoinTrade);

}  // namespace
