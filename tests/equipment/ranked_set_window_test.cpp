// A ranked player's equipped set, reached from the ranking.
#include "core/save_codecs.h"
#include "support/game_test.h"
#include "support/test_server.h"

namespace {

using RankedSetWindow = GameTest;

// The ranking sends two records for this player, the second of a rank that does not exist. The hero's own set, shown
// just before, must not fill the rest.
TEST_F(RankedSetWindow, ASetOfFewerThanSixRecordsLeavesTheRestEmpty) {
  const std::string row = "P1000000001," + EncryptScript::EncStr("Aldo") +
                          ",50,1000,100,2@0050,9,3,3,120,5,40,7,15,9,3;0050,2,7,0,0,0,0,0,0,0,0;#";
  const TestServer server([&](const ServerRequest& request) {
    if (request.path.ends_with("RListGet_en.php")) return ServerReply{.body = "OK$" + row};
    if (request.path.ends_with("PRankGet_en.php")) return ServerReply{.body = "1;1"};
    return ServerReply{.body = "OK"};
  });
  start(PreparedSave().set("PL_ID", "P1234567890"));
  tap({"ItemsBTN", "EQITEMBTN", "ALLEQBTN"});
  ASSERT_NE(text("EQN2"), "");
  tap({"EQUIPALLWND/CloseBTN", "ITEMWND/CloseBTN", "AbilityBTN", "RankingBTN"});
  wait(0.5);
  sync();
  wait(1);
  sync();
  tap("RANKITEM0/PlayerDetailBtn");
  EXPECT_EQ(text("PLAYERNAMES_RANK"), "Aldo");
  EXPECT_EQ(text("EQN0"), "RE9_Bronze SwordULT+9");
  EXPECT_EQ(text("EQN1"), "Bronze Sword+2");
  for (int slot = 2; slot < 6; ++slot) EXPECT_EQ(text(fmt::format("EQN{}", slot)), "-") << slot;
  expect_clean("ranked-short-set");
  // Of an unknown rank the details print the stat without a rank's multiplier: 14 and 1 a level, at +2.
  tap("EQ_DETAILBTN1");
  EXPECT_EQ(text("eg_basev"), "Attack+16");
  expect_clean("ranked-unknown-rank");
}

}  // namespace
