/*
 * Queries the ad service over HTTP, turns its answer into a WebAdInfo and downloads pictures.
 * FetchDunaroAdcInfo builds the address with query_url and awaits HTTPReqJson, which trims the
 * body with cut_reply; the text then goes to read_info, which ParseJson uses too. HTTPFetchTexture
 * works alone on the address of one picture. The routines report through callbacks, onSuccess or
 * onFail, and either may be left empty. ParseHtml fills the same kind of record from a page's
 * anchors.
 */
#include "sdk/ad_service.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "engine/base/log.h"
#include "engine/platform/encoding.h"
#include "engine/platform/http.h"
#include "engine/platform/settings.h"
#include "sdk/framework_utils.h"
#include "sdk/platform_side.h"

namespace {

constexpr auto kQueryTimeLimit = std::chrono::seconds(2);
constexpr auto kPictureTimeLimit = std::chrono::seconds(10);

// Every outcome of a request that is not a usable reply, as the callers' onFail gets it.
std::string failure_of(const HttpReply& reply) {
  // The timeouts are looked at before the error text, so a reply that has both is reported as a
  // timeout.
  if (reply.timeout == HttpTimeout::kConnecting) {
    log_error("Connection Timed Out!");
    return "Connection Timed Out!";
  }
  if (reply.timeout == HttpTimeout::kAwaitingReply) {
    log_error("Processing the request Timed Out!");
    return "Processing the request Timed Out!";
  }
  if (!reply.error.empty()) {
    std::string text = "Request Finished with Error! " + reply.error;
    log_error("{}", text);
    return text;
  }
  // A whole reply with a status that is no success: the panel must still be able to close.
  std::string text = fmt::format("Request Finished with status {}", reply.status);
  log_error("{}", text);
  return text;
}

// A 304 passes as well, as long as the transfer itself had no error.
bool succeeded(const HttpReply& reply) { return reply.ok() || (reply.error.empty() && reply.status == 304); }

// Absent keys keep the record's defaults, and an absent or null Items gives an empty list. A value
// of the wrong type throws, so callers must expect that: cfg_show_rate has to be the text "5", and
// the number 5 is refused.
WebAdInfo read_info(const nlohmann::json& json) {
  WebAdInfo info;
  if (!json.is_object()) throw std::runtime_error("the reply is no JSON object");
  if (const auto items = json.find("Items"); items != json.end() && !items->is_null()) {
    for (const auto& item : items->get<std::vector<nlohmann::json>>()) {
      info.Items.push_back({item.value("Link", std::string()), item.value("Image", std::string())});
    }
  }
  info.Layout = json.value("Layout", info.Layout);
  info.cfg_show_rate = json.value("cfg_show_rate", info.cfg_show_rate);
  info.inst_interval = json.value("inst_interval", info.inst_interval);
  info.fcm = json.value("fcm", info.fcm);
  return info;
}

bool is_web_address(std::string_view url) {
  const auto starts = [&](std::string_view scheme) {
    return url.size() >= scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
             return std::tolower(static_cast<unsigned char>(a)) == b;
           });
  };
  return starts("http://") || starts("https://");
}

}  // namespace

