/*
 * Plays through the windows that bring gifts: daily coins, the paid debt, the gift for ten hours
 * and the return bonus. The fixture's clock sets the date, wait() lets the game reach the moment
 * when a window is due, and the save then shows what was really given. Several tests launch the
 * game again to prove that a gift is not repeated.
 */
#include "support/game_test.h"

namespace {

class Gifts : public GameTest {
 protected:
  // Whether this day's launch brings coins. Takes them.
  bool coins_on(const char* day) {
    clock = fmt::format("2026-{}T12:00:00Z", day);
    restart();
    wait(4);
    const bool given = shows("LOGINWND");
    if (given) tap("LOGINWND/OKBTN");
    return given;
  }
};

TEST_F(Gifts, CoinsComeOnEachDifferentDayOfTheMonthFromTheSecondLaunch) {
  start(PreparedSave().set("VCASTS", 0));
  wait(5);
  EXPECT_FALSE(shows("LOGINWND"));

  // What counts is the day of the month alone: 5 March brings coins, 5 April does not because the
  // number is the same, and 4 May does again.
  EXPECT_TRUE(coins_on("03-05"));
  const int64_t coins = saved().number("PL_DMAGS");
  EXPECT_THAT(coins, testing::AnyOf(1, 2, 3));
  EXPECT_FALSE(coins_on("03-05"));
  EXPECT_FALSE(coins_on("04-05"));
  EXPECT_EQ(saved().number("PL_DMAGS"), coins);
  EXPECT_TRUE(coins_on("05-04"));
}

TEST_F(Gifts, CoinsFollowTheMonthsEndWhileTheGameRuns) {
  // Midnight passes after 300 s, but the window comes between 990 and 1010 s, so the date is
  // looked at now and then and not at the turn of the day. The stored day goes from 31 to 1, which
  // must count as a new day although it is smaller.
  clock = "2026-03-31T23:55:00Z";
  start(PreparedSave().launches(1).set("VCASTS", 31).set("PL_DMAGS", 10));
  wait(990);
  EXPECT_FALSE(shows("LOGINWND"));
  wait(20);
  EXPECT_EQ(text("COINV"), fmt::format("Obtained {} Coins!", saved().number("PL_DMAGS") - 10));
  EXPECT_EQ(saved().number("VCASTS"), 1);
  expect_clean("login_coins");
}

TEST_F(Gifts, CoinsAreTradedAtTheExchange) {
  start(PreparedSave().set("PL_DMAGS", 3));
  tap({"ExchangeBTN", "TradeBTN", "Tab3"});
  wait(0.3);
  expect_clean("coin_trades");
  // Costs all three coins, so the next trade has to be refused and must leave the coins and the
  // inventory alone.
  tap("Coin1005/BuyBTN");
  EXPECT_EQ(text("Mat0C/Text"), "0");
  tap("Coin0018/BuyBTN");
  EXPECT_TRUE(says("No enough coin"));
  EXPECT_EQ(saved().number("PL_DMAGS"), 0);
  EXPECT_EQ(saved().item_count("1005"), 3);
  EXPECT_EQ(saved().item_count("0018"), 0);
}

TEST_F(Gifts, ThePaidDebtIsAnnouncedOnce) {
  // A debt of a single coin is still a debt; exactly 0 counts as paid.
  for (const auto& [gold, announced] : {std::pair{-1, false}, {0, true}}) {
    start(PreparedSave().set("PLGEF", 0).gold(gold));
    wait(31);
    EXPECT_EQ(shows("SYAKKINWND"), announced) << gold;
  }
  expect_clean("debt_paid");
  kill();
  launch();
  wait(31);
  EXPECT_FALSE(shows("SYAKKINWND"));
}

TEST_F(Gifts, TenHoursOfPlayBringOneGiftFromTheThirdLaunch) {
  // The ten hours are already full at this second launch, so the missing window is due to the
  // number of launches.
  start(PreparedSave().launches(1).set("MCASTS7", 200).set("PL_TIME", 36'000));
  wait(9);
  EXPECT_FALSE(shows("HOTENWND"));

  restart();
  wait(9);
  EXPECT_EQ(text("HOTENWND/Gift5/Name"), "Reborn Book");
  expect_clean("ten_hours");
  kill();
  launch();
  wait(9);
  EXPECT_FALSE(shows("HOTENWND"));
  EXPECT_EQ(saved().orbs(), 1500);
  EXPECT_EQ(saved().item_count("7011"), 50);
  EXPECT_EQ(saved().item_count("0030"), 5);
}

TEST_F(Gifts, TheReturnBonusIsGrantedOnClosingItsWindow) {
  start(PreparedSave().last_seen(*parse_utc("2026-03-10T11:00:00Z")));
  expect_clean("return_icon");
  tap("CONGICON");
  // The part after 14000 is 69.12 and is rounded down.
  EXPECT_EQ(text("EXPValue"), "EXP + 14069");  // 14000 + 80 x 0.72 x 1.2
  expect_clean("return_bonus");
  // Opening the window grants nothing yet.
  EXPECT_EQ(saved().decimal("PL_EXP_ALL"), 0);

  tap("CONGWND/OKBTN");
  EXPECT_EQ(saved().decimal("PL_EXP_ALL"), 14'069);
  EXPECT_FALSE(can_tap("CONGICON"));
  wait(0.2);
  // That leaves 1,441, less than level 18 costs.
  EXPECT_EQ(saved().level(), 17);  // levels 2 to 17 cost 12,628
}

}  // namespace
