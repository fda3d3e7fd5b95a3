// The online services played by touch against a server on this machine. Replies are literal texts in the forms
// that the game must read, so that the game and the stand-in cannot agree on a mistake.
#include <fmt/format.h>

#include <mutex>
#include <regex>
#include <thread>

#include "core/save_codecs.h"
#include "engine/base/text.h"
#include "engine/platform/paths.h"
#include "items/item_ids.h"
#include "support/child_process.h"
#include "support/game_test.h"
#include "support/test_server.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// A server whose next answers the test sets as it goes.
class ScriptedServer {
 public:
  // The handler takes the one-argument answer() below; the public one with a path end only stores
  // what that one will look up.
  ScriptedServer() : server_([this](const ServerRequest& request) { return answer(request); }) {}

  // For every request whose path ends so.
  void answer(const std::string& path_end, ServerReply reply, std::chrono::seconds stall = 0s) {
    // The test sets replies while the server may be reading them to answer a request, so both
    // sides take the mutex.
    const std::lock_guard lock(mutex_);
    // Assigning replaces an earlier reply for the same path end, which lets one test go from a
    // good answer to a bad one and back.
    replies_[path_end] = {std::move(reply), stall};
  }

  std::vector<ServerRequest> requests(const std::string& path_end) const {
    std::vector<ServerRequest> found;
    for (const ServerRequest& request : server_.requests()) {
      // Matching the path leaves the query out; the tests compare the query separately, through
      // target.
      if (request.path.ends_with(path_end)) found.push_back(request);
    }
    return found;
  }

 private:
  ServerReply answer(const ServerRequest& request) {
    // If no path end fits, this stays a default reply without a stall.
    std::pair<ServerReply, std::chrono::seconds> reply;
    {
      // The lock ends with this block, before the sleep. Held through a stall of 16 s, it would
      // block the test's next call of answer().
      const std::lock_guard lock(mutex_);
      for (const auto& [end, scripted] : replies_) {
        // The loop does not stop at a match, so if two path ends fitted one request, the later in
        // the map's order would win.
        if (request.path.ends_with(end)) reply = scripted;
      }
    }
    std::this_thread::sleep_for(reply.second);
    return reply.first;
  }

  std::mutex mutex_;
  std::map<std::string, std::pair<ServerReply, std::chrono::seconds>> replies_;
  // Must stay the last member: members are built in order and destroyed in reverse, so the mutex
  // and the replies exist before the server can call the handler and outlive it.
  TestServer server_;
};

// Gives the names from order that the form holds, in the sequence of order. Comparing the result
// with order therefore finds a missing field, but tells neither the sequence in the body nor
// whether there are extra fields.
std::vector<std::string> names_of(const ServerRequest& request, const std::vector<std::string>& order) {
  std::vector<std::string> present;
  for (const std::string& name : order) {
    if (request.fields.contains(name)) present.push_back(name);
  }
  return present;
}

// Replies that no part of the game may take for an answer.
struct Hostile {
  const char* what;
  ServerReply reply;
  std::chrono::seconds stall = 0s;
};

std::vector<Hostile> hostile_replies(const std::string& would_be_answer) {
  // Several of these carry the full right answer, so that one thing alone can give them away: the
  // status 500, the 5 MiB of padding, or the delay of 16 s, one second more than the 15 that the
  // waiting window promises.
  return {{"empty", {""}},
          {"an error page around an answer", {would_be_answer, 500}},
          {"cut short", {would_be_answer.substr(0, would_be_answer.size() / 2)}},
          {"huge", {would_be_answer + std::string(5 << 20, '#')}},
          {"a page of the wrong sort", {"<html><body>Service Unavailable</body></html>"}},
          {"stalled", {would_be_answer}, 16s}};
}

class Online : public GameTest {
 protected:
  // Waits and syncs twice because the ranking's requests do not all go out at the same moment; the
  // last short wait lets the game show what came in.
  void open_ranking() {
    tap({"AbilityBTN", "RankingBTN"});
    wait(0.5);
    sync();
    wait(1);
    sync();
    wait(0.2);
  }

  // A tab's list and own rank are asked for after 0.4 s and 0.7 s.
  void choose_tab(const std::string& tab) {
    tap(tab);
    // 0.8 s lies just past the later request at 0.7 s, so the sync that follows covers both.
    wait(0.8);
    sync();
    wait(0.2);
  }

  void open_transfer() {
    tap({"SettingsBTN", "TransferBTN"});
    wait(0.3);
  }

  // Uploads from the open transfer window, and gives the code that the game kept.
  std::string upload() {
    tap({"UploadBTN", "SAVEWND/OKBTN"});
    sync();
    wait(0.2);
    return saved().text("PUB_STR");
  }

  // Needs the transfer window open, and leaves the message about the outcome on the screen for the
  // caller to read and close.
  void download(const std::string& code) {
    tap("DownloadBTN");
    type(code);
    tap("LOADWND/OKBTN");
    sync();
    wait(1);
  }
};

// Builds one row in the server's form: id, enciphered name, level, gold, play time and generation,
// then after the @ the worn pieces, each closed by a semicolon, and a # to end the row. For i = 0
// the gold is the largest signed 64-bit number.
std::string ranked_row(int i, const std::string& name, const std::string& level) {
  return fmt::format("P{},{},{},{},{},{}@0050,9,3,3,120,5,40,7,15,9,3;0000,0,0,0,0,0,0,0,0,00;#", 1000000000 + i,
                     EncryptScript::EncStr(name), level, 9223372036854775807 - i, 9999999 + i, 2500 - i);
}

