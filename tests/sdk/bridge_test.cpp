// The phone's side of the publisher's services, played by a recording form of it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/save_store.h"
#include "engine/scene/audio_source.h"
#include "sdk/analytics.h"
#include "sdk/app_state.h"
#include "sdk/core_utils.h"
#include "sdk/game_ads.h"
#include "sdk/game_events.h"
#include "sdk/native_ads.h"
#include "sdk/publisher_boot.h"
#include "sdk/recording_side.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Bridge calls go through an instance and core calls straight to the class, so the recorded lines
// begin differently.
constexpr const char* kAds = "com.quorvel.velkorn.ads.PubADBridge.GetInstance().";
constexpr const char* kCore = "com.quorvel.velkorn.core.PubCoreUtils.";

std::string ad_call(const std::string& call) { return kAds + call; }
std::string core_call(const std::string& call) { return kCore + call; }

// A tenth of a second per frame, so ten calls make a second.
void frame() { run_frame(0.1f); }

TEST(AdPlugins, OnAPhoneOneBridgePluginServesEveryKindAndStartsTheBridgeOnce) {
  // The recording phone has to be in place before Init, which picks the plugin and sends the first
  // call.
  const auto phone = play_phone();
  VelkornAdMgr& ads = VelkornAdMgr::Instance();
  ads.Init();
  // The second Init must not send another initialize(); the list of lines at the end holds a
  // single one.
  ads.Init();
  VelkornAdTemplate& banner = ads.GetBannerPlugin();
  // The cast yields null for another plugin type, so this checks the class and not just the
  // interface.
  EXPECT_NE(dynamic_cast<VelkornPubADSDKAndroid*>(&banner), nullptr);
  EXPECT_EQ(&banner, &ads.GetInstPlugin());
  EXPECT_EQ(&banner, &ads.GetRewardPlugin());
  EXPECT_EQ(ads.node().name(), "VelkornAdMgr");
  EXPECT_THAT(phone->lines, ElementsAre(ad_call("initialize()")));
}

// No phone is set up here, and that alone makes the manager choose the stub.
TEST(AdPlugins, OnTheDesktopOneStubGrantsEveryRequestAtOnce) {
  VelkornAdMgr& ads = VelkornAdMgr::Instance();
  ads.Init();
  VelkornAdTemplate& reward = ads.GetRewardPlugin();
  EXPECT_NE(dynamic_cast<VelkornAdPCStub*>(&reward), nullptr);
  EXPECT_EQ(&reward, &ads.GetBannerPlugin());
  int successes = 0, failures = 0;
  reward.ShowRewardAd([&] { ++successes; }, [&] { ++failures; });
  ads.GetInstPlugin().ShowInterstitial([&] { ++successes; }, [&] { ++failures; });
  // Both callbacks run inside the calls, so the counters can be read without a frame in between.
  EXPECT_EQ(successes, 2);
  EXPECT_EQ(failures, 0);
  EXPECT_TRUE(reward.IsVideoAdAvaliable());
}

TEST(AdPlugins, FindAnAdUnitIdWhateverItsLetterCase) {
  ScriptablePubADConfig config;
  // The stored names and the names asked for differ in case in both directions: "banner" is asked
  // for as BANNER, "Video" as video.
  config.read_ids(R"({"banner": "b-1", "Video": "v-1"})");
  EXPECT_EQ(config.GetAdConfigureID("BANNER"), "b-1");
  EXPECT_EQ(config.GetAdConfigureID("video"), "v-1");
  EXPECT_EQ(config.GetAdConfigureID("inst"), std::nullopt);
  // A file that is not an object of texts leaves the ids as they were.
  config.read_ids(R"({"banner": 3})");
  config.read_ids("[not json");
  EXPECT_EQ(config.GetAdConfigureID("banner"), "b-1");
}

