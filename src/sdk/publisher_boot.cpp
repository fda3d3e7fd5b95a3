/*
 * Starts the publisher's services from one object that survives scene changes, and supplies the
 * store addresses for the current platform. On creation the object first makes sure that it is the
 * only one, then starts the services in turn. TryRateStars() counts the program's starts in the
 * save and picks between the rating request and the promotion panel by that count.
 */
#include "sdk/publisher_boot.h"

#include "core/save_store.h"
#include "engine/base/log.h"
#include "sdk/analytics.h"
#include "sdk/app_state.h"
#include "sdk/core_utils.h"
#include "sdk/game_ads.h"
#include "sdk/platform_side.h"
#include "sdk/promotion_panel.h"
#include "sdk/share_and_rating.h"

namespace {

constexpr int kMostCountedStarts = 100;

const auto kRegistered = component<DunaroRec>("DunaroRec");

}  // namespace

namespace GameConsts {

const std::string& BUNDLE_ID() { return publisher_settings().bundle_id; }

// The desktop has no store page and falls back to the web site.
std::string GAME_INFO_URL() {
  if (on_android()) return publisher_settings().store_page + BUNDLE_ID();
  if (on_iphone()) return "itms-apps://itunes.apple.com/app/id" + IOS_APPSTORE_APP_ID();
  return publisher_settings().web_site;
}

std::string GAME_REVIEW_URL() {
  if (on_iphone()) return publisher_settings().review_page + IOS_APPSTORE_APP_ID();
  return GAME_INFO_URL();
}

const std::string& APP_NAME() { return publisher_settings().app_name; }
const std::string& IOS_APPSTORE_APP_ID() { return publisher_settings().app_store_id; }
const std::string& ADMOB_APP_ID() { return publisher_settings().ad_network_app_id; }

}  // namespace GameConsts

// Searches the scene only while no live node is remembered. The answer can be null, so callers
// must test it.
DunaroRec* DunaroRec::Instance() {
  if (!_rec) {
    if (DunaroRec* found = find_component<DunaroRec>()) _rec = found->node();
  }
  if (!_rec) {
    log_error("DunaroRecis nothing");
    return nullptr;
  }
  return _rec->try_get<DunaroRec>();
}

void DunaroRec::on_create() {
  // A second copy removes itself before it can start the services again.
  if (Instance() != this) return node().destroy();
  node().traits.survives = true;
  VelkornSystem::InitAllSystem();
  XPlayerPrefs::Init();
  VelkornAppRate::Init();
  PubAppState::Instance().Initialize();
  PubAppState::Instance().BindEvent_OnGameIsFocused([this] { OnGameRefocused(); }, "DunaroRec->OnGameRefocused");
  GameAdManager::Instance().Init();
}

// The first focus is only counted; the second sets isShownAd, which makes later ones return early.
void DunaroRec::OnGameRefocused() {
  count += 1;
  if (count <= 1 || isShownAd) return;
  log_info("OnGameRefocused");
  isShownAd = true;
}

void DunaroRec::ShowBanner() { GameAdManager::Instance().ShowBanner(); }

void DunaroRec::ShowDunaroAd() {
  if (!PubCoreUtils::GetGameConf().ShowDunaroAd) return;
  SimpleWebview::ShowWebviewInformation(GameConsts::BUNDLE_ID(), VelkornTrackerMgr::Instance().GetChannelID(),
                                        on_iphone(), [] {});
}

Routine DunaroRec::TryRateStars() {
  // A start without network is not counted.
  if (!platform_side().network) co_return;
  co_await seconds(2);
  int n = XPlayerPrefs::GetInt("APPSTART_TIMES", 0) + 1;
  s_app_start_times = n;
  // Starts 1 and 2 show nothing, 3 to 5 the promotion, 6 and 7 the rating request, and from 8 on
  // the promotion again.
  if (n >= 3) {
    if (n == 6 || n == 7) {
      VelkornAppRate::ShowRateApp();
    } else {
      ShowDunaroAd();
    }
  }
  // Caps only what is saved: after a stored 100 the next start counts as 101, still past the
  // rating starts, and 100 is stored again.
  n = std::min(n, kMostCountedStarts);
  XPlayerPrefs::SetInt("APPSTART_TIMES", n);
  XPlayerPrefs::Save();
  log_info("app start times{}", n);
}