// Odd rows get the Chinese name and even ones the Latin name, and the level falls with the index:
// row 249 reads Lv.9750 and row 7 reads Lv.9992.
std::string ranked_row(int i) {
  return ranked_row(i, i % 2 ? "传说中的无敌勇者" : "Maximilian", std::to_string(9999 - i));
}

TEST_F(Online, TheRankingShowsEveryPlayerAndOwnRank) {
  ScriptedServer server;
  std::string list = "OK$";
  // Row 2 has a line break in its name and another in its level; both must come out as spaces, or
  // the row would spread over several lines.
  for (int i = 0; i < 250; ++i) list += i == 2 ? ranked_row(i, "Aldo\nthe Bold", "99\n97") : ranked_row(i);
  server.answer("RListGet_en.php", {list});
  server.answer("PRankGet_en.php", {"3;250"});
  server.answer("RankRegist_en.php", {"OK"});
  // These values come back in the registration form below: gold -42 as pgold, seven gems as
  // porvane, and two retirements as pgen 3, since the first generation counts too.
  start(
      PreparedSave().set("PL_ID", "P1234567890").level(12).gold(-42).retirements(2).gems(7).orbs(3).set("PLDACC", 12));
  open_ranking();

  EXPECT_EQ(text("RANKITEM0/RPLAYERNAME"), "Maximilian Lv.9999");
  EXPECT_EQ(text("RANKITEM0/RPLAYERGOLD"), "9,223,372,036,854,775,807");
  // 2777 h are 9,997,200 s and 46 min are 2,760 s; with 39 s more that makes the 9,999,999 s that
  // row 0 was given.
  EXPECT_EQ(text("RANKITEM0/RPLAYERTIME"), "2777h 46m 39s");
  EXPECT_EQ(text("RANKITEM0/RSEDAI"), "2500 generation");
  EXPECT_EQ(text("RANKITEM2/RPLAYERNAME"), "Aldo the Bold Lv.99 97") << "a name stands on one line";
  EXPECT_EQ(text("RANKITEM3/RankNo"), "4");
  EXPECT_EQ(text("RankText"), "Among 250 players, your Rank is 3 .");
  expect_clean("ranking");
  // The last row lies far below the window until the list is scrolled to its end.
  EXPECT_LT(drawn("RANKITEM249/RankNo").top, 0);
  tap("RANKBOTTOMBTN");
  EXPECT_EQ(text("RANKITEM249/RankNo"), "250");
  EXPECT_EQ(text("RANKITEM249/RPLAYERNAME"), "传说中的无敌勇者 Lv.9750");
  const DrawnText last = drawn("RANKITEM249/RankNo");
  // Heights grow upwards here. The last row must end above the button at the bottom and begin
  // below the rank text at the top, which means that it lies inside the visible list.
  EXPECT_GT(last.bottom, drawn("RANKTOPBTN/Text").top);
  EXPECT_LT(last.top, drawn("RankText").bottom);
  expect_clean("ranking-end");
  tap("RANKTOPBTN");

  const auto lists = server.requests("RListGet_en.php");
  ASSERT_FALSE(lists.empty());
  // elem is the chosen tab and clfl the chosen list; further down, the updates tab asks with
  // elem=3 and the other list with clfl=1.
  EXPECT_EQ(lists[0].target, "/CHN/RANK/RListGet_en.php?elem=0&clfl=0&pn=P1234567890");
  EXPECT_EQ(server.requests("PRankGet_en.php").at(0).target, "/CHN/RANK/PRankGet_en.php?pno=P1234567890&elem=0&clfl=0");
  const auto registrations = server.requests("RankRegist_en.php");
  // Opening the ranking registers the player once; the assertion also guards the access to
  // registrations[0].
  ASSERT_EQ(registrations.size(), 1u);
  const ServerRequest& form = registrations[0];
  const std::vector<std::string> order = {"pno",     "pname", "inqno", "plv",  "pgold", "pgen", "pmat",
                                          "porvane", "porb",  "ptime", "psb",  "ver",   "peq",  "clfl",
                                          "arta",    "gtcc",  "sozc",  "flga", "flgb",  "flgc", "flgd"};
  EXPECT_EQ(names_of(form, order), order);
  // The parsed fields cannot show which one was sent first, so this looks at the raw body.
  EXPECT_EQ(form.body.substr(0, form.body.find('&')), "pno=P1234567890");
  EXPECT_THAT(form.body, HasSubstr("&pname="));
  EXPECT_EQ(form.fields.at("pname"), EncryptScript::EncStr("Hero"));
  EXPECT_EQ(form.fields.at("plv"), "12");
  EXPECT_EQ(form.fields.at("pgold"), "-42");
  EXPECT_EQ(form.fields.at("pgen"), "3");
  EXPECT_EQ(form.fields.at("porvane"), "7");
  EXPECT_EQ(form.fields.at("ver"), "1.0.0Z12O0");
  // One entry for each of six slots: the three pieces of a new game, then three empty slots
  // written with the id 0000.
  EXPECT_EQ(form.fields.at("peq"),
            "6000,0,0,0,0,0,0,0,0,0,0;6001,0,0,0,0,0,0,0,0,0,0;6002,0,0,0,0,0,0,0,0,0,0;"
            "0000,0,0,0,0,0,0,0,0,00;0000,0,0,0,0,0,0,0,0,00;0000,0,0,0,0,0,0,0,0,00;");
  EXPECT_THAT(form.fields.at("arta"), testing::EndsWith("PUB0AC0MC0GS0RE0DG0NNHeroMACS0MAFS0MIR0EQP0ADICHN"));

  tap("RANKITEM3/PlayerDetailBtn");
  EXPECT_EQ(text("PLAYERNAMES_RANK"), "传说中的无敌勇者");
  // The piece with id 0050 in the row's text after the @ is looked up and shown by its name.
  EXPECT_THAT(text("EQN0"), HasSubstr("Bronze Sword"));
  expect_clean("ranked-set");
  escape();
  // A list of one row makes leftovers visible: if the 250 old rows were not cleared, RANKITEM1
  // would still show.
  server.answer("RListGet_en.php", {"OK$" + ranked_row(7)});
  choose_tab("UpdatesTAB");
  EXPECT_EQ(server.requests("PRankGet_en.php").back().target,
            "/CHN/RANK/PRankGet_en.php?pno=P1234567890&elem=3&clfl=0");
  EXPECT_EQ(text("RANKITEM0/RPLAYERNAME"), "传说中的无敌勇者 Lv.9992");
  EXPECT_FALSE(shows("RANKITEM1"));
  // The server still answers "3;250" to the rank request, so the text has to be hidden because of
  // the tab and not for want of an answer.
  EXPECT_FALSE(shows("RankText")) << "no own rank on the updates tab";

  choose_tab("GoldTAB");
  tap("RANKSELECTBTN");
  expect_clean("ranking-lists");
  // Picking a list asks the server again just as a tab does, so the same helper with the same
  // waits serves for it.
  choose_tab("OtherListBTN");
  EXPECT_TRUE(shows("RANKSELECTWND")) << "picking a list leaves the choice open";
  EXPECT_EQ(server.requests("RListGet_en.php").back().target, "/CHN/RANK/RListGet_en.php?elem=0&clfl=1&pn=P1234567890");
  EXPECT_EQ(server.requests("RankRegist_en.php").size(), 1u) << "only the player's own list registers";
  EXPECT_FALSE(shows("RankText"));
  choose_tab("OwnListBTN");
  tap("RANKSELECTWND/CancelBTN");
  EXPECT_FALSE(shows("RANKSELECTWND"));
  // Coming back to the own list registers a second time, while the tab changes before it had left
  // the count at one.
  EXPECT_EQ(server.requests("RankRegist_en.php").size(), 2u);
  EXPECT_EQ(text("RankText"), "Among 250 players, your Rank is 3 .");
}

