// The publisher's panel of other games, against a loopback server that plays the publisher's ad service.
#include "sdk/promotion_panel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "engine/platform/files.h"
#include "engine/platform/open_url.h"
#include "sdk/recording_side.h"
#include "support/prepared_save.h"
#include "support/temp_dir.h"
#include "support/test_server.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A poster of the given size: a sky, hills and a sun, enough to see where it lands.
std::string poster(int width, int height, const char* sky) {
  const TempDir folder;
  const auto file = folder.path() / "poster.png";
  save_png(render_svg(fmt::format(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">
                    <rect width="{0}" height="{1}" fill="{2}"/>
                    <circle cx="{3}" cy="{4}" r="{4}" fill="#ffd75e"/>
                    <ellipse cx="{5}" cy="{1}" rx="{0}" ry="{6}" fill="#2c9a48"/>
                    <ellipse cx="{0}" cy="{1}" rx="{5}" ry="{4}" fill="#1c6438"/></svg>)",
               width, height, sky, width * 3 / 4, height / 4, width / 3, height / 2)),
           file);
  return *read_file(file);
}

// Drawn before the server starts, since it answers on threads of its own.
struct Publisher {
  std::string host;  // set once the server listens
  std::string reply;
  int status = 200;
  std::string wide = poster(400, 300, "#7cc0ee"), thin = poster(1000, 333, "#e2b6ff");

  // Called on the server's threads. A path that is not a picture gets the scripted reply and
  // status, whatever it asks for.
  ServerReply answer(const ServerRequest& request) const {
    if (request.path == "/pics/wide.png") return {wide};
    if (request.path == "/pics/thin.png") return {thin};
    if (request.path == "/pics/broken.png") return {"not a picture at all"};
    return {reply, status};
  }

  std::string picture(const char* name) const { return "https://" + host + "/pics/" + name; }
};

class PromotionPanel : public testing::Test {
 protected:
  PromotionPanel() {
    publisher.host = server.url("").substr(8);
    // The save has to be in the folder before the driver starts the game on it.
    PreparedSave().write(folder.path());
    driver = std::make_unique<Driver>(DriverOptions{.data_dir = folder.path()});
    driver->wait_for_title();
    use_url_opener([this](const std::string& url) { opened.push_back(url); });
  }
  // The opener captures this fixture, so it is taken out before the members it writes to are gone.
  ~PromotionPanel() override { use_url_opener({}); }

  // The pictures can be asked for only once the service's reply has named them, so the panel gets
  // several rounds of syncing and waiting to settle.
  void open_panel() {
    SimpleWebview::ShowWebviewInformation("com.orvane.idlehero", "dunaro8", false, [this] { ++closes; });
    for (int i = 0; i < 4; ++i) {
      driver->sync();
      driver->wait(0.1);
    }
  }

  // By its name, which holds the link's slashes and so cannot be a path.
  static NodeRef item_button(const std::string& link) {
    for (const NodeRef row : find_node("ItemContents/Viewport/Content")->children()) {
      // Inactive rows are passed over, so an item without a usable button counts as not found and
      // the caller gets an empty reference.
      if (row->name() == "[WebBtn]" + link && row->active()) return row;
    }
    return {};
  }

  bool panel_shown() const { return bool(try_find_node("PubWebviewInformation/WebviewPanel")); }

  // What the publisher's service was asked; the game's own server shares the address.
  std::vector<std::string> ad_queries() const {
    std::vector<std::string> asked;
    for (const ServerRequest& request : server.requests()) {
      // Compares the path alone but keeps the whole target, so the tests can check the query's
      // parameters and their order.
      if (request.path == "/ads/") asked.push_back(request.target);
    }
    return asked;
  }

  std::string items(std::initializer_list<std::pair<const char*, std::string>> links_and_pictures) const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [link, picture] : links_and_pictures) list.push_back({{"Link", link}, {"Image", picture}});
    return nlohmann::json{{"Items", list}, {"Layout", "layout_normal"}, {"cfg_show_rate", "3"}}.dump();
  }

  // The order of these members matters. The server's threads read the publisher, so it is declared
  // first and destroyed after the server; likewise the driver goes before the folder it runs on.
  Publisher publisher;
  TestServer server{[this](const ServerRequest& request) { return publisher.answer(request); }};
  TempDir folder;
  std::unique_ptr<Driver> driver;
  std::vector<std::string> opened;
  int closes = 0;
};