TEST(AdBridge, SendsEachRequestByNameWithItsArguments) {
  const auto phone = play_phone();
  VelkornPubADSDKAndroid& plugin = VelkornAdMgr::GetAdComponent<VelkornPubADSDKAndroid>(*create_node("Ads"));
  // A missing map is sent as an empty text, not as null. A filled one travels as JSON text, which
  // is why its quotes appear escaped in the recorded line.
  plugin.ReportCustomEvent("level", std::nullopt);
  plugin.ReportCustomEvent("level", AdValueMap{{"stage", "7"}, {"boss", "yes"}});
  // The width and height are not sent; just the gravity reaches the bridge.
  plugin.SetBannerLayout(VelkornAdBannerGravity::TOP, 320, 50);
  plugin.SetBannerLayout(VelkornAdBannerGravity::BOTTOM, 320, 50);
  // A value outside the enum is sent as 87, the same as BOTTOM.
  plugin.SetBannerLayout(static_cast<VelkornAdBannerGravity>(5), 320, 50);
  plugin.ShowBanner();
  plugin.HideBanner();
  EXPECT_THAT(phone->lines,
              ElementsAre(ad_call(R"(reportCustomEvent("level", ""))"),
                          ad_call(R"(reportCustomEvent("level", "{\"stage\":\"7\",\"boss\":\"yes\"}"))"),
                          ad_call("setBannerLayoutGravity(48)"), ad_call("setBannerLayoutGravity(87)"),
                          ad_call("setBannerLayoutGravity(87)"), ad_call("showBannerAd()"), ad_call("hideBannerAd()")));
}

TEST(AdBridge, RewardsWhenTheAdClosesAndFailsOnTheFailureCallback) {
  const auto phone = play_phone();
  int successes = 0, failures = 0;
  PubADSDK::Instance().ShowVideoAd([&] { ++successes; }, [&] { ++failures; });
  EXPECT_THAT(phone->lines, ElementsAre(ad_call("showVideoAd()")));

  // The ad being watched to its end grants nothing yet; the success action waits for the close.
  EXPECT_TRUE(deliver_java_message("PubADBridgeMgr", "onADCompleteCallback"));
  EXPECT_EQ(successes, 0);
  deliver_java_message("PubADBridgeMgr", "onADCloseCallback");
  // The actions stay set after they have run, so a second close counts again.
  deliver_java_message("PubADBridgeMgr", "onADCloseCallback");
  EXPECT_EQ(successes, 2);
  deliver_java_message("PubADBridgeMgr", "onShowFailedCallback", "no fill");
  EXPECT_EQ(failures, 1);

  // The next show replaces both actions.
  PubADSDK::Instance().ShowInterstitialAd({}, {});
  // The actions are empty now. Delivering the callbacks must pass over them and must not reach the
  // earlier ones, so both counters stand still.
  deliver_java_message("PubADBridgeMgr", "onADCloseCallback");
  deliver_java_message("PubADBridgeMgr", "onShowFailedCallback");
  EXPECT_EQ(successes, 2);
  EXPECT_EQ(failures, 1);
  // The result tells whether the method was known to the receiver.
  EXPECT_FALSE(deliver_java_message("PubADBridgeMgr", "onSomethingElse"));
}

TEST(AdBridge, KeepsTheFirstOfTwoBridges) {
  PubADSDK& first = PubADSDK::Instance();
  const NodeRef second = create_node("PubADBridgeMgr");
  // Adding a second bridge removes its own node, so the reference turns false and must not be used
  // after this line.
  second->add<PubADSDK>();
  EXPECT_FALSE(second);
  EXPECT_EQ(&PubADSDK::Instance(), &first);
  EXPECT_TRUE(PubADSDK::Initialized());
}