// Rows stand 143 apart, from the top of the list. A long name and numbers of 25 digits stay whole on their row.
TEST_F(Online, RankedRowsStand143ApartAndKeepLongTextsWhole) {
  ScriptedServer server;
  // 25 digits are more than a signed 64-bit number can hold, which has 19 at most, so the level
  // and the generation must be carried as text to come out whole.
  const std::string digits = "1234567890123456789012345";
  std::string list = "OK$";
  for (int i = 0; i < 5; ++i) {
    list +=
        fmt::format("P{},{},{},{},{},{}@0050,9,3,3,120,5,40,7,15,9,3;#", i, EncryptScript::EncStr("传说中的无敌勇者"),
                    digits, -9223372036854775807 + i, 9223372036854775807 - i, digits);
  }
  server.answer("RListGet_en.php", {list});
  server.answer("PRankGet_en.php", {"3;250"});
  start(PreparedSave().set("PL_ID", "P1234567890"));
  open_ranking();
  EXPECT_EQ(text("RANKITEM4/RPLAYERNAME"), "传说中的无敌勇者 Lv." + digits);
  EXPECT_EQ(text("RANKITEM4/RSEDAI"), digits + " generation");
  // Row 4 was given -9223372036854775807 + 4, which tests the grouping of digits behind a minus
  // sign near the lower end of the range.
  EXPECT_EQ(text("RANKITEM4/RPLAYERGOLD"), "-9,223,372,036,854,775,803");
  for (int i = 1; i < 5; ++i) {
    // The row before stands higher, and heights grow upwards, so its top minus this one's must be
    // +143.
    EXPECT_NEAR(drawn(fmt::format("RANKITEM{}/RankNo", i - 1)).top - drawn(fmt::format("RANKITEM{}/RankNo", i)).top,
                143, 0.01f);
  }
  const float first_row = drawn("RANKITEM0/RankNo").top, list_top = drawn("RankText").bottom - 8;
  // Together the two checks put the first row's text less than 59 below the list's top edge, which
  // is taken as 8 below the rank text.
  EXPECT_LT(first_row, list_top);
  EXPECT_GT(first_row, list_top - 59) << "the first row stands at the top of the list";
  expect_clean("ranking-long-texts");
}

TEST_F(Online, BeforeANameTheRankingRegistersNobody) {
  ScriptedServer server;
  server.answer("RListGet_en.php", {"OK$" + ranked_row(0)});
  start(PreparedSave().set("PL_ID", ""));
  open_ranking();
  EXPECT_EQ(text("RANKITEM0/RPLAYERNAME"), "Maximilian Lv.9999");
  // The list is still asked for, with an empty pn; just the registration and the own rank are left
  // out.
  EXPECT_EQ(server.requests("RListGet_en.php").at(0).target, "/CHN/RANK/RListGet_en.php?elem=0&clfl=0&pn=");
  EXPECT_TRUE(server.requests("RankRegist_en.php").empty());
  EXPECT_FALSE(shows("RankText"));
}

