/*
 * Fetches a list of promoted items and shows it as a panel of picture buttons that open links.
 * ShowWebviewInformation() makes the panel and starts the request; show_items() then makes a
 * button for each item, and each picture arrives later by its own routine. The panel becomes
 * visible only after the list has been read, and takes taps a moment later. A missing network or
 * an unusable reply closes it through OnCloseButton_Clicked(), so the opener's callback runs then
 * too.
 */
#include "sdk/promotion_panel.h"

#include "engine/base/log.h"
#include "engine/platform/open_url.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "sdk/analytics.h"
#include "sdk/core_utils.h"
#include "sdk/platform_side.h"

namespace {

constexpr float kShownWidth = 520;  // of an item's picture in the panel
constexpr const char* kHolderName = "PubWebviewInformation";

bool is_openable(std::string_view url) {
  std::string lower(url);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (std::string_view scheme : {"http://", "https://", "market://", "itms-apps://", "itms://", "weixin://"}) {
    if (lower.starts_with(scheme)) return true;
  }
  return false;
}

const auto kPanel =
    component<SimpleWebview>("SimpleWebview").handler("OnCloseButton_Clicked", &SimpleWebview::OnCloseButton_Clicked);
const auto kItem = component<GViewButton>("GViewButton").handler("OnPointerClick", &GViewButton::OnPointerClick);

}  // namespace

// A picture of 400 by 300 gets a raw size of 800 by 600 and is shown at 520 by 390.
void GViewButton::SetWebData(Image texture, const std::string& clickUrl) {
  const int height = texture.height * BaseWidth / texture.width;
  raw_size_ = {static_cast<float>(BaseWidth), static_cast<float>(height)};
  node().set_size({kShownWidth, kShownWidth * static_cast<float>(height) / BaseWidth});
  const NodeRef picture = node().child("webTexture");
  picture->set_size(node().size());
  // Moves the image away, so its width and height have to be read before this.
  picture->set_sprite(Sprite::from_image(std::move(texture)));
  pUrl = clickUrl;
}

// Takes the item by value because the routine outlives the loop in show_items() and the parsed
// list that the item comes from.
Routine GViewButton::HttpFetch(NodeRef button, WebAdInfo::AdItem item) {
  const auto show = [link = item.Link](NodeRef shown, Image texture) {
    // The panel may have been closed while the picture was loading, and its button gone with it.
    if (!shown) return;
    shown->set_active(true);
    try {
      shown->get<GViewButton>().SetWebData(std::move(texture), link);
    } catch (const std::exception&) {
      // A button that cannot show its picture stays as it is.
    }
  };
  // Made before it is awaited: the compiler mishandles temporaries that live across an await.
  const TextAction skip = [image = item.Image](const std::string& why) {
    log_warning("No picture from {}: {}", image, why);
  };
  Routine fetch = DunaroAdAdc::HTTPFetchTexture(button, item.Image, show, skip);
  co_await std::move(fetch);
}

// Lets a tap through at most every half second. After one at 10.0 a tap at 10.3 is dropped without
// moving lastTime, so one at 10.5 passes. As lastTime starts at -0.5, a tap at time 0 passes too.
void GViewButton::OnPointerClick() {
  const auto now = static_cast<float>(game_time());
  if (now - lastTime < invertTime) return;
  // Set before the checks below, so a tap that opens nothing also starts the wait.
  lastTime = now;
  if (pUrl.empty() || !IsClickable) {
    log_info("Open http Url OnPointerClick, args:pUrl->{}, IsClickable->{}", pUrl, IsClickable ? "True" : "False");
    return;
  }
  if (is_openable(pUrl)) SimpleWebview::openHPLink(pUrl);
}

void SimpleWebview::ShowWebviewInformation(const std::string& package, const std::string& channel, bool iphone,
                                           std::function<void()> onClose) {
  ShowWebviewInformation(DunaroAdAdc::query_url(iphone ? "ios" : "android", package, channel, CurrentVersionCode),
                         std::move(onClose));
}

void SimpleWebview::ShowWebviewInformation(const std::string& url, std::function<void()> onClose) {
  // With the promotion switched off the callback still runs, at once, so an opener that waits for
  // the close can go on.
  if (!PubCoreUtils::GetGameConf().ShowDunaroAd) {
    if (onClose) onClose();
    return;
  }
  const NodeRef holder = create_node(kHolderName);
  // The panel hangs below this node and so outlasts a change of scene with it.
  holder->traits.survives = true;
  holder->set_position(kScreenSize / 2);
  const NodeRef panel =
      instantiate(std::string("PubWebview/WebviewPanel") + (IsLandscape() ? "_landscape" : "_portrait"), holder);
  auto& webview = panel->get<SimpleWebview>();
  // Has to be set before ShowWebview(), which closes the panel straight away when there is no
  // network.
  webview.onCloseEvent = std::move(onClose);
  webview.ShowWebview(url, IsLandscape());
}

