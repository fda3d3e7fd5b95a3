// The three kinds of ads, each served by a plug-in: the desktop's stub, which answers every request as a success at
// once, or the phone's, which hands them to the native ad bridge. A configuration file picks the phone's plug-in.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/initial_values.h"
#include "sdk/singleton.h"

enum class VelkornAdBannerGravity { TOP = 48, BOTTOM = 87 };
enum class E_AndroidAdPlatform { NONE = 0, PubADSDK = 1 };

using AdAction = std::function<void()>;
using AdValueMap = std::vector<std::pair<std::string, std::string>>;

class IVelkornAdBannerListener {
 public:
  virtual ~IVelkornAdBannerListener() = default;
  virtual void OnBannerLoaded(const std::string& result) = 0;
  virtual void OnBannerFailed(const std::string& result) = 0;
  virtual void OnBannerClicked(const std::string& result) = 0;
  virtual void OnBannerClosed(const std::string& result) = 0;
};

// What every ad plug-in does.
class IVelkornAdTemplate {
 public:
  virtual ~IVelkornAdTemplate() = default;
  virtual void Init() = 0;
  virtual void SetBannerListener(IVelkornAdBannerListener* listener) = 0;
  virtual void SetBannerLayout(VelkornAdBannerGravity gravity, int width, int height) = 0;
  virtual void RequestBanner() = 0;
  virtual void RequestInterstitial() = 0;
  virtual void RequestReward() = 0;
  virtual bool IsVideoAdAvaliable() = 0;
  virtual void ShowRewardAd(AdAction success, AdAction fail) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
};

class VelkornAdTemplate : public Component, public IVelkornAdTemplate {
 public:
  virtual void ShowInterstitial(AdAction success, AdAction fail) = 0;
  virtual void ReportCustomEvent(const std::string& /*eventId*/, const std::optional<AdValueMap>& /*valueMap*/) {}

  void SetBannerAvaliable(bool could) { couldShowBanner = could; }
  void SetInterstitialAvaliable(bool could) { couldShowInterstitial = could; }
  bool CouldShowBanner() const { return couldShowBanner; }
  bool CouldShowInterstitial() const { return couldShowInterstitial; }

 private:
  bool couldShowBanner = true;
  bool couldShowInterstitial = true;
};

// Serves every kind on the desktop: nothing is shown, and a request succeeds at once.
class VelkornAdPCStub final : public VelkornAdTemplate {
 public:
  void Init() override;
  void SetBannerListener(IVelkornAdBannerListener*) override {}
  void SetBannerLayout(VelkornAdBannerGravity, int, int) override {}
  void RequestBanner() override {}
  void RequestInterstitial() override {}
  void RequestReward() override {}
  bool IsVideoAdAvaliable() override { return true; }
  void ShowRewardAd(AdAction success, AdAction fail) override;
  void ShowBanner() override {}
  void HideBanner() override {}
  void ShowInterstitial(AdAction success, AdAction fail) override;
};

// The ad configuration: which plug-in serves each kind on a phone, and the ad unit ids.
struct ScriptablePubADConfig {
  E_AndroidAdPlatform AndroidBannerPlatform = E_AndroidAdPlatform::PubADSDK;
  E_AndroidAdPlatform AndroidInstPlatform = E_AndroidAdPlatform::PubADSDK;
  E_AndroidAdPlatform AndroidVideoPlatform = E_AndroidAdPlatform::PubADSDK;
  int IosBannerPlatform = 2, IosInstPlatform = 2, IosVideoPlatform = 2;  // never read
  AdValueMap AdConfigureIDs;                                             // in the file's order

  // Keeps the earlier ids when the file is not a JSON object of texts.
  void LoadConfigureJson();
  // Letter case is ignored.
  std::optional<std::string> GetAdConfigureID(const std::string& key) const;
  // Reads the data under the earlier ids, as LoadConfigureJson does with its file.
  void read_ids(const std::string& text);
};

class VelkornAdMgr : public SingletonMono<VelkornAdMgr> {
 public:
  static constexpr const char* kClassName = "VelkornAdMgr";
  static constexpr const char* kConfigFile = "PubAdConfigData.json";
  static constexpr const char* kIdsFile = "AndroidConfig/PubADLocalData.json";

  void Init();
  VelkornAdTemplate& GetBannerPlugin();
  VelkornAdTemplate& GetInstPlugin();
  VelkornAdTemplate& GetRewardPlugin();
  static ScriptablePubADConfig* GetConfig();
  static bool IsModernModels() { return false; }

  template <class T>
  static T& GetAdComponent(Node& node) {
    if (T* present = node.try_get<T>()) return *present;
    return node.add<T>();
  }

 private:
  VelkornAdTemplate& choose(VelkornAdTemplate*& field, E_AndroidAdPlatform ScriptablePubADConfig::*platform);

  VelkornAdTemplate* bannerAdTemplateTemplate = nullptr;
  VelkornAdTemplate* instAdTemplateTemplate = nullptr;
  VelkornAdTemplate* rewardAdTemplate = nullptr;
  bool isInit = false;
  static inline std::optional<ScriptablePubADConfig> mScriptablePubADConfig;

  static inline const bool kAdManagerKept = keep_initial_values(mScriptablePubADConfig);
};