TEST_F(Online, AHostileRankingChangesNothingAndFreesTheScreen) {
  ScriptedServer server;
  const std::string list = "OK$" + ranked_row(0);
  server.answer("RListGet_en.php", {list});
  start();
  open_ranking();
  // The loop relies on a good list being on the screen already: after a failed reply, that list
  // must still be there.
  ASSERT_EQ(text("RANKITEM0/RPLAYERNAME"), "Maximilian Lv.9999");
  for (const Hostile& hostile : hostile_replies(list)) {
    server.answer("RListGet_en.php", hostile.reply, hostile.stall);
    // The server answers one request at a time, so the own rank waits behind a stalled list; whether it then comes
    // within the time limit hangs on the machine's load. An empty answer keeps the case the same on every machine.
    server.answer("PRankGet_en.php", hostile.stall > 0s ? ServerReply{""} : hostile.reply);
    choose_tab("LevelTAB");
    // A cut list still has its head, and its rows part has no row.
    const bool failed = says("Connection failed.");
    // Two outcomes are allowed: either the failure is announced and the old rows stay, or the
    // reply is taken as a list without rows and none is shown. Old rows without a message, or a
    // message over an emptied list, would fail.
    EXPECT_EQ(shows("RANKITEM0"), failed) << hostile.what;
    EXPECT_FALSE(shows("RankText")) << hostile.what;
    EXPECT_TRUE(can_tap("GoldTAB")) << hostile.what;
    // A good answer straight after each bad one shows that the failure left nothing behind that
    // blocks the next request.
    server.answer("RListGet_en.php", {list});
    choose_tab("GoldTAB");
    EXPECT_EQ(text("RANKITEM0/RPLAYERNAME"), "Maximilian Lv.9999") << hostile.what;
    // A message still on the screen from this round would be taken by says() for one of the next
    // round.
    wait(2.5);
  }
  // Of three rows one survives. The first lacks a field and the @, so it is dropped; the second
  // has a name that cannot be deciphered and shows "error" instead; the third has a gold value of
  // 20 digits, beyond a signed 64-bit number, and is dropped.
  server.answer("RListGet_en.php", {"OK$P1,x,1,2,3#P2,ab,4,5,6,7@#P3,ab,4,99999999999999999999,6,7@#"});
  choose_tab("LevelTAB");
  EXPECT_EQ(text("RANKITEM0/RPLAYERNAME"), "error Lv.4");
  EXPECT_FALSE(shows("RANKITEM1"));
}

TEST_F(Online, NoServerMeansAPoliteFailureEverywhere) {
  // No server is started in this test, so the ranking, the upload, the download and the version
  // check must each end in their own message.
  start(PreparedSave().set("PL_ID", ""));
  open_ranking();
  EXPECT_TRUE(says("Connection failed."));
  expect_clean("ranking-offline");
  escape();
  escape();
  open_transfer();
  tap({"UploadBTN", "SAVEWND/OKBTN"});
  sync();
  wait(0.2);
  EXPECT_EQ(text("INFOWND/iDetail"), "Connection failed. Please check.");
  tap("INFOWND/OKBTN");
  tap({"TransferBTN", "DownloadBTN"});
  type("SP123456789");
  tap("LOADWND/OKBTN");
  sync();
  wait(0.2);
  EXPECT_EQ(text("INFOWND/iDetail"), "Connection failed. Please check.");
  expect_clean("download-failed");
  tap("INFOWND/OKBTN");
  tap("VersionBTN");
  sync();
  wait(0.5);
  EXPECT_EQ(text("iDetail"), "\n\nCurrent version: 1.0.0\nConnection error.");
  expect_clean("version-offline");
}

TEST_F(Online, TheVersionCheckBlocksAndClears) {
  ScriptedServer server;
  // The third part lists blocked versions, and the game's own 1.0.0 is among them; KORBD then
  // keeps the version that was blocked.
  server.answer("VGET.php", {"var;1.0.4;1.0.5,1.0.0"});
  start();
  sync();
  wait(0.5);
  EXPECT_TRUE(shows("KINSHIWND"));
  EXPECT_EQ(saved().text("KORBD"), "1.0.0");
  expect_clean("blocked");
  wait(3.5);
  // Read just before the tap, so that a save made while the game is stopping would show as a
  // longer play time.
  const int64_t played = saved().number("PL_TIME");
  tap("KINSHIWND/OKBTN");
  // Agreeing ends the game, which reaches the test as an exception out of wait(). The second short
  // wait gives the end one more step to arrive in.
  EXPECT_THROW(
      {
        wait(1.5);
        wait(0.1);
      },
      std::runtime_error);
  EXPECT_EQ(saved().number("PL_TIME"), played) << "nothing is saved once the player has agreed to stop";

  // Version 1.0.0 is listed again, now with the second part empty and a fourth part filled: the
  // block is still shown, but KORBD reads v0.0.
  server.answer("VGET.php", {"var;;1.0.0;XX9XX GET06"});
  launch();
  sync();
  wait(0.5);
  EXPECT_TRUE(shows("KINSHIWND"));
  EXPECT_EQ(saved().text("KORBD"), "v0.0");
}

TEST_F(Online, TheVersionButtonShowsTheServersTextAsPlainText) {
  ScriptedServer server;
  // The placeholders {0} and %s must come out as they are, so the text may not pass through a
  // formatter as its pattern. The control character \x07 is dropped and the line break stays.
  server.answer("VSTR.php", {"Ver 1.0.6 {0} %s\x07\nFaster forging."});
  start();
  tap({"SettingsBTN", "VersionBTN"});
  sync();
  wait(0.5);
  EXPECT_EQ(text("iDetail"), "\n\nCurrent version: 1.0.0\nVer 1.0.6 {0} %s\nFaster forging.");
  expect_clean("version");
  tap("UPINFOWND/OKBTN");
  // The lower-case "ver" is not the head that the game looks for, so the reply counts as a failed
  // connection even though it arrived.
  server.answer("VSTR.php", {"ver 1.0.6"});
  tap("VersionBTN");
  sync();
  wait(0.5);
  EXPECT_EQ(text("iDetail"), "\n\nCurrent version: 1.0.0\nConnection error.");
}

