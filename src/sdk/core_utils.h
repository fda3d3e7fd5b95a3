// The SDK's helpers on the phone's Java side: alert dialogs, texts among the application's files, the device's
// checksum and the share sheet, and the publisher's switches. On the desktop the alert is a window of the game and
// the files are read from assets/sdk/.
#pragma once

#include <string>
#include <string_view>

// The publisher's names and addresses, from assets/sdk/publisher.json.
struct PublisherSettings {
  std::string core_class;       // the Java class of the helpers below
  std::string apk_class;        // the Java class that reads files packed in the application
  std::string ad_bridge_class;  // the Java class that shows ads
  std::string link_class;       // the Java class that opens links
  std::string bundle_id;        // the application's package
  std::string store_page, review_page, web_site, app_store_id, app_name, ad_network_app_id;
};

const PublisherSettings& publisher_settings();

namespace PubCoreUtils {

// The publisher's switches, from "GameConf.json".
struct GameConf {
  bool ShowDunaroAd = true;
  bool ShowExternalLinks = false;
  bool ShowContact = true;
  bool ShowFcm = true;
};

void ShowAlertDialog(const std::string& title, const std::string& desc);
// "" when it cannot be read.
std::string ReadTextFileFromAssets(const std::string& fileName);
// "unknown" when it cannot be had.
std::string GetDeviceCRC();
void SocialShare(const std::string& title, const std::string& desc, const std::string& url,
                 const std::string& imagePath);
std::string GetAppName();
std::string GetAppVersion();
bool IsDebugVersion();
std::string EncodeBase64(const std::string& value);
std::string DecodeBase64(const std::string& value);
bool IsAppOnDevice(const std::string& packageName);
void BroadcastCommand(int code, const std::string& command);
bool JoinQQGroup();
// The bytes as a text.
std::string GetDataFromAssets(const std::string& fileName);
std::string GetDataFromAPK(const std::string& fileName);

// Read anew on every call; the defaults when the file is missing or not JSON.
GameConf GetGameConf();
std::string GetMD5Hash(std::string_view msg);
bool isChineseUser();

// The text that the share sheet gets.
std::string share_text(const std::string& title, const std::string& desc, const std::string& url);

}  // namespace PubCoreUtils

// The phone's Android id, from its secure settings; nothing calls it.
namespace GIScript {
std::string GetID();
}  // namespace GIScript

namespace PubCoreUtils::Encrypter {

std::string Base64Encode(const std::string& source);
// Throws std::invalid_argument when the text is no Base64.
std::string Base64Decode(const std::string& text);

}  // namespace PubCoreUtils::Encrypter
