// The publisher's other games, as a panel of picture buttons, filled from the publisher's ad service
// (ad_service.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/art/image.h"
#include "engine/scene.h"
#include "sdk/ad_service.h"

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
