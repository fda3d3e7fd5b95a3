// On a phone, ads are shown by the Java side. PubADSDK calls its bridge class by method name and takes its answers as
// messages to the node "PubADBridgeMgr"; VelkornPubADSDKAndroid is the ad plug-in that turns requests into those calls.
#pragma once

#include <string>

#include "engine/base/initial_values.h"
#include "sdk/ad_manager.h"
#include "sdk/platform_side.h"

class IPubADSDKBannerCallback {
 public:
  virtual ~IPubADSDKBannerCallback() = default;
  virtual void onBannerLoaded(const std::string& result) = 0;
  virtual void onBannerShow(const std::string& result) = 0;
  virtual void onBannerClose(const std::string& result) = 0;
  virtual void onBannerError(const std::string& result) = 0;
};

class PubADSDK final : public Component, public JavaMessageReceiver {
 public:
  static constexpr const char* kNodeName = "PubADBridgeMgr";

  static PubADSDK& Instance();
  static bool Initialized() { return Instance().m_bInitialized; }

  void Initialize();
  void EnableDebugOutput();
  void ReportCustomEvent(const std::string& eventId, const std::optional<AdValueMap>& map);
  void ShowInterstitialAd(AdAction success, AdAction fail);
  void ShowInterstitialAdWithTimeInterval(AdAction success, AdAction fail);
  void ShowVideoAd(AdAction success, AdAction fail);
  void ShowTestPanel();
  void SetBannerListener(IPubADSDKBannerCallback* listener) { bannerListener = listener; }
  void SetBannerLayoutGravity(int gravity);
  void ShowBannerAd();
  void HideBannerAd();

  bool on_java_message(const std::string& method, const std::string& arg) override;

  void on_create() override;
  void on_enable() override;
  void on_destroy() override;

 private:
  void call(const std::string& method, std::vector<JavaValue> args = {});
  // Keeps the two callbacks for the ad side's answer, then asks it for the ad.
  void show_ad(const std::string& method, AdAction success, AdAction fail);

  static inline PubADSDK* s_instance = nullptr;
  bool m_bInitialized = false;
  AdAction successAction;
  AdAction failAction;
  IPubADSDKBannerCallback* bannerListener = nullptr;

  static inline const bool kNativeAdsKept = keep_initial_values(s_instance);
};

class VelkornPubADSDKAndroid final : public VelkornAdTemplate, public JavaMessageReceiver {
 public:
  void Init() override;
  void SetBannerListener(IVelkornAdBannerListener*) override {}
  void SetBannerLayout(VelkornAdBannerGravity gravity, int width, int height) override;
  void RequestBanner() override {}
  void RequestInterstitial() override {}
  void RequestReward() override {}
  bool IsVideoAdAvaliable() override { return true; }
  void ShowRewardAd(AdAction success, AdAction fail) override;
  void ShowBanner() override;
  void HideBanner() override;
  void ShowInterstitial(AdAction success, AdAction fail) override;
  void ReportCustomEvent(const std::string& eventId, const std::optional<AdValueMap>& valueMap) override;

  // SEND_GAME_PAUSE and SEND_GAME_LIVE, while an ad covers the game.
  bool on_java_message(const std::string& method, const std::string& arg) override;

 private:
  bool m_bInitialized = false;
};