void SimpleWebview::TestWebviewInformation() {
  ShowWebviewInformation(DunaroAdAdc::query_url("ios", "com.android.test", kDefaultChannel, 2), [] {});
}

void SimpleWebview::openHPLink(const std::string& url) {
  if (!on_device()) {
    open_url(url);
    return;
  }
  // A failed Java call is only logged, so a tap on a link cannot bring an exception into the game.
  try {
    platform_side().java->call({publisher_settings().link_class, "OpenHpLink", {url}});
  } catch (const std::exception& error) {
    log_error("[SimpleWebview] openHPLink: call method error.");
    log_error("{}", error.what());
  }
}

// A square screen counts as portrait.
bool SimpleWebview::IsLandscape() { return kScreenSize.y < kScreenSize.x; }

std::string SimpleWebview::GetRuntimePlatform() { return on_android() ? "android" : "ios"; }

// Keeps the panel unseen while the list is being fetched.
void SimpleWebview::on_start() { node().set_alpha(0); }

void SimpleWebview::RemoveChildren() {
  viewButtons.clear();
  node().find("ItemContents")->get<ScrollView>().content()->destroy_children();
}

void SimpleWebview::ShowWebview(const std::string& url, bool /*isLandScape*/) {
  RemoveChildren();
  if (!platform_side().network) {
    log_error("The network is not reachable: {} skip loading", url);
    // OnCloseButton_Clicked() ignores calls while this is false, and the panel would stay open,
    // unseen.
    isClickable = true;
    return OnCloseButton_Clicked();
  }
  TryReachUrl(
      url,
      [this, url] {
        Url = url;
        shown();
      },
      [this, url] { failed(url); });
}

// Success means that the reply came and gave at least one item; a reply that cannot be read counts
// as a failure.
void SimpleWebview::TryReachUrl(const std::string& url, std::function<void()> onSuccess, std::function<void()> onFail) {
  start(DunaroAdAdc::HTTPReqJson(
      url,
      [this, onSuccess, onFail](const std::string& reply) {
        try {
          show_items(reply);
        } catch (const std::exception& error) {
          log_error("{}", error.what());
          return onFail();
        }
        // Outside the try, so an error thrown by onSuccess is not taken for a bad reply and
        // followed by onFail as well.
        onSuccess();
      },
      [onFail](const std::string&) { onFail(); }));
}

void SimpleWebview::show_items(const std::string& reply) {
  const WebAdInfo info = DunaroAdMsgParser::ParseJson(reply);
  // Thrown so that TryReachUrl() closes the panel instead of showing it empty.
  if (info.Items.empty()) throw std::runtime_error("the reply has no items");
  const NodeRef contents = node().find("ItemContents")->get<ScrollView>().content();
  for (const WebAdInfo::AdItem& item : info.Items) {
    const NodeRef button = instantiate("PubWebview/ItemButton", contents);
    button->set_name("[WebBtn]" + item.Link);
    button->set_active(false);
    start(GViewButton::HttpFetch(button, item));
    viewButtons.push_back(button);
  }
}

void SimpleWebview::shown() {
  isClickable = false;
  // The animation fades it in from transparent.
  node().set_alpha(1);
  node().play("createDialog");
  start(become_clickable());
}

// Waits in real time, so a paused game does not hold it up. Until then neither the close button
// nor a picture reacts, which keeps a tap meant for the game from landing on the panel. Buttons
// still waiting for their picture are unlocked here too.
Routine SimpleWebview::become_clickable() {
  co_await real_seconds(0.2f);
  isClickable = true;
  for (const NodeRef button : viewButtons) {
    if (button) button->get<GViewButton>().IsClickable = true;
  }
}

void SimpleWebview::failed(const std::string& url) {
  log_error("Url is not reachable {} skip loading", url);
  isClickable = true;
  OnCloseButton_Clicked();
}

void SimpleWebview::OnCloseButton_Clicked() {
  if (!isClickable || isClicked) return;
  // Set before the callback, so that it runs once even if it leads back here. The node goes last,
  // since the members are needed until then.
  isClicked = true;
  if (onCloseEvent) onCloseEvent();
  isClickable = false;
  node().destroy();
}
