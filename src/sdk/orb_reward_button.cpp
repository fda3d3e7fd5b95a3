// The orb shop's free orbs: 30 at a tap, and then the button stays locked for half an hour, with the time left on its
// label. The lock is kept in the save with the moment it was written, so that it runs on while the game is closed.
#include <string>

#include "core/player_wallet.h"
#include "core/save_families.h"
#include "core/save_store.h"
#include "economy/currency_labels.h"
#include "economy/economy_scene.h"
#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "engine/scene.h"
#include "sdk/core_utils.h"
#include "sdk/game_ads.h"
#include "sdk/lock_time.h"
#include "sdk/platform_side.h"
#include "sdk/tick_timers.h"

namespace {

constexpr const char* kTimerId = "AD_COUNTDOWN";
constexpr const char* kIdleLabel = "观看广告";
constexpr const char* kOrbCode = "add_orb_30";
constexpr int kOrbs = 30;

namespace save_key {
constexpr const char* kElapsed = "AD_COUNTDOWN_LASTTIME";
constexpr const char* kRunning = "AD_COUNT_IS_IN_AD_COUNTDOWN";
constexpr const char* kWritten = "LAST_DATETIME";
}  // namespace save_key

std::string lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

class GRewardButton : public Component {
 public:
  std::string AddOrbCode;
  // The button's own label.
  Node& TimerLabel() const { return node(); }

  void WatchVideoAd() {
    if (!platform_side().network) return PubCoreUtils::ShowAlertDialog("错误", "当前设备没有连接网络，请稍后重试。");
    GameAdManager::Instance().ShowVideo([this, code = AddOrbCode] { reward(code); }, [] {});
  }

  void on_start() override {
    started = true;
    const LockState saved{XPlayerPrefs::GetInt(save_key::kRunning) == 1,
                          TimeSpan(XPlayerPrefs::GetFloat(save_key::kElapsed))};
    const UtcTime now = utc_now();
    const std::string written = XPlayerPrefs::GetString(save_key::kWritten, round_trip_text(now));
    log_info("Now:{}, LastDateTime:{}", round_trip_text(now), written);
    const LockState lock = restored_lock(saved, read_round_trip(written), now, WaitTimeSpan);
    isInAdCountDown = lock.running;
    lastTime = lock.elapsed;
    const ClockParts parts = clock_parts(lastTime);
    log_info("Last Caculate Time is {:02}:{:02}:{:02}", parts.hours, parts.minutes, parts.seconds);
    if (isInAdCountDown) {
      start_lock(false);
    } else {
      TimerLabel().set_text(kIdleLabel);
    }
  }

  void on_pause(bool /*paused*/) override { record(); }

  void on_destroy() override {
    record();
    XPlayerPrefs::Save();
    EasyTimer::UnregisterTickTimer(kTimerId);
  }

 private:
  void reward(const std::string& code) {
    const SaveBatch batch;
    const auto last_part = code.substr(code.rfind('.') == std::string::npos ? 0 : code.rfind('.') + 1);
    const bool valid = lower(last_part) == kOrbCode;
    if (valid) {
      add_to(PLAYER_C::PL_ORBK, kOrbs);
      PLAYER_C::PL_SAVE();
      SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE();
      if (GSD::SHOPWND && GSD::SHOPWND->active()) ContinueObject::SHOPLIMITCHECK();
    }
    PubCoreUtils::ShowAlertDialog("提示", valid ? "获得了30个光珠" : "错误的宝珠参数，奖励获取失败");
    if (isInAdCountDown) return;
    isInAdCountDown = true;
    lastTime = TimeSpan(0);
    start_lock(true);
    // With the orbs, so that a crash cannot keep the one and lose the other.
    record();
    XPlayerPrefs::Save();
  }

  void start_lock(bool by_click) {
    EasyTimer::RegisterSceneTickTimerUnscaled(
        node(), kTimerId, WaitTimeSpan, 1000, [this](TimeSpan elapsed) { tick(elapsed); },
        [this, by_click] { complete(by_click); }, lastTime);
  }

  void tick(TimeSpan elapsed) {
    lastTime = elapsed;
    node().set_enabled(false);
    const ClockParts left = clock_parts(WaitTimeSpan - elapsed);
    TimerLabel().set_text(fmt::format("{:02}:{:02}:{:02}", left.hours, left.minutes, left.seconds));
  }

  void complete(bool by_click) {
    node().set_enabled(true);
    TimerLabel().set_text(kIdleLabel);
    lastTime = TimeSpan(0);
    isInAdCountDown = false;
    if (by_click) record();
  }

  // Only once the lock has been read back: before that, what the save holds is the truth.
  void record() const {
    if (!started) return;
    XPlayerPrefs::SetString(save_key::kWritten, round_trip_text(utc_now()));
    const ClockParts parts = clock_parts(lastTime);
    XPlayerPrefs::SetFloat(save_key::kElapsed,
                           static_cast<float>(parts.hours * 3600 + parts.minutes * 60 + parts.seconds));
    XPlayerPrefs::SetInt(save_key::kRunning, isInAdCountDown ? 1 : 0);
  }

  bool started = false;
  bool isInAdCountDown = false;
  const TimeSpan WaitTimeSpan = std::chrono::minutes(30);
  TimeSpan lastTime{0};
};

const auto kRegistered = component<GRewardButton>("GRewardButton")
                             .field("AddOrbCode", &GRewardButton::AddOrbCode)
                             .handler("WatchVideoAd", &GRewardButton::WatchVideoAd);

}  // namespace