TEST_F(Online, TheTransferWindowsCheckPlaceAndCode) {
  ScriptedServer server;
  server.answer("OvnToverGeten.php", {"NG"});
  start(PreparedSave().cleared_stages(1));
  // The transfer is refused outside the town, so the test enters a stage first and then reaches
  // the button through the settings.
  tap({"STAGEBTN", "STAGE_1", "StageGoBTN"});
  wait(1);
  tap("SettingsBTN");
  tap("TransferBTN");
  EXPECT_EQ(text("INFOWND/iDetail"), "You can only use this feature in the town.");
  EXPECT_FALSE(shows("ANCHANGEWND"));
}

TEST_F(Online, TheCodeEntryRefusesWhatCannotBeACode) {
  ScriptedServer server;
  server.answer("OvnToverGeten.php", {"NG"});
  start();
  open_transfer();
  expect_clean("transfer-menu");
  tap("DownloadBTN");
  expect_clean("code-entry");
  // Empty, with a space, with a # and with a hyphen: each is refused at once, and the entry window
  // stays open for another try.
  for (const char* code : {"", "SP 123456789", "SP#1", "SP-1"}) {
    type(code);
    tap("LOADWND/OKBTN");
    EXPECT_EQ(text("INFOWND/iDetail"), "Input error.") << code;
    tap("INFOWND/OKBTN");
    EXPECT_TRUE(shows("LOADWND")) << code;
  }
  // The characters & and = pass the entry check, so the request must escape them; unescaped,
  // "&x=1" would become a second parameter of the query.
  type("sp12&x=1");
  tap("LOADWND/OKBTN");
  EXPECT_FALSE(shows("LOADWND"));
  EXPECT_FALSE(shows("ANCHANGEWND"));
  sync();
  wait(0.2);
  EXPECT_EQ(text("INFOWND/iDetail"), "No Savadata found on server.");
  // Being request number 0, it also proves that the four refused codes never reached the server.
  EXPECT_EQ(server.requests("OvnToverGeten.php").at(0).target, "/CHN/TOVER/OvnToverGeten.php?elem=sp12%26x%3D1&pidp=");
  tap("INFOWND/OKBTN");
  // NG and NG2 are different refusals, and each has its own message.
  server.answer("OvnToverGeten.php", {"NG2"});
  tap({"TransferBTN", "DownloadBTN"});
  type("SP123456789");
  tap("LOADWND/OKBTN");
  sync();
  wait(0.2);
  EXPECT_EQ(text("INFOWND/iDetail"), "You can't transfer Savedata too many times.");
}

TEST_F(Online, AnUploadSendsTheRecordAndKeepsItsCode) {
  ScriptedServer server;
  // The OK is accepted inside a tag, while "Internal error" further down holds no OK and counts as
  // a failure.
  server.answer("OvnTover_en.php", {"<p>OK</p>"});
  // Starts without an id and with a code that is too short, so the upload has to make both anew
  // before it can send them.
  start(PreparedSave().set("PL_ID", "").set("PUB_STR", "SP12").level(33).gold(-77));
  open_transfer();
  tap("UploadBTN");
  expect_clean("upload-confirmation");
  tap("SAVEWND/OKBTN");
  EXPECT_FALSE(shows("ANCHANGEWND"));
  sync();
  wait(0.2);
  const std::string code = saved().text("PUB_STR");
  // SP and nine digits, the first of them not zero, so "SP12" cannot have been kept.
  EXPECT_THAT(code, testing::MatchesRegex("SP[1-9][0-9]{8}"));
  const std::string id = saved().text("PL_ID");
  EXPECT_THAT(id, testing::MatchesRegex("P[0-9]{10}"));
  EXPECT_THAT(text("INFOWND2/iDetail"), testing::EndsWith("\n\nCode: " + code));
  expect_clean("uploaded");
  tap("INFOWND2/OKBTN");

  const ServerRequest form = server.requests("OvnTover_en.php").at(0);
  const std::vector<std::string> order = {"pid",       "common",    "sslist",       "invlist",  "eqlist",
                                          "petlist",   "arclist",   "artlist",      "pidp",     "maplist",
                                          "slatelist", "eqcollist", "eqcolflglist", "flgmanage"};
  EXPECT_EQ(names_of(form, order), order);
  EXPECT_EQ(form.fields.at("pid"), id);
  EXPECT_EQ(form.fields.at("pidp"), code);
  const std::vector<std::string> common = split(form.fields.at("common"), ',');
  // The download test below builds its record with the same 83 values; the assertion also guards
  // the indexes that follow.
  ASSERT_EQ(common.size(), 83u);
  EXPECT_EQ(common[0], "Hero");
  // The name goes out twice, plain and enciphered; a restore later trusts the second.
  EXPECT_EQ(common[1], EncryptScript::EncStr("Hero"));
  EXPECT_EQ(common[3], id);
  EXPECT_EQ(common[4], "33");
  EXPECT_EQ(common[5], "-77");
  EXPECT_EQ(form.fields.at("invlist"), "0001,50;0006,50XX");
  // Each piece is closed by a semicolon and the bags are parted by colons, so empty bags leave
  // colons with nothing between them.
  EXPECT_EQ(form.fields.at("eqlist"),
            "6000,0,0,0,0,0,0,0,0,0,1,0,0,0,0;:6001,1,0,0,0,0,0,0,0,0,1,0,0,0,0;:"
            "6002,2,0,0,0,0,0,0,0,0,1,0,0,0,0;::::");
  EXPECT_EQ(form.fields.at("arclist"), ":::::");
  EXPECT_EQ(form.fields.at("petlist"), "");

  server.answer("OvnTover_en.php", {"Internal error"});
  tap({"TransferBTN", "UploadBTN", "SAVEWND/OKBTN"});
  sync();
  wait(0.2);
  EXPECT_EQ(text("INFOWND/iDetail"), "Connection failed. Please check.");
  // Once a valid code is kept, a further upload sends the same one again, even when the server
  // then refuses it.
  EXPECT_EQ(server.requests("OvnTover_en.php").at(1).fields.at("pidp"), code);
}