TEST_F(PromotionPanel, ShowsAPictureButtonForEachItemAndOpensItsLinkOnATap) {
  // Four items, one for each outcome: a plain link, one with capitals in its scheme and host, one
  // whose picture cannot be decoded, and one whose link is not a web address.
  publisher.reply = items({{"https://store.test/moonfall", publisher.picture("wide.png")},
                           {"HTTPS://Store.test/Skyward", publisher.picture("thin.png")},
                           {"https://store.test/lost", publisher.picture("broken.png")},
                           {"file:///etc/passwd", publisher.picture("wide.png")}});
  open_panel();
  ASSERT_TRUE(panel_shown());
  EXPECT_THAT(ad_queries(), ElementsAre("/ads/?p=android&b=com.orvane.idlehero&f=json&v=2&c=dunaro8"));

  const NodeRef wide = item_button("https://store.test/moonfall");
  const NodeRef thin = item_button("HTTPS://Store.test/Skyward");
  ASSERT_TRUE(wide && thin);
  // Pictures are scaled to a width of 800 with their proportions kept: 400 × 300 doubles to 800 ×
  // 600, and 1000 × 333 shrinks by 0.8 to a height of 266.4, held as 266.
  EXPECT_EQ(wide->get<GViewButton>().raw_size(), Vec2(800, 600));
  EXPECT_EQ(thin->get<GViewButton>().raw_size(), Vec2(800, 266));
  // A picture that does not decode leaves its button out.
  EXPECT_FALSE(item_button("https://store.test/lost"));
  EXPECT_EQ(driver->text("Title"), "More games");
  EXPECT_THAT(Screen().audit(), IsEmpty());
  if (const char* shots = std::getenv("ORVANE_SHOTS")) driver->shot(std::filesystem::path(shots) / "promotion.png");

  driver->tap(wide);
  // A second tap straight after the first opens nothing more; after the 0.6 seconds below, the
  // next tap counts again.
  driver->tap(wide);
  driver->wait(0.6);
  driver->tap(thin);
  driver->wait(0.6);
  // This item has a button like the others, but its link never reaches the opener. The capitals of
  // the other link arrive there unchanged.
  driver->tap(item_button("file:///etc/passwd"));
  EXPECT_THAT(opened, ElementsAre("https://store.test/moonfall", "HTTPS://Store.test/Skyward"));

  driver->tap("CloseButton");
  EXPECT_FALSE(panel_shown());
  EXPECT_EQ(closes, 1);
}

TEST_F(PromotionPanel, ClosesByItselfOnEveryReplyItCannotShow) {
  struct Case {
    const char* what;
    std::string reply;
    int status;
  };
  const Case cases[] = {
      {"no items",
       R"({"Items": [], "Layout": "layout_normal"};)"
       "\r\n",
       200},
      {"a page", "<html><body>Moved</body></html>", 200},
      {"an error status", R"({"Items": []})", 500},
      {"broken JSON", R"({"Items": [}, oops})", 200},
      {"the wrong shape", R"({"Items": "none"})", 200},
  };
  for (const Case& c : cases) {
    publisher.reply = c.reply;
    publisher.status = c.status;
    // The cases share one fixture, so the count starts afresh; each opening must report its
    // closing exactly once, even though nobody tapped.
    closes = 0;
    open_panel();
    EXPECT_FALSE(panel_shown()) << c.what;
    EXPECT_EQ(closes, 1) << c.what;
  }
}

TEST_F(PromotionPanel, StaysShutWhileThePublishersSwitchIsOff) {
  const auto phone = play_phone();
  // The switch is read from a text file among the phone's assets, so answering that Java method is
  // enough to turn the panel off.
  phone->answers["readTextFileFromAssets"] = std::string(R"({"ShowDunaroAd":false})");
  open_panel();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(try_find_node("PubWebviewInformation"));
  // The switch is looked at before the network: not even the query goes out, yet the caller still
  // hears that the panel closed.
  EXPECT_THAT(ad_queries(), IsEmpty());
}

TEST_F(PromotionPanel, TheAdLayersQueryAnswersTheRecordOrWhyNot) {
  struct Outcome {
    std::optional<WebAdInfo> info;
    std::string failure;
  };
  const auto fetch = [&](std::string reply) {
    publisher.reply = std::move(reply);
    // Shared with both callbacks, so they have somewhere to write even if the request outlasts
    // this call.
    auto outcome = std::make_shared<Outcome>();
    // The fetch is a routine that needs a component to run on; one from the title scene lends
    // itself.
    find_node("ContinueOBJ")
        ->get<Component>()
        .start(DunaroAdAdc::FetchDunaroAdcInfo(
            "com.orvane.idlehero", "dunaro8", [outcome](WebAdInfo info) { outcome->info = std::move(info); },
            [outcome](std::string failure) { outcome->failure = std::move(failure); }));
    for (int i = 0; i < 3; ++i) driver->sync();
    return *outcome;
  };

  // The comma after the closing brace does not spoil the record.
  const Outcome good = fetch(R"({"Items": [], "cfg_show_rate": "3", "inst_interval": "45", "fcm": false},)");
  ASSERT_TRUE(good.info);
  EXPECT_EQ(good.info->cfg_show_rate, "3");
  EXPECT_EQ(good.info->inst_interval, "45");
  EXPECT_FALSE(good.info->fcm);
  // Unlike the panel's query, this one carries no v=2.
  EXPECT_EQ(ad_queries().back(), "/ads/?p=android&b=com.orvane.idlehero&f=json&c=dunaro8");

  // Text that does not look like JSON gets a fixed message, while the broken object below gets one
  // that speaks of parsing.
  EXPECT_EQ(fetch("Service unavailable").failure, "not a valid json");
  const Outcome broken = fetch(R"({"cfg_show_rate": })");
  EXPECT_FALSE(broken.info);
  EXPECT_THAT(broken.failure, HasSubstr("parse"));
}

}  // namespace