TEST(AdBridge, PausesTheGameAndItsSoundWhileTheAdSideAsks) {
  play_phone();
  VelkornAdMgr& ads = VelkornAdMgr::Instance();
  // Messages are addressed to a node by name, and Init creates the one called VelkornAdMgr.
  ads.Init();
  const NodeRef music = create_node("Music");
  music->add<AudioSource>();
  // The silencer finds its sound by the node's name, so the text has to match the node created
  // above.
  create_node("Silencer")->add<SoundPauseComponents>().CAudiosources = "Music";
  // A value other than 1 shows that going live restores the earlier speed instead of resetting it.
  set_time_scale(0.5f);

  EXPECT_TRUE(deliver_java_message("VelkornAdMgr", "SEND_GAME_PAUSE"));
  EXPECT_EQ(time_scale(), 0);
  // The sound is halted through its pitch, 0 while paused and 1 afterwards.
  EXPECT_EQ(music->get<AudioSource>().pitch(), 0);
  EXPECT_TRUE(VelkornSystem::IsGamePause());
  deliver_java_message("VelkornAdMgr", "SEND_GAME_LIVE");
  EXPECT_EQ(time_scale(), 0.5f);
  EXPECT_EQ(music->get<AudioSource>().pitch(), 1);
  EXPECT_FALSE(VelkornSystem::IsGamePause());
}

TEST(CoreUtils, WritesTheShareTextAsTheShareSheetWantsIt) {
  // Without a title the bracketed first line is dropped together with its line break.
  EXPECT_EQ(PubCoreUtils::share_text("", "Come and play", "https://x.test"), "Come and play https://x.test");
  EXPECT_EQ(PubCoreUtils::share_text("Orvane", "Come and play", "https://x.test"),
            "【Orvane】\nCome and play https://x.test");
}