TEST_F(Online, TheBackgroundUploadWaitsForTheFourthLaunch) {
  ScriptedServer server;
  server.answer("OvnTover_chn_S.php", {"OK"});
  // Two launches are already counted, so this start is the third and the restart below is the
  // fourth.
  start(PreparedSave().launches(2));
  wait(20);
  sync();
  EXPECT_TRUE(server.requests("OvnTover_chn_S.php").empty());
  restart();
  // Nothing may have been sent after 16 s and one upload must have been after 18 s, which pins the
  // delay between the two.
  wait(16);
  EXPECT_TRUE(server.requests("OvnTover_chn_S.php").empty());
  wait(2);
  sync();
  ASSERT_EQ(server.requests("OvnTover_chn_S.php").size(), 1u);
  EXPECT_EQ(server.requests("OvnTover_chn_S.php")[0].fields.at("pid"), "P1000000001");
  EXPECT_FALSE(shows("INFOWND") || shows("INFOWND2"));
  // Another 30 s show that the upload is made once in a run and not repeated on a timer.
  wait(30);
  EXPECT_EQ(server.requests("OvnTover_chn_S.php").size(), 1u);
}

TEST_F(Online, AHostileDownloadChangesNothing) {
  ScriptedServer server;
  start(middle_game());
  const SavedFile before = saved();
  // Begins like a good record but holds no list of values, so even the unspoilt text would not be
  // a save.
  const std::string record = "OK#" + std::string(300, '1');
  std::vector<Hostile> cases = hostile_replies(record);
  // The count of 83 values is right, so this case gets past a check of the form and must be
  // stopped by the values themselves.
  cases.push_back(
      {"values out of range", {"OK#" + join(std::vector<std::string>(83, "-5"), ",") + "#" + std::string(11, '#')}});
  // NG at the start of a longer text is not the server's "not found": the failure message is
  // expected, not the one about missing save data.
  cases.push_back({"a record that holds NG", {"NG" + std::string(30, 'x')}});
  open_transfer();
  for (const Hostile& hostile : cases) {
    server.answer("OvnToverGeten.php", hostile.reply, hostile.stall);
    download("SP123456789");
    EXPECT_EQ(text("INFOWND/iDetail"), "Connection failed. Please check.") << hostile.what;
    tap("INFOWND/OKBTN");
    EXPECT_TRUE(can_tap("TransferBTN")) << hostile.what;
    // The failed download has closed the transfer window, so it is opened again for the next case.
    tap("TransferBTN");
    for (const char* key : {"PL_LV", "PL_GOLD", "PL_NAME_E", "E_INV_LIST_GL", "PET_INV_LIST", "SLATELIST"}) {
      EXPECT_EQ(saved().raw(key), before.raw(key)) << hostile.what << " " << key;
    }
  }
}

TEST_F(Online, ADownloadShowsThatItWaitsAndHoldsTheGameStill) {
  ScriptedServer server;
  // A stall of 3 s keeps the waiting window up for the checks, yet lies well inside the limit of
  // 15 s, so the answer still counts.
  server.answer("OvnToverGeten.php", {"NG"}, 3s);
  start();
  open_transfer();
  tap("DownloadBTN");
  type("SP123456789");
  tap("LOADWND/OKBTN");
  EXPECT_TRUE(shows("ServerWaitWindow"));
  EXPECT_EQ(text("ServerWaitWindow/Limit"), "The server has 15 seconds to answer.");
  expect_clean("download-waiting");
  EXPECT_TRUE(buttons().empty()) << "nothing may change the game that the reply may replace";
  // Escape must neither give up the wait nor open the question about leaving the game.
  escape();
  EXPECT_FALSE(shows("EXITWND"));
  EXPECT_TRUE(shows("ServerWaitWindow"));
  sync();
  wait(0.2);
  EXPECT_FALSE(shows("ServerWaitWindow"));
  EXPECT_EQ(text("INFOWND/iDetail"), "No Savadata found on server.");
  tap("INFOWND/OKBTN");
  EXPECT_TRUE(can_tap("TransferBTN"));
}

TEST_F(Online, AServerWithTheWrongCertificateIsNoServer) {
  // The reply is a good ranking, so a row on the screen would mean that the game had accepted a
  // server whose certificate names another host.
  const TestServer impostor([](const ServerRequest&) { return ServerReply{"OK$" + ranked_row(0)}; },
                            {.certified_names = "DNS:elsewhere.invalid"});
  start(middle_game());
  const SavedFile before = saved();
  open_ranking();
  EXPECT_TRUE(says("Connection failed."));
  EXPECT_FALSE(shows("RANKITEM0"));
  escape();
  escape();
  open_transfer();
  download("SP123456789");
  EXPECT_EQ(text("INFOWND/iDetail"), "Connection failed. Please check.");
  EXPECT_EQ(saved().raw("E_INV_LIST_GL"), before.raw("E_INV_LIST_GL"));
  // The connection has to fail while it is being set up, before a request with the player's id or
  // code is sent.
  EXPECT_TRUE(impostor.requests().empty());
}

