// The game's one way to the ads. It starts the ad manager and asks it for nothing: a video offer is granted at once.
#pragma once

#include <optional>
#include <string>

#include "engine/base/initial_values.h"
#include "sdk/ad_manager.h"
#include "sdk/ad_service.h"
#include "sdk/singleton.h"

class GameAdManager : public SingletonMono<GameAdManager> {
 public:
  static constexpr const char* kClassName = "GameAdManager";
  static constexpr int kDefaultInterval = 60;

  void Init();
  void RequestAds();
  void ShowBanner() {}
  void RemoveBanner();
  void HideBannerForSeconds(int /*seconds*/) {}
  void ShowInterstitial();
  bool CheckInterstitialTime();
  // Runs `success` before it returns; `fail` never runs.
  void ShowVideo(const AdAction& success, const AdAction& fail);
  bool IsVideoAdAvaliable();
  static int InstCounter() { return mDefaultInstCounter; }
  void ReportCustomEvent(const std::string& eventId, const std::optional<AdValueMap>& valueMap);
  void FetchAdConfig();
  // What a reply of the publisher's service changes.
  void apply_ad_config(const WebAdInfo& info);
  Routine doHide(int seconds);

 private:
  bool isInit = false;
  float mTimeLock = 0;
  static inline int mDefaultInstCounter = 5;

  static inline const bool kGameAdsKept = keep_initial_values(mDefaultInstCounter);
};
