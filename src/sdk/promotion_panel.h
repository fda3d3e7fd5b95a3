// The publisher's other games, as a panel of picture buttons, and the one query of the publisher's ad service that
// both the panel and the ad layer's pacing read.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/art/image.h"
#include "engine/scene.h"

struct WebAdInfo {
  struct AdItem {
    std::string Link;   // opened on a tap
    std::string Image;  // the address of its picture
  };
  std::vector<AdItem> Items;
  std::string Layout = "layout_normal";
  std::string cfg_show_rate = "0";
  std::string inst_interval = "0";
  bool fcm = true;
};

using TextAction = std::function<void(std::string)>;

namespace DunaroAdAdc {

inline constexpr size_t kLargestPicture = size_t{2} << 20;
inline constexpr int kWidestPicture = 2048;

// "https://" + the publisher's host + "/ads/?p=...". The version key only for the panel.
std::string query_url(const std::string& platform, const std::string& package, const std::string& channel,
                      int version = 0);

// A reply of text that is cut of trailing line ends, blanks, ";" and ",": onSuccess when it is one JSON object's
// braces, onFail with the reason otherwise.
Routine HTTPReqJson(std::string url, TextAction onSuccess, TextAction onFail);
Routine HTTPFetchTexture(NodeRef parent, std::string url, std::function<void(NodeRef, Image)> onSuccess,
                         TextAction onFail);
Routine FetchDunaroAdcInfo(std::string package, std::string channel, std::function<void(WebAdInfo)> onSuccess,
                           TextAction onFail);

// What a successful reply's text becomes; nothing when it is no reply at all.
std::optional<std::string> cut_reply(std::string text);

}  // namespace DunaroAdAdc

namespace DunaroAdMsgParser {

// A fresh record unless the text starts with "{". Throws when it is JSON of the wrong shape.
WebAdInfo ParseJson(const std::string& msg);
// From a page of <a href="..."><img src="..."></a>.
WebAdInfo ParseHtml(std::string msg);

}  // namespace DunaroAdMsgParser

class GViewButton : public Component {
 public:
  static constexpr float invertTime = 0.5f;
  static constexpr int BaseWidth = 800;

  void SetWebData(Image texture, const std::string& clickUrl);
  // Run by the panel, since the button waits inactive until its picture is in.
  static Routine HttpFetch(NodeRef button, WebAdInfo::AdItem item);
  void OnPointerClick();

  bool IsClickable = false;
  // BaseWidth wide, as tall as the picture's proportions make it.
  Vec2 raw_size() const { return raw_size_; }

 private:
  std::string pUrl;
  float lastTime = -invertTime;
  Vec2 raw_size_;
};

class SimpleWebview : public Component {
 public:
  static constexpr int CurrentVersionCode = 2;

  static void ShowWebviewInformation(const std::string& package, const std::string& channel, bool iphone,
                                     std::function<void()> onClose);
  static void ShowWebviewInformation(const std::string& url, std::function<void()> onClose);
  static void TestWebviewInformation();
  // Only web and store addresses, and never through a shell.
  static void openHPLink(const std::string& url);
  static bool IsLandscape();
  static std::string GetRuntimePlatform();

  void ShowWebview(const std::string& url, bool isLandScape);
  void OnCloseButton_Clicked();
  void SetOnCloseListener(std::function<void()> listener) { onCloseEvent = std::move(listener); }

  void on_start() override;

  std::string Url;

 private:
  void RemoveChildren();
  void TryReachUrl(const std::string& url, std::function<void()> onSuccess, std::function<void()> onFail);
  void show_items(const std::string& reply);
  void shown();
  void failed(const std::string& url);
  Routine become_clickable();

  bool isClickable = false;
  bool isClicked = false;
  std::function<void()> onCloseEvent;
  std::vector<NodeRef> viewButtons;
};