namespace DunaroAdAdc {

// Version 0 leaves its key out; 7 puts "&v=7" between f and c. The texts are percent-encoded, so
// an "&" inside a channel does not begin a new key.
std::string query_url(const std::string& platform, const std::string& package, const std::string& channel,
                      int version) {
  return fmt::format("https://{}/ads/?p={}&b={}&f=json{}&c={}", settings().publisher_host, percent_encode(platform),
                     percent_encode(package), version ? fmt::format("&v={}", version) : "", percent_encode(channel));
}

// An object followed by ";\r\n" loses those three characters and passes. Only the end is trimmed
// and only the two outer braces are checked: a leading blank gives nothing, and broken JSON
// between the braces is left for the parser to find.
std::optional<std::string> cut_reply(std::string text) {
  while (!text.empty() && std::string_view("\r\n ;,").find(text.back()) != std::string_view::npos) text.pop_back();
  if (text.starts_with('{') && text.ends_with('}')) return text;
  return std::nullopt;
}

// The arguments are taken by value so that they live in the routine's frame while it waits for the
// reply, after the caller's own copies may be gone.
Routine HTTPReqJson(std::string url, TextAction onSuccess, TextAction onFail) {
  const HttpReply reply = co_await http_get(url, kQueryTimeLimit);
  if (!succeeded(reply)) {
    if (onFail) onFail(failure_of(reply));
    co_return;
  }
  if (std::optional<std::string> text = cut_reply(reply.body)) {
    if (onSuccess) onSuccess(std::move(*text));
  } else if (onFail) {
    onFail("not a valid json");
  }
}

Routine HTTPFetchTexture(NodeRef parent, std::string url, std::function<void(NodeRef, Image)> onSuccess,
                         TextAction onFail) {
  // Any other scheme ends here, before a request is made.
  if (!is_web_address(url)) {
    if (onFail) onFail("not a web address");
    co_return;
  }
  const HttpReply reply = co_await http_get(url, kPictureTimeLimit);
  if (!succeeded(reply)) {
    if (onFail) onFail(failure_of(reply));
    co_return;
  }
  // Bounded in bytes and in size; a picture that does not decode is a failed download.
  std::optional<Image> picture;
  // A body of exactly 2,097,152 bytes is still decoded; one byte more leaves picture empty and
  // ends as "not a picture".
  if (reply.body.size() <= kLargestPicture) picture = decode_image(reply.body, kWidestPicture);
  if (!picture || picture->width == 0 || picture->height == 0) {
    if (onFail) onFail("not a picture");
    co_return;
  }
  if (onSuccess) onSuccess(parent, std::move(*picture));
}

Routine FetchDunaroAdcInfo(std::string package, std::string channel, std::function<void(WebAdInfo)> onSuccess,
                           TextAction onFail) {
  const std::string platform = on_iphone() ? "ios" : "android";
  std::optional<WebAdInfo> info;
  std::string failure;
  // Both lambdas write to this routine's locals by reference, which holds because the request is
  // awaited to its end while those locals live. An exception from the JSON is caught here and
  // becomes the failure text.
  const TextAction read = [&](const std::string& text) {
    try {
      info = read_info(*FrameworkUtils::JsonDeserialize(text));
    } catch (const std::exception& error) {
      failure = error.what();
    }
  };
  const TextAction fail = [&](const std::string& text) { failure = text; };
  // Made before it is awaited: the compiler mishandles temporaries that live across an await.
  Routine request = HTTPReqJson(query_url(platform, package, channel), read, fail);
  co_await std::move(request);
  // The caller's callbacks run here, outside the try block, so an exception of theirs is not taken
  // for a bad reply.
  if (info) {
    if (onSuccess) onSuccess(std::move(*info));
  } else if (onFail) {
    onFail(failure);
  }
}

}  // namespace DunaroAdAdc

namespace DunaroAdMsgParser {

WebAdInfo ParseJson(const std::string& msg) {
  if (!msg.starts_with('{')) return {};
  return read_info(nlohmann::json::parse(msg));
}

WebAdInfo ParseHtml(std::string msg) {
  // The patterns' groups, in order: the anchor's attributes and its inside; the link; the picture's path.
  static const std::regex partten("<a (.*?)>(.*?)</a>");
  static const std::regex parttenLink("href=\"(.*?)\"");
  static const std::regex parttenImgur("src=\"(.*?)\">");
  // In these patterns "." does not match a line end, so without this step an anchor spread over
  // two lines would be missed.
  std::erase_if(msg, [](char c) { return c == '\r' || c == '\n'; });
  WebAdInfo info;
  for (auto anchor = std::sregex_iterator(msg.begin(), msg.end(), partten); anchor != std::sregex_iterator();
       ++anchor) {
    // Named copies, since link and picture keep iterators into the strings that they were matched
    // in.
    const std::string attributes = (*anchor)[1], inside = (*anchor)[2];
    std::smatch link, picture;
    std::regex_search(attributes, link, parttenLink);
    std::regex_search(inside, picture, parttenImgur);
    // An anchor around plain text has no picture and is passed over, so each item comes from a
    // link and a path that are both non-empty.
    if (link.empty() || picture.empty() || link.str(1).empty() || picture.str(1).empty()) continue;
    info.Items.push_back({link.str(1), settings().publisher_host + picture.str(1)});
  }
  return info;
}

}  // namespace DunaroAdMsgParser
