// The one relay through which the game reports its milestones and the outcome of ads. It hands every report to the
// analytics tracker and then to the attribution tracker; both reach their services only on a phone.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/singleton.h"

enum class ADAnalyticsType { BANNER = 0, INST = 1, VIDEO = 2 };

inline constexpr const char* kDefaultChannel = "dunaro8";

class VelkornTrackerTemplate {
 public:
  virtual ~VelkornTrackerTemplate() = default;
  virtual void Init() {}
  virtual std::string GetChannelID() { return kDefaultChannel; }
  virtual void RecordUser() {}
  virtual void RecordServer(const std::string& /*serverName*/) {}
  virtual void OnRecordAdEvent(ADAnalyticsType /*adType*/, bool /*isSuccess*/) {}
  virtual void OnRecordEvent(const std::string& /*EventName*/) {}
};

class AddonBroadcast final : public VelkornTrackerTemplate {
 public:
  template <class T>
  void RegisterAddon() {
    for (const auto& addon : addons) {
      if (addon && typeid(*addon) == typeid(T)) return;
    }
    addons.push_back(std::make_unique<T>());
  }

  void Init() override;
  std::string GetChannelID() override;
  void RecordUser() override;
  void RecordServer(const std::string& serverName) override;
  void OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) override;
  void OnRecordEvent(const std::string& EventName) override;

  const std::vector<std::unique_ptr<VelkornTrackerTemplate>>& plugins() const { return addons; }

 private:
  std::vector<std::unique_ptr<VelkornTrackerTemplate>> addons;
};

// A settings file of the trackers; a field is absent when the file could not be read.
struct QConfigFile {
  std::optional<std::string> AnalyticsAppID, AnalyticsChannelID, AnalyticsApiKey;
};

// Needs both braces; anything else is an empty file.
QConfigFile load_config_file(const std::string& json);

struct AnalyticsTrackerConfig {
  QConfigFile Config;
  static QConfigFile Load(const std::string& json) { return load_config_file(json); }
  void ReadConfig(const std::string& json) { Config = Load(json); }
};

struct AttributionTrackerConfig {
  QConfigFile Config;
  static QConfigFile Load(const std::string& json) { return load_config_file(json); }
  void ReadConfig(const std::string& json) { Config = Load(json); }
};

class VelkornTrackerAnalytics final : public VelkornTrackerTemplate {
 public:
  static constexpr const char* kSettingsFile = "analytics.json";

  void Init() override;
  std::string GetChannelID() override;
  void RecordUser() override;
  void OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) override;
  void OnRecordEvent(const std::string& EventName) override;

  const std::string& user_id() const { return userId; }

 private:
  bool m_bInitialized = false;
  std::optional<AnalyticsTrackerConfig> mConfig;
  std::string userId = "0";
};

class VelkornTrackerAttribution final : public VelkornTrackerTemplate {
 public:
  static constexpr const char* kSettingsFile = "attribution.json";

  void Init() override;
  std::string GetChannelID() override { return "googleplay"; }
  void OnRecordEvent(const std::string& EventName) override;

 private:
  std::string api_key = "(no key)";
};

class VelkornTrackerMgr : public SingletonMono<VelkornTrackerMgr> {
 public:
  static constexpr const char* kClassName = "VelkornTrackerMgr";

  void Init();
  AddonBroadcast& GetPlugin();
  std::string GetChannelID() { return GetPlugin().GetChannelID(); }

 private:
  bool isInit = false;
  std::unique_ptr<AddonBroadcast> m_AddonBroadcast;
};
