// The one query of the publisher's ad service, which both the promotion panel and the ad layer's pacing read: its
// address, its reply and the pictures that the reply names.
#pragma once

#include <functional>
#include <optional>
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
