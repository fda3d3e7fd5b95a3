#include "sdk/core_utils.h"

#include <fmt/format.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <ranges>

#include "engine/base/log.h"
#include "engine/platform/crypto.h"
#include "engine/platform/encoding.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "engine/scene.h"
#include "sdk/framework_utils.h"
#include "sdk/platform_side.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

constexpr size_t kLargestAssetText = size_t{1} << 20;

JavaValue call_core(const std::string& method, std::vector<JavaValue> args) {
  return platform_side().java->call({publisher_settings().core_class, method, std::move(args)});
}

JavaValue call_apk(const std::string& method, std::vector<JavaValue> args) {
  return platform_side().java->call({publisher_settings().apk_class, method, std::move(args)});
}

template <class T>
T answer_as(const JavaValue& value) {
  if (const T* answer = std::get_if<T>(&value)) return *answer;
  throw JavaError("the Java side answered something else");
}

// Any failure of the Java side gives the fallback.
template <class T>
T ask_core(const std::string& method, std::vector<JavaValue> args, T fallback) {
  try {
    return answer_as<T>(call_core(method, std::move(args)));
  } catch (const std::exception&) {
    return fallback;
  }
}

// Only a plain name, or names below assets/sdk/ joined by "/", so that no text can reach elsewhere.
bool is_plain_asset_name(std::string_view name) {
  if (name.empty() || name.starts_with('/')) return false;
  for (const auto part : std::views::split(name, '/')) {
    const std::string_view piece(part.begin(), part.end());
    if (piece.empty() || piece == "." || piece == "..") return false;
  }
  return name.find('\\') == std::string_view::npos;
}

void show_alert_window(const std::string& title, const std::string& desc) {
  if (!GSD::CANVAS_GL) return log_warning("[{}]{}", title, desc);
  const NodeRef window = open_with_flourish("PUBALERTWND");
  window->child("Title")->set_text(title);
  window->child("Message")->set_text(desc);
}

}  // namespace

const PublisherSettings& publisher_settings() {
  static const PublisherSettings kept = [] {
    const auto path = assets_dir() / "sdk" / "publisher.json";
    const auto json = nlohmann::json::parse(read_file(path).value_or("{}"));
    const auto text = [&](const char* key) { return json.value(key, std::string()); };
    return PublisherSettings{.core_class = text("core_class"),
                             .apk_class = text("apk_class"),
                             .ad_bridge_class = text("ad_bridge_class"),
                             .link_class = text("link_class"),
                             .bundle_id = text("bundle_id"),
                             .store_page = text("store_page"),
                             .review_page = text("review_page"),
                             .web_site = text("web_site"),
                             .app_store_id = text("app_store_id"),
                             .app_name = text("app_name"),
                             .ad_network_app_id = text("ad_network_app_id")};
  }();
  return kept;
}

namespace PubCoreUtils {

void ShowAlertDialog(const std::string& title, const std::string& desc) {
  if (!on_device()) return show_alert_window(title, desc);
  try {
    call_core("showAlertDialog", {Activity{}, title, desc});
  } catch (const std::exception&) {
    // The phone shows nothing then, and the game goes on.
  }
}

std::string ReadTextFileFromAssets(const std::string& fileName) {
  if (on_device()) return ask_core<std::string>("readTextFileFromAssets", {Activity{}, fileName}, "");
  if (!is_plain_asset_name(fileName)) return "";
  return read_file(assets_dir() / "sdk" / fileName, kLargestAssetText).value_or("");
}

std::string GetDeviceCRC() { return ask_core<std::string>("getDeviceCRC", {Activity{}}, "unknown"); }

std::string share_text(const std::string& title, const std::string& desc, const std::string& url) {
  return title.empty() ? fmt::format("{} {}", desc, url) : fmt::format("【{}】\n{} {}", title, desc, url);
}

void SocialShare(const std::string& title, const std::string& desc, const std::string& url,
                 const std::string& imagePath) {
  call_core("openShareDialog", {Activity{}, share_text(title, desc, url), imagePath});
}

std::string GetAppName() { return ask_core<std::string>("getAppName", {Activity{}}, "unknown"); }
std::string GetAppVersion() { return ask_core<std::string>("getAppVersion", {Activity{}}, "unknown"); }
bool IsDebugVersion() { return ask_core<bool>("isDebugVersion", {Activity{}}, false); }
std::string EncodeBase64(const std::string& value) { return ask_core<std::string>("encodeBase64", {value}, ""); }
std::string DecodeBase64(const std::string& value) { return ask_core<std::string>("decodeBase64", {value}, ""); }

bool IsAppOnDevice(const std::string& packageName) {
  return answer_as<bool>(call_core("isAppOnDevice", {Activity{}, packageName}));
}

void BroadcastCommand(int code, const std::string& command) {
  call_core("broadcastCommand", {Activity{}, code, command});
}

bool JoinQQGroup() {
  try {
    return answer_as<bool>(platform_side().java->call({"activity", "joinQQGroup", {}}));
  } catch (const std::exception&) {
    return false;
  }
}

std::string GetDataFromAssets(const std::string& fileName) {
  return answer_as<std::string>(call_apk("getDataFromAssets", {Activity{}, fileName}));
}

std::string GetDataFromAPK(const std::string& fileName) {
  return answer_as<std::string>(call_apk("getDataFromAPK", {Activity{}, fileName}));
}

GameConf GetGameConf() {
  GameConf conf;
  try {
    const auto json = FrameworkUtils::JsonDeserialize(ReadTextFileFromAssets("GameConf.json"));
    if (!json || !json->is_object()) return conf;
    conf.ShowDunaroAd = json->value("ShowDunaroAd", conf.ShowDunaroAd);
    conf.ShowExternalLinks = json->value("ShowExternalLinks", conf.ShowExternalLinks);
    conf.ShowContact = json->value("ShowContact", conf.ShowContact);
    conf.ShowFcm = json->value("ShowFcm", conf.ShowFcm);
    return conf;
  } catch (const std::exception&) {
    return {};
  }
}

std::string GetMD5Hash(std::string_view msg) { return md5_hex(msg); }

bool isChineseUser() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return std::string_view(value).starts_with("zh_CN");
  }
  return false;
}

}  // namespace PubCoreUtils

std::string GIScript::GetID() {
  JavaSide& java = *platform_side().java;
  const JavaValue resolver = java.call({"activity", "getContentResolver", {}});
  return answer_as<std::string>(java.call({"android.provider.Settings$Secure", "getString", {resolver, "android_id"}}));
}

namespace PubCoreUtils::Encrypter {

std::string Base64Encode(const std::string& source) { return base64_encode(source); }

std::string Base64Decode(const std::string& text) {
  std::optional<std::string> bytes = base64_decode(text);
  if (!bytes) throw std::invalid_argument("not Base64: " + text);
  return *bytes;
}

}  // namespace PubCoreUtils::Encrypter
