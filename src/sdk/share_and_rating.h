// Sharing a picture with a text through the phone's share sheet, and the store-rating prompt, which here only logs.
#pragma once

#include <optional>
#include <string>

#include "engine/art/image.h"
#include "engine/base/initial_values.h"
#include "sdk/singleton.h"

class VelkornAppRate : public SingletonMono<VelkornAppRate> {
 public:
  static constexpr const char* kClassName = "VelkornAppRate";

  static void Init();
  static void ShowRateApp();
  static void AppGoesToBackground(bool isInBackground);
  static bool is_pc_editor() { return isPCEditor; }

  void on_pause(bool paused) override;
  void on_focus(bool focused) override;

 private:
  static inline bool isPCEditor = false;
  bool isPause = false;
  bool isFocus = false;

  static inline const bool kShareAndRatingKept = keep_initial_values(isPCEditor);
};

class VelkornNativeShare : public SingletonMono<VelkornNativeShare> {
 public:
  static constexpr const char* kClassName = "VelkornNativeShare";

  void Share(const std::string& title, const std::string& desc, const std::string& url, const std::string& imagePath);
  void ShareScreenShot(const std::string& title, const std::string& desc, const std::string& url);
  // Without a picture, a screenshot.
  void ShareTexture(const std::string& title, const std::string& desc, const std::string& url,
                    std::optional<Image> texture);

  // Where the shared picture is written.
  static std::string picture_path();

 private:
  Routine share_picture(std::string title, std::string desc, std::string url, std::optional<Image> texture);
};