// The stand-in server, started as a person would start it.
class LocalServer {
 public:
  // Port 0 lets the system pick a free port, so the address is known only from the line that the
  // server prints when it starts.
  explicit LocalServer(const std::filesystem::path& folder)
      : process_({program_dir() / "local-server", "--data-dir", folder, "--port", "0"}) {
    // If the server ends without a line, the text is empty, the pattern does not match and the
    // constructor throws instead of leaving half-filled settings.
    const std::string line = process_.read_line().value_or("");
    std::smatch found;
    if (!std::regex_search(line, found, std::regex("--server (\\S+) --ca-file (\\S+)"))) {
      throw std::runtime_error("the local server said " + line);
    }
    settings().server_host = found[1];
    settings().ca_file = found[2].str();
  }
  ~LocalServer() {
    // The settings are shared by the whole process; left filled, they would send the next test to
    // a server that is gone.
    settings().server_host.clear();
    settings().ca_file.clear();
    process_.signal(SIGTERM);
    process_.finish();
  }

 private:
  ChildProcess process_;
};

TEST_F(Online, ASaveMovesWholeToANewGame) {
  // Declared before the server, so the folder with its records is removed after the server has
  // stopped.
  const TempDir records;
  const LocalServer server(records.path());
  PreparedSave game = maxed_game();
  game.set_raw("GQDGLL", EncryptScript::EncStr("0050,0051"));
  game.set_raw("GQDGLLFL", EncryptScript::EncStr("1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"));
  start(game);
  open_transfer();
  const std::string code = upload();
  ASSERT_THAT(text("INFOWND2/iDetail"), testing::EndsWith("Code: " + code));
  const SavedFile first = saved();
  quit();

  // The empty id must be replaced by the record's, while the volume of 0.2 belongs to this
  // computer and must survive the download.
  start(PreparedSave().set("PL_ID", "").set("BGM_V", "0.2"));
  open_transfer();
  download(code);
  expect_clean("downloaded");
  EXPECT_EQ(text("INFOWND/iDetail"), "Done.");
  // Compares what the download itself wrote: the game is ended without quit(), so nothing that a
  // normal exit might save can help.
  kill();
  launch();
  const SavedFile second = saved();
  for (const char* key : {"PL_NAME_E",    "PL_ID",        "PL_LV",         "PL_EXP",        "PL_GOLD",
                          "PL_ORVANE",    "PL_ORBK",      "PL_RC",         "PL_GRASS",      "PL_SOUL",
                          "PL_EQINVSIZE", "PL_ACCAR",     "SHOP_RENSEILV", "PL_TIMEBER",    "PL_MATERIAL_POINT",
                          "ART_LIST",     "ROKUTEN",      "RENO_LIST_GL1", "RENO_LIST_GL2", "PLSTR",
                          "PLLUK",        "S_ATK_ARRAY",  "S_PS_ARRAY",    "STAGE_L_F",     "STAGE_L_C",
                          "STAGE_L_FR",   "STAGE_L_F_SP", "C_INV_LIST_GL", "O_INV_LIST_GL", "PET_INV_LIST"}) {
    // A key that neither save has is passed over, but one that is in just one of them is still
    // compared.
    if (first.has(key) || second.has(key)) {
      EXPECT_EQ(second.text(key), first.text(key)) << key;
    }
  }
  for (const char* key : {"NLC_LABEL", "NLC_LABEL2", "PUBLISH4", "G_CM", "PL_MACS"}) {
    EXPECT_EQ(second.number(key), first.number(key)) << key;
  }
  for (const char* collection_key : {"GQDGLL", "GQDGLLFL"}) {
    EXPECT_EQ(second.raw(collection_key), first.raw(collection_key)) << collection_key;
  }
  // What the transfer changes on purpose: bag pieces come back locked and not worn, but for the first weapon, which
  // the item window of a fresh start has selected; stored ones unlocked, slates locked; the settings and the code are
  // the new computer's.
  const auto normal = [](EquipmentLists lists, bool locked) {
    // The lists come in by value, so the flags are evened out in a copy and the saves keep theirs
    // for the stricter comparison below.
    for (auto& pieces : lists) {
      for (EQUIP_INV_C& piece : pieces) {
        piece.EQFLG = false;
        piece.LOCKFLG = locked;
      }
    }
    return lists;
  };
  EXPECT_EQ(normal(second.bags(), true), normal(first.bags(), true));
  EquipmentLists worn = normal(first.bags(), true);
  ASSERT_FALSE(worn[0].empty());
  // The first comparison ignores who wears what; this one demands the exact flags, with the first
  // piece of the first bag worn and no other.
  worn[0][0].EQFLG = true;
  EXPECT_EQ(second.bags(), worn);
  EXPECT_EQ(second.storage(), normal(first.storage(), false));
  std::vector<SLATE_C> slates = first.slates();
  for (SLATE_C& slate : slates)
    slate = {slate.CROWN_A, slate.CROWN_B, slate.SLATE_REM, slate.SLATE_LV, slate.SLATE_RATE, 1, 0};
  EXPECT_EQ(second.slates(), slates);
  EXPECT_EQ(second.number("EXP_FLG"), 1);
  EXPECT_EQ(second.text("PUB_STR"), "");
  EXPECT_EQ(second.text("BGM_V"), "0.2");
  EXPECT_EQ(text("PlayerName"), "传说中的无敌勇者\u3000 < Lv.9999 >");
}

