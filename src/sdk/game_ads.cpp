#include "sdk/game_ads.h"

#include <charconv>

#include "core/save_store.h"
#include "engine/base/log.h"
#include "sdk/analytics.h"
#include "sdk/core_utils.h"

namespace {

// A whole number, or 0 for a text that is none.
int whole_number(const std::string& text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

}  // namespace

void GameAdManager::Init() {
  log_info("GameAdManager init");
  isInit = true;
  VelkornAdMgr::Instance().Init();
}

void GameAdManager::RequestAds() {
  if (!isInit) log_error("GameAdManager is not init, return");
}

void GameAdManager::RemoveBanner() {
  log_info("[GameAdManager]Remove Banner ad");
  VelkornAdMgr::Instance().GetBannerPlugin().HideBanner();
}

void GameAdManager::ShowInterstitial() {
  if (!isInit) log_info("GameAdManager is not init, return");
}

bool GameAdManager::CheckInterstitialTime() {
  const int interval = XPlayerPrefs::GetInt("inst_interval", kDefaultInterval);
  const auto now = static_cast<float>(unscaled_time());
  if (now - mTimeLock <= static_cast<float>(interval)) return false;
  mTimeLock = now;
  return true;
}

void GameAdManager::ShowVideo(const AdAction& success, const AdAction& /*fail*/) {
  // The screen is always upright, so there is no orientation to put back afterwards.
  if (success) success();
}

bool GameAdManager::IsVideoAdAvaliable() { return VelkornAdMgr::Instance().GetRewardPlugin().IsVideoAdAvaliable(); }

void GameAdManager::ReportCustomEvent(const std::string& eventId, const std::optional<AdValueMap>& valueMap) {
  VelkornAdMgr::Instance().GetRewardPlugin().ReportCustomEvent(eventId, valueMap);
}

void GameAdManager::FetchAdConfig() {
  start(DunaroAdAdc::FetchDunaroAdcInfo(
      publisher_settings().bundle_id, VelkornTrackerMgr::Instance().GetChannelID(),
      [this](const WebAdInfo& info) { apply_ad_config(info); },
      [](const std::string& text) { log_error("[FetchAdConfig] ERROR {}", text); }));
}

void GameAdManager::apply_ad_config(const WebAdInfo& info) {
  const int show_rate = whole_number(info.cfg_show_rate);
  const int interval = whole_number(info.inst_interval);
  if (show_rate > 0) {
    log_info("[FetchAdConfig] fetch adc info, inst count :{}, inst interval :{}, bundleID:{}, channelID:{}", show_rate,
             interval, publisher_settings().bundle_id, VelkornTrackerMgr::Instance().GetChannelID());
    mDefaultInstCounter = show_rate;
  }
  // Into the store, which writes it with the next save.
  if (interval > 0) XPlayerPrefs::SetInt("inst_interval", interval);
}

Routine GameAdManager::doHide(int seconds) {
  co_await next_frame();
  VelkornAdMgr::Instance().GetBannerPlugin().HideBanner();
  co_await ::seconds(static_cast<float>(seconds));
  co_await ::seconds(1);
  VelkornAdMgr::Instance().GetBannerPlugin().ShowBanner();
}
