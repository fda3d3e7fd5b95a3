#include "sdk/native_ads.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "sdk/app_state.h"
#include "sdk/core_utils.h"

namespace {

void run_or_log(const AdAction& action, const char* missing) {
  if (action) {
    action();
  } else if (missing) {
    log_info("{}", missing);
  }
}

}  // namespace

PubADSDK& PubADSDK::Instance() {
  if (!s_instance) create_node(kNodeName)->add<PubADSDK>();
  return *s_instance;
}

void PubADSDK::on_create() {
  if (s_instance && s_instance != this) return node().destroy();
  s_instance = this;
  node().traits.survives = true;
  m_bInitialized = true;
}

void PubADSDK::on_enable() {
  if (!s_instance) s_instance = this;
}

void PubADSDK::on_destroy() {
  if (s_instance == this) s_instance = nullptr;
}

void PubADSDK::call(const std::string& method, std::vector<JavaValue> args) {
  platform_side().java->call({publisher_settings().ad_bridge_class, method, std::move(args), true});
}

void PubADSDK::Initialize() { call("initialize"); }
void PubADSDK::EnableDebugOutput() { call("enableDebugOutput"); }

void PubADSDK::ReportCustomEvent(const std::string& eventId, const std::optional<AdValueMap>& map) {
  std::string text;
  if (map) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : *map) json[key] = value;
    text = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  call("reportCustomEvent", {eventId, text});
}

void PubADSDK::show_ad(const std::string& method, AdAction success, AdAction fail) {
  successAction = std::move(success);
  failAction = std::move(fail);
  call(method);
}

void PubADSDK::ShowInterstitialAd(AdAction success, AdAction fail) {
  show_ad("showInterstitialAd", std::move(success), std::move(fail));
}

void PubADSDK::ShowInterstitialAdWithTimeInterval(AdAction success, AdAction fail) {
  show_ad("showInterstitialAdWithTimeInterval", std::move(success), std::move(fail));
}

void PubADSDK::ShowVideoAd(AdAction success, AdAction fail) {
  show_ad("showVideoAd", std::move(success), std::move(fail));
}

void PubADSDK::ShowTestPanel() { call("showTestPanel"); }
void PubADSDK::SetBannerLayoutGravity(int gravity) { call("setBannerLayoutGravity", {gravity}); }
void PubADSDK::ShowBannerAd() { call("showBannerAd"); }
void PubADSDK::HideBannerAd() { call("hideBannerAd"); }

bool PubADSDK::on_java_message(const std::string& method, const std::string& arg) {
  if (method == "onShowSuccessCallback" || method == "onBannerLoadedCallback") return true;
  if (method == "onShowFailedCallback") {
    log_info("onShowFailedCallback");
    run_or_log(failAction, "onShowFailedCallback - failAction is null");
  } else if (method == "onADCompleteCallback" || method == "onADClickCallback") {
    log_info("{}", method);
  } else if (method == "onADCloseCallback") {
    // A shown ad counts once it is closed; the actions stay until the next show replaces them.
    log_info("onADCloseCallback");
    run_or_log(successAction, nullptr);
  } else if (method == "onBannerShowCallback") {
    if (bannerListener) bannerListener->onBannerShow(arg);
  } else if (method == "onBannerCloseCallback") {
    if (bannerListener) bannerListener->onBannerClose(arg);
  } else if (method == "onBannerErrorCallback") {
    if (bannerListener) bannerListener->onBannerError(arg);
  } else {
    return false;
  }
  return true;
}

void VelkornPubADSDKAndroid::Init() {
  if (std::exchange(m_bInitialized, true)) return;
  PubADSDK::Instance().Initialize();
}

void VelkornPubADSDKAndroid::SetBannerLayout(VelkornAdBannerGravity gravity, int /*width*/, int /*height*/) {
  const bool top = gravity == VelkornAdBannerGravity::TOP;
  PubADSDK::Instance().SetBannerLayoutGravity(
      static_cast<int>(top ? VelkornAdBannerGravity::TOP : VelkornAdBannerGravity::BOTTOM));
}

void VelkornPubADSDKAndroid::ShowRewardAd(AdAction success, AdAction fail) {
  PubADSDK::Instance().ShowVideoAd(std::move(success), std::move(fail));
}

void VelkornPubADSDKAndroid::ShowBanner() { PubADSDK::Instance().ShowBannerAd(); }
void VelkornPubADSDKAndroid::HideBanner() { PubADSDK::Instance().HideBannerAd(); }

void VelkornPubADSDKAndroid::ShowInterstitial(AdAction success, AdAction fail) {
  PubADSDK::Instance().ShowInterstitialAd(std::move(success), std::move(fail));
}

void VelkornPubADSDKAndroid::ReportCustomEvent(const std::string& eventId, const std::optional<AdValueMap>& valueMap) {
  PubADSDK::Instance().ReportCustomEvent(eventId, valueMap);
}

bool VelkornPubADSDKAndroid::on_java_message(const std::string& method, const std::string& /*arg*/) {
  if (method == "SEND_GAME_PAUSE") {
    VelkornSystem::SetGamePauseActive(true);
  } else if (method == "SEND_GAME_LIVE") {
    VelkornSystem::SetGamePauseActive(false);
  } else {
    return false;
  }
  return true;
}
