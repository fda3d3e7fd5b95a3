/*
 * Logs the application's pause and focus changes, and writes a picture to disk before passing its
 * path to the platform's share sheet. ShareScreenShot and ShareTexture both start share_picture, a
 * routine spread over several frames that ends in Share. Share passes the request on only on a
 * device; elsewhere the picture is still written and nothing more happens.
 */
#include "sdk/share_and_rating.h"

#include <filesystem>

#include "engine/base/log.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/painter.h"
#include "engine/platform/settings.h"
#include "sdk/core_utils.h"
#include "sdk/platform_side.h"
#include "ui/screen.h"

namespace {

const char* truth(bool flag) { return flag ? "True" : "False"; }

std::filesystem::path share_folder() { return settings().data_dir / "datas"; }

// Paints the scene again into a canvas of its own, so the picture measures kScreenSize with any
// fraction cut off.
Image capture_screen() {
  Canvas canvas(static_cast<int>(kScreenSize.x), static_cast<int>(kScreenSize.y));
  paint_scene(canvas);
  return canvas.read_pixels();
}

}  // namespace

// The flag is set here and stays set. Off a device, AppGoesToBackground logs nothing until this
// has run.
void VelkornAppRate::Init() {
  if (!on_device()) isPCEditor = true;
}

void VelkornAppRate::ShowRateApp() {
  if (on_android()) log_warning("Show RateApp");
}

void VelkornAppRate::AppGoesToBackground(bool /*isInBackground*/) {
  if (on_android() || isPCEditor) log_info("AppGoesToBackground");
}

void VelkornAppRate::on_pause(bool paused) {
  isPause = paused;
  log_warning("OnApplicationPause  {}  {}", truth(isPause), truth(isFocus));
  if (isPause) {
    isFocus = true;
  } else {
    AppGoesToBackground(true);
  }
  isPause = true;
}

void VelkornAppRate::on_focus(bool focused) {
  isFocus = focused;
  log_warning("OnApplicationFocus  {}  {}", truth(isPause), truth(isFocus));
  if (focused) {
    AppGoesToBackground(false);
    isPause = false;
    isFocus = false;
  } else if (isPause) {
    isFocus = true;
  }
}

std::string VelkornNativeShare::picture_path() { return (share_folder() / "screencapture.jpg").string(); }

void VelkornNativeShare::Share(const std::string& title, const std::string& desc, const std::string& url,
                               const std::string& imagePath) {
  if (on_device()) PubCoreUtils::SocialShare(title, desc, url, imagePath);
}

void VelkornNativeShare::ShareScreenShot(const std::string& title, const std::string& desc, const std::string& url) {
  start(share_picture(title, desc, url, std::nullopt));
}

void VelkornNativeShare::ShareTexture(const std::string& title, const std::string& desc, const std::string& url,
                                      std::optional<Image> texture) {
  start(share_picture(title, desc, url, std::move(texture)));
}

// The texts and the picture are taken by value, because the routine goes on after its caller has
// returned and references could dangle across the waits.
Routine VelkornNativeShare::share_picture(std::string title, std::string desc, std::string url,
                                          std::optional<Image> texture) {
  if (!std::filesystem::exists(share_folder())) {
    log_info("create temp screenshot directory");
    std::filesystem::create_directories(share_folder());
  }
  co_await next_frame();
  // Without a texture the screen is captured here, a frame after the request, so it shows the
  // scene as it stands then.
  save_jpeg(texture ? *texture : capture_screen(), picture_path());
  co_await next_frame();
  co_await real_seconds(0.2f);
  Share(title, desc, url, picture_path());
}