TEST_F(Online, ARestoreWearsThePieceAtTheItemWindowsSelectedRow) {
  const TempDir records;
  const LocalServer server(records.path());
  const auto helmet = [](const char* id, int plus) {
    EQUIP_INV_C piece = make_piece(id);
    piece.PLUSVALUE = plus;
    return piece;
  };
  // The added helmet becomes the second piece of its bag, row 1 counted from 0, because a new game
  // already has one there.
  start(PreparedSave().piece(helmet("0152", 7)));
  open_transfer();
  const std::string code = upload();
  quit();

  // On the new computer the player looked at the second helmet before downloading; that row of the restored bag holds
  // another piece.
  start(PreparedSave().piece(helmet(item::kDiamondHelmet, 5)));
  tap({"ItemsBTN", "EQITEMBTN", "EQ2", "EITEM2"});
  // Makes sure that row 1 is the selected one and holds the other helmet before the restore
  // replaces the bag under it.
  ASSERT_EQ(text("ITEMN"), "Diamond Helmet+5 [Common]");
  escape();
  open_transfer();
  download(code);
  ASSERT_EQ(text("INFOWND/iDetail"), "Done.");

  const SavedFile restored = saved();
  for (int slot = 0; slot < 6; ++slot) {
    for (size_t row = 0; row < restored.bag(slot).size(); ++row) {
      // Exactly one piece in the six bags may be worn: the one in slot 2, row 1, where the
      // selection stood.
      EXPECT_EQ(restored.bag(slot)[row].EQFLG, slot == 2 && row == 1) << slot << " " << row;
    }
  }
  tap({"INFOWND/OKBTN", "INFOWND2/OKBTN", "SETTINGWND/CloseBTN", "ItemsBTN", "EQITEMBTN"});
  // No [E] before the name: the first weapon stays unworn here, as the selection was on the
  // helmets.
  EXPECT_EQ(text("EITEM1/ItemName"), "Rusty Sword");
  tap("EQ2");
  // The worn helmet is listed first, although the saved bag holds it in row 1.
  EXPECT_EQ(text("EITEM1/ItemName"), "[E] Iron Helmet+7");
  expect_clean("restored-helmet-worn");
}

// A restore shows and keeps the name that its enciphered copy holds, whatever plain name the record sends beside it.
TEST_F(Online, ARestoredNameIsTheDecipheredOne) {
  ScriptedServer server;
  server.answer("OvnTover_en.php", {"OK"});
  start(PreparedSave().name("传说中的无敌勇者").level(40));
  open_transfer();
  upload();
  // The download record is built from the game's own upload, so everything except the changed
  // plain name is a valid save.
  const ServerRequest request = server.requests("OvnTover_en.php").at(0);
  std::vector<std::string> common = split(request.fields.at("common"), ',');
  ASSERT_EQ(common.at(0), "传说中的无敌勇者");
  common[0] = "Someone Else";
  std::string record = "OK#" + join(common, ",");
  // The record wants the parts in this sequence, which is not that of the upload form: eqlist, for
  // one, comes after maplist here.
  for (const char* part : {"sslist", "invlist", "petlist", "arclist", "artlist", "maplist", "eqlist", "slatelist",
                           "eqcollist", "eqcolflglist", "flgmanage"}) {
    record += "#" + request.fields.at(part);
  }
  server.answer("OvnToverGeten.php", {record});
  quit();

  start(PreparedSave().name("Aki"));
  open_transfer();
  download("SP123456789");
  ASSERT_EQ(text("INFOWND/iDetail"), "Done.");
  EXPECT_EQ(text("PlayerName"), "传说中的无敌勇者\u3000 < Lv.40 >");
  EXPECT_EQ(saved().level(), 40);
  // The first check could pass on a name held in memory; after a restart it must come out of the
  // save.
  restart();
  EXPECT_EQ(text("PlayerName"), "传说中的无敌勇者\u3000 < Lv.40 >");
}

// A debt takes the stage window's list switch away, but not from the hidden list: a download of a game in debt, made
// while the hidden stages were shown, would otherwise leave no way back to the normal ones in this run.
TEST_F(Online, ADownloadedDebtLeavesTheWayBackFromTheHiddenStages) {
  const TempDir records;
  const LocalServer server(records.path());
  start(PreparedSave().gold(-5'000));
  open_transfer();
  const std::string code = upload();
  quit();

  // Money in hand and two cleared stages make the list switch usable, so the hidden list can be on
  // before the debt arrives.
  start(PreparedSave().gold(1'000).cleared_stages(2));
  tap({"STAGEBTN", "REVERSEBTN"});
  ASSERT_TRUE(says("Switched to Hidden Stage."));
  tap("STAGEWND/CloseBTN");
  open_transfer();
  download(code);
  ASSERT_EQ(text("INFOWND/iDetail"), "Done.");
  // Confirms that the debt has arrived; without it the checks below would pass for the wrong
  // reason.
  EXPECT_EQ(saved().text("PL_GOLD"), "-5000");

  tap({"INFOWND/OKBTN", "INFOWND2/OKBTN", "SETTINGWND/CloseBTN", "STAGEBTN"});
  // The choice of list outlives the download, which is why the button must still be there in debt.
  EXPECT_EQ(text("STAGEWND/Title"), "Hidden Stages");
  EXPECT_EQ(text("REVERSEBTN/Text"), "Show normal");
  expect_clean("hidden-stages-in-debt");
  tap("REVERSEBTN");
  EXPECT_EQ(text("STAGEWND/Title"), "Stages");
  tap({"STAGEWND/CloseBTN", "STAGEBTN"});
  // Once back on the normal list, the usual rule for a debt applies again, also after the window
  // was closed and reopened.
  EXPECT_FALSE(can_tap("REVERSEBTN")) << "in debt the normal list has no switch";
}

}  // namespace
