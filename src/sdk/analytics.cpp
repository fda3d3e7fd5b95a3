/*
 * Passes game events, ad outcomes and user records through one relay to the registered trackers.
 * VelkornTrackerMgr builds the relay on first use and starts it once; the relay calls its trackers
 * in the order of their registration. Each tracker reads its own settings file in Init through
 * load_config_file and reaches its service through platform_side. Settings that cannot be read
 * leave empty or placeholder values, and the start goes on.
 */
#include "sdk/analytics.h"

#include "engine/base/log.h"
#include "sdk/app_state.h"
#include "sdk/core_utils.h"
#include "sdk/framework_utils.h"
#include "sdk/game_events.h"
#include "sdk/platform_side.h"

namespace {

// An id written as a number reads like a missing one, since only strings are taken.
std::optional<std::string> text_field(const nlohmann::json& json, const char* key) {
  const auto found = json.find(key);
  if (found == json.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

}  // namespace

// Works before the manager's Init too, since GetPlugin builds the relay on demand; the attribution
// tracker then sends under its initial "(no key)".
void record_game_event(std::string_view name) {
  VelkornTrackerMgr::Instance().GetPlugin().OnRecordEvent(std::string(name));
}

void AddonBroadcast::Init() {
  for (const auto& addon : addons) addon->Init();
}

// Only the first tracker is asked, so the attribution tracker's "googleplay" does not come out
// through a relay that GetPlugin has built.
std::string AddonBroadcast::GetChannelID() { return addons.empty() ? kDefaultChannel : addons.front()->GetChannelID(); }

void AddonBroadcast::RecordUser() {
  for (const auto& addon : addons) addon->RecordUser();
}

void AddonBroadcast::RecordServer(const std::string& serverName) {
  for (const auto& addon : addons) addon->RecordServer(serverName);
}

void AddonBroadcast::OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) {
  for (const auto& addon : addons) addon->OnRecordAdEvent(adType, isSuccess);
}

void AddonBroadcast::OnRecordEvent(const std::string& EventName) {
  for (const auto& addon : addons) addon->OnRecordEvent(EventName);
}

// Text without both braces, such as an empty one, does not reach the parser. The fields are read
// one by one: a file with AnalyticsAppID alone gives that id and leaves the other two absent.
QConfigFile load_config_file(const std::string& json) {
  if (json.find('{') == std::string::npos || json.find('}') == std::string::npos) {
    log_info("Load QConfigFile... failed");
    return {};
  }
  log_info("Load QConfigFile... ok");
  // A file that has braces but is no JSON stops the tracker's start here and nowhere further: it is logged, and the
  // tracker goes on with an empty file.
  try {
    const auto read = FrameworkUtils::JsonDeserialize(json);
    if (!read || !read->is_object()) return {};
    return {text_field(*read, "AnalyticsAppID"), text_field(*read, "AnalyticsChannelID"),
            text_field(*read, "AnalyticsApiKey")};
  } catch (const std::exception& error) {
    log_error("Load QConfigFile... {}", error.what());
    return {};
  }
}

// Off Android this returns before the flag is set and mConfig stays empty, so GetChannelID answers
// kDefaultChannel. After a start on Android, a channel missing from the file gives an empty text
// instead.
void VelkornTrackerAnalytics::Init() {
  if (m_bInitialized || !on_android()) return;
  m_bInitialized = true;
  mConfig.emplace();
  mConfig->Config = AnalyticsTrackerConfig::Load(PubCoreUtils::ReadTextFileFromAssets(kSettingsFile));
  const QConfigFile& config = mConfig->Config;
  AnalyticsService& service = *platform_side().analytics;
  service.enable_exception_reports();
  service.start_session(config.AnalyticsAppID.value_or(""), config.AnalyticsChannelID.value_or(""));
  RecordUser();
  RecordServer(config.AnalyticsChannelID.value_or(""));
}

std::string VelkornTrackerAnalytics::GetChannelID() {
  return mConfig ? mConfig->Config.AnalyticsChannelID.value_or("") : kDefaultChannel;
}

void VelkornTrackerAnalytics::RecordUser() {
  // Until this has run, user_id gives "0".
  userId = std::string("android").append(PubCoreUtils::GetDeviceCRC());
  platform_side().analytics->register_anonymous_account(userId, "anonymous");
}

void VelkornTrackerAnalytics::OnRecordEvent(const std::string& EventName) {
  platform_side().analytics->track(EventName);
}

void VelkornTrackerAnalytics::OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) {
  AnalyticsService& service = *platform_side().analytics;
  // The kinds report failure differently. A failed video sends "ad_video_show_fail" with 1, under
  // a key of its own; a failed interstitial or banner sends its success key with 0.
  switch (adType) {
    case ADAnalyticsType::VIDEO:
      return service.track("adevent", "video", {{isSuccess ? "ad_video_show_success" : "ad_video_show_fail", 1}});
    case ADAnalyticsType::INST: return service.track("adevent", "inst", {{"ad_inst_show_success", isSuccess ? 1 : 0}});
    case ADAnalyticsType::BANNER:
      return service.track("adevent", "banner", {{"ad_banner_show_success", isSuccess ? 1 : 0}});
  }
}

void VelkornTrackerAttribution::Init() {
  // A missing settings file leaves the placeholder key: the tracker then connects with it and the boot goes on.
  const std::string text = PubCoreUtils::ReadTextFileFromAssets(kSettingsFile);
  if (text.empty()) {
    // A file that lacks AnalyticsApiKey, or holds something other than a string there, leaves the
    // placeholder too, without this warning.
    log_warning("The attribution settings are missing; its events go out under a placeholder key");
  } else if (auto key = AttributionTrackerConfig::Load(text).AnalyticsApiKey) {
    api_key = std::move(*key);
  }
  // The name is fixed and binding replaces an entry of the same name, so a second Init adds no
  // second entry.
  PubAppState::Instance().BindEvent_OnGameIsFocused([] {}, "VelkornTrackerAttribution->OnFocus");
  platform_side().attribution->connect(api_key);
}

void VelkornTrackerAttribution::OnRecordEvent(const std::string& EventName) {
  AttributionService& service = *platform_side().attribution;
  // Connecting ahead of each event means that one recorded before Init also has a connection made
  // under the key in use.
  service.connect(api_key);
  service.send_event(api_key, EventName);
}

// The order of registration fixes the order in which reports go out and makes the analytics
// tracker the source of GetChannelID.
AddonBroadcast& VelkornTrackerMgr::GetPlugin() {
  if (!m_AddonBroadcast) {
    m_AddonBroadcast = std::make_unique<AddonBroadcast>();
    m_AddonBroadcast->RegisterAddon<VelkornTrackerAnalytics>();
    m_AddonBroadcast->RegisterAddon<VelkornTrackerAttribution>();
  }
  return *m_AddonBroadcast;
}

void VelkornTrackerMgr::Init() {
  if (isInit) return;
  // Set before the trackers start, so a call of Init from within their start returns at once.
  isInit = true;
  node().set_name("VelkornTrackerMgr");
  GetPlugin().Init();
}
