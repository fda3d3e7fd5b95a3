/*
 * Chooses a plug-in for banner, interstitial and reward ads and starts each of them. Init asks for
 * the three in turn; a request goes through choose, which looks at the platform, then at the
 * configuration from GetConfig, and remembers its answer in the field for that kind. The
 * configuration is shared by the whole class, while the plug-ins are components on the manager's
 * own node. Bad JSON is logged and ends in a fallback: the stub for the configuration, the earlier
 * ids for the id file.
 */
#include "sdk/ad_manager.h"

#include <strings.h>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "sdk/app_state.h"
#include "sdk/native_ads.h"
#include "sdk/platform_side.h"

namespace {

// The program's own resources, which a phone carries inside the program as the desktop does.
std::optional<std::string> read_resource(const char* name) { return read_file(assets_dir() / "sdk" / name); }

// A missing key counts as 1, which is PubADSDK. A text value throws, and GetConfig catches it; a
// number that the enum does not name, such as 2, passes here and later makes choose take the stub.
E_AndroidAdPlatform platform_of(const nlohmann::json& json, const char* key) {
  return static_cast<E_AndroidAdPlatform>(json.value(key, 1));
}

}  // namespace

void VelkornAdPCStub::Init() { log_warning("[VelkornAdPCStub::Init] Init VelkornAdPCStub"); }

void VelkornAdPCStub::ShowRewardAd(AdAction success, AdAction /*fail*/) {
  if (success) success();
}

void VelkornAdPCStub::ShowInterstitial(AdAction success, AdAction /*fail*/) {
  if (success) success();
}

void ScriptablePubADConfig::LoadConfigureJson() {
  const std::optional<std::string> text = read_resource(VelkornAdMgr::kIdsFile);
  if (text) read_ids(*text);
}

void ScriptablePubADConfig::read_ids(const std::string& text) {
  try {
    // Ordered, since the look-up takes the first key that matches.
    std::string_view body = text;
    while (body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
    const auto json = nlohmann::ordered_json::parse(body);
    if (!json.is_object()) throw std::runtime_error("the ad unit ids are no JSON object");
    // Filled apart and moved in only at the end: get throws at the first value that is no text,
    // and the earlier ids then stay whole.
    AdValueMap ids;
    for (const auto& [key, value] : json.items()) ids.emplace_back(key, value.get<std::string>());
    AdConfigureIDs = std::move(ids);
  } catch (const std::exception& error) {
    log_error("{}", error.what());
  }
}

// The first match in file order wins: with the keys "Reward" and "reward", in that order, either
// spelling gets the value of "Reward".
std::optional<std::string> ScriptablePubADConfig::GetAdConfigureID(const std::string& key) const {
  for (const auto& [name, value] : AdConfigureIDs) {
    if (strcasecmp(name.c_str(), key.c_str()) == 0) return value;
  }
  return std::nullopt;
}

// Only a success is kept, so after a missing or broken file the next call reads it again. The
// pointer leads into the static optional.
ScriptablePubADConfig* VelkornAdMgr::GetConfig() {
  if (!mScriptablePubADConfig) {
    if (const auto text = read_resource(kConfigFile)) {
      try {
        const auto json = nlohmann::json::parse(*text);
        ScriptablePubADConfig config{.AndroidBannerPlatform = platform_of(json, "AndroidBannerPlatform"),
                                     .AndroidInstPlatform = platform_of(json, "AndroidInstPlatform"),
                                     .AndroidVideoPlatform = platform_of(json, "AndroidVideoPlatform")};
        // Unreadable ids do not throw out of this call, so the platforms still count, with an
        // empty id list.
        config.LoadConfigureJson();
        mScriptablePubADConfig = std::move(config);
      } catch (const std::exception& error) {
        log_error("{}: {}", kConfigFile, error.what());
      }
    }
  }
  return mScriptablePubADConfig ? &*mScriptablePubADConfig : nullptr;
}

VelkornAdTemplate& VelkornAdMgr::choose(VelkornAdTemplate*& field,
                                        E_AndroidAdPlatform ScriptablePubADConfig::*platform) {
  bool bridge = false;
  if (on_device()) {
    if (const ScriptablePubADConfig* config = GetConfig()) {
      bridge = config->*platform == E_AndroidAdPlatform::PubADSDK;
    } else {
      log_warning("Ad config ScriptablePubADConfig not found");
    }
  }
  // GetAdComponent returns a component that the node already has, so kinds that take the same
  // plug-in share one object, whose Init then runs once for each kind.
  field = bridge ? static_cast<VelkornAdTemplate*>(&GetAdComponent<VelkornPubADSDKAndroid>(node()))
                 : &GetAdComponent<VelkornAdPCStub>(node());
  return *field;
}

VelkornAdTemplate& VelkornAdMgr::GetBannerPlugin() {
  return choose(bannerAdTemplateTemplate, &ScriptablePubADConfig::AndroidBannerPlatform);
}

VelkornAdTemplate& VelkornAdMgr::GetInstPlugin() {
  return choose(instAdTemplateTemplate, &ScriptablePubADConfig::AndroidInstPlatform);
}

VelkornAdTemplate& VelkornAdMgr::GetRewardPlugin() {
  return choose(rewardAdTemplate, &ScriptablePubADConfig::AndroidVideoPlatform);
}

void VelkornAdMgr::Init() {
  if (isInit) return;
  isInit = true;
  node().set_name("VelkornAdMgr");
  (bannerAdTemplateTemplate ? *bannerAdTemplateTemplate : GetBannerPlugin()).Init();
  (instAdTemplateTemplate ? *instAdTemplateTemplate : GetInstPlugin()).Init();
  (rewardAdTemplate ? *rewardAdTemplate : GetRewardPlugin()).Init();
  log_info("Ad test mode is not enabled in this build");
  log_info("Ad log output is not enabled in this build");
}