TEST(CoreUtils, CallsTheJavaHelpersWithTheActivityAndFallsBackWhenTheyFail) {
  const auto phone = play_phone();
  // These two calls are still recorded before they fail, and their callers answer "unknown"
  // instead of passing the failure on.
  phone->failing = {"getDeviceCRC", "getAppName"};
  phone->answers["readTextFileFromAssets"] = std::string(R"({"ShowDunaroAd":false})");

  PubCoreUtils::ShowAlertDialog("提示", "获得了30个光珠");
  PubCoreUtils::SocialShare("", "Come", "https://x.test", "/tmp/a.jpg");
  EXPECT_EQ(PubCoreUtils::GetDeviceCRC(), "unknown");
  EXPECT_EQ(PubCoreUtils::GetAppName(), "unknown");
  const PubCoreUtils::GameConf conf = PubCoreUtils::GetGameConf();
  // The file sets this one value. The other three keep their defaults, which are true, true and
  // false.
  EXPECT_FALSE(conf.ShowDunaroAd);
  EXPECT_TRUE(conf.ShowContact);
  EXPECT_TRUE(conf.ShowFcm);
  EXPECT_FALSE(conf.ShowExternalLinks);
  EXPECT_THAT(phone->lines, ElementsAre(core_call(R"(showAlertDialog(activity, "提示", "获得了30个光珠"))"),
                                        core_call(R"(openShareDialog(activity, "Come https://x.test", "/tmp/a.jpg"))"),
                                        core_call("getDeviceCRC(activity)"), core_call("getAppName(activity)"),
                                        core_call(R"(readTextFileFromAssets(activity, "GameConf.json"))")));

  // Empty, null, cut short and of the wrong type: in each case the default of true has to hold.
  for (const char* text : {"", "null", "{\"ShowDunaroAd\":", "{\"ShowDunaroAd\":\"no\"}"}) {
    phone->answers["readTextFileFromAssets"] = std::string(text);
    EXPECT_TRUE(PubCoreUtils::GetGameConf().ShowDunaroAd) << text;
  }
}

TEST(CoreUtils, ReadsTheDesktopsFilesOnlyFromItsOwnFolder) {
  EXPECT_NE(PubCoreUtils::ReadTextFileFromAssets("GameConf.json"), "");
  // Out through the parent, by absolute path, down and then out again, and no name at all. Each
  // gives an empty text, the same as a file without content.
  for (const char* name : {"../settings.json", "/etc/passwd", "AndroidConfig/../../settings.json", ""}) {
    EXPECT_EQ(PubCoreUtils::ReadTextFileFromAssets(name), "") << name;
  }
}

TEST(Analytics, OnAPhoneStartsItsSessionAndReportsToBothTrackersInTurn) {
  const auto phone = play_phone();
  // The account name is "android" followed by this value, as checked below.
  phone->answers["getDeviceCRC"] = std::string("c0ffee");
  phone->answers["readTextFileFromAssets"] = std::string(R"({"AnalyticsAppID":"app-1","AnalyticsChannelID":"ch-9"})");
  VelkornTrackerMgr& trackers = VelkornTrackerMgr::Instance();
  trackers.Init();
  trackers.Init();
  EXPECT_EQ(trackers.GetChannelID(), "ch-9");
  AddonBroadcast& relay = trackers.GetPlugin();
  // The relay already holds a tracker of this type, so registering it again leaves the count at
  // two.
  relay.RegisterAddon<VelkornTrackerAnalytics>();
  EXPECT_EQ(relay.plugins().size(), 2);

  // Other lines may be recorded during the start and the order is left open, so just these two are
  // required.
  EXPECT_THAT(phone->lines, testing::IsSupersetOf({std::string("analytics session app-1 ch-9"),
                                                   std::string("analytics account androidc0ffee anonymous")}));

  // Drops the lines of the start, so that the exact list below covers the events alone.
  phone->lines.clear();
  // The first event makes the attribution side connect, and its connect line comes before the
  // event itself.
  relay.OnRecordEvent("Gold0");
  // A video has separate keys for failure and success, each sent as 1. The other two kinds use one
  // success key with 0 or 1. Ad events do not go to the attribution side.
  relay.OnRecordAdEvent(ADAnalyticsType::VIDEO, false);
  relay.OnRecordAdEvent(ADAnalyticsType::VIDEO, true);
  relay.OnRecordAdEvent(ADAnalyticsType::INST, false);
  relay.OnRecordAdEvent(ADAnalyticsType::BANNER, true);
  EXPECT_THAT(
      phone->lines,
      ElementsAre("analytics event Gold0", "attribution connect (no key)", "attribution event (no key) Gold0",
                  "analytics adevent video ad_video_show_fail=1", "analytics adevent video ad_video_show_success=1",
                  "analytics adevent inst ad_inst_show_success=0",
                  "analytics adevent banner ad_banner_show_success=1"));
}

TEST(Analytics, StartsWithEmptySettingsWhenTheirFileIsNoJson) {
  const auto phone = play_phone();
  // The device value fails as well, so the account falls back to "androidunknown".
  phone->failing = {"getDeviceCRC"};
  phone->answers["readTextFileFromAssets"] = std::string("{ this is not json }");
  VelkornTrackerMgr::Instance().Init();
  // Both ids are empty, which leaves nothing but the two blanks after "session".
  EXPECT_THAT(phone->lines,
              testing::IsSupersetOf({std::string("analytics exception reports"), std::string("analytics session  "),
                                     std::string("analytics account androidunknown anonymous")}));
  EXPECT_EQ(VelkornTrackerMgr::Instance().GetChannelID(), "");
}

TEST(Analytics, OnTheDesktopSendsNothingAndNamesTheDefaultChannel) {
  VelkornTrackerMgr::Instance().Init();
  // There is no phone to record anything here; the call just has to come back without trouble.
  record_game_event("last_boss");
  EXPECT_EQ(VelkornTrackerMgr::Instance().GetChannelID(), "dunaro8");
}

TEST(AppState, SendsFocusEventsOnlyWhilePaused) {
  std::vector<std::string> heard;
  PubAppState& state = PubAppState::Instance();
  state.BindEvent_OnGameInBackgroud([&] { heard.emplace_back("background"); }, "test");
  state.BindEvent_OnGameIsFocused([&] { heard.emplace_back("old"); }, "test");
  // Same event and same key as the line before, so this action replaces it and "old" is never
  // heard.
  state.BindEvent_OnGameIsFocused([&] { heard.emplace_back("focus"); }, "test");

  state.on_focus(false);
  // The game has not been paused yet, so neither change of focus is passed on.
  state.on_focus(true);
  EXPECT_THAT(heard, IsEmpty());
  state.on_pause(true);
  state.on_focus(false);
  state.on_focus(true);
  EXPECT_THAT(heard, ElementsAre("background", "focus"));

  state.UnBindEvent("test");
  // The state is still paused, so the focus event would be sent; it stays silent because the key
  // covers both events.
  state.on_focus(true);
  EXPECT_EQ(heard.size(), 2);
}

TEST(PublisherBoot, StartsTheServicesOnceWhateverTheNumberOfBootObjects) {
  const NodeRef first = create_node("Boot");
  // Adding the component is what starts the services: the ad manager and the app state exist by
  // the end without being asked for.
  first->add<DunaroRec>();
  const NodeRef second = create_node("Boot again");
  second->add<DunaroRec>();
  EXPECT_TRUE(first);
  EXPECT_TRUE(first->traits.survives);
  // The second boot object removes its node, and Instance() keeps pointing at the first.
  EXPECT_FALSE(second);
  EXPECT_EQ(DunaroRec::Instance(), &first->get<DunaroRec>());
  EXPECT_TRUE(VelkornAdMgr::Exists());
  EXPECT_TRUE(PubAppState::Exists());
}

TEST(GameAds, GrantsAVideoAtOnceAndNeverFails) {
  int successes = 0, failures = 0;
  GameAdManager::Instance().ShowVideo([&] { ++successes; }, [&] { ++failures; });
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(failures, 0);
}

TEST(GameAds, SpacesInterstitialsByTheStoredInterval) {
  GameAdManager& ads = GameAdManager::Instance();
  // 590 frames of 0.1 seconds make 59, short of the default interval of 60; twenty more make 61.
  // The second to spare on each side absorbs the rounding of 0.1f.
  for (int i = 0; i < 590; ++i) frame();
  EXPECT_FALSE(ads.CheckInterstitialTime());
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_TRUE(ads.CheckInterstitialTime());
  // A check that succeeds starts the interval again, so asking also uses up the permission.
  EXPECT_FALSE(ads.CheckInterstitialTime());
  for (int i = 0; i < 590; ++i) frame();
  EXPECT_FALSE(ads.CheckInterstitialTime());
}

TEST(GameAds, TakesOnlyPositivePacingFromThePublisher) {
  struct Case {
    const char *show_rate, *interval;
    // The values expected after the case: the counter in memory and the interval in the stored
    // settings.
    int counter, stored;
  };
  GameAdManager& ads = GameAdManager::Instance();
  // The cases build on one another. Zero, negative numbers and words leave the earlier value
  // alone, so the fourth case still expects the 3 set by the third.
  for (const Case& c : {Case{"0", "0", 5, 60}, Case{"abc", "-4", 5, 60}, Case{"3", "abc", 3, 60},
                        Case{"0", "45", 3, 45}, Case{"7", "90", 7, 90}}) {
    ads.apply_ad_config({.cfg_show_rate = c.show_rate, .inst_interval = c.interval});
    EXPECT_EQ(GameAdManager::InstCounter(), c.counter) << c.show_rate << " " << c.interval;
    // The fallback of 60 stands in while nothing has been stored, so the first three cases do not
    // tell a missing entry from a stored 60.
    EXPECT_EQ(XPlayerPrefs::GetInt("inst_interval", 60), c.stored) << c.show_rate << " " << c.interval;
  }
}

}  // namespace
