// The free offers, the orb shop's free orbs and the review invitation, played by touch.
#include <fmt/format.h>

#include <regex>

#include "support/game_test.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int kMaterials = 5000;

class Offers : public GameTest {
 protected:
  void open_orb_shop() { tap({"2FBTN", "SHOPOBJ"}); }
  std::string orb_label() { return text("ORBREWARDBTN/Text"); }

  // The number between the two texts of a result line.
  int64_t number_in(const std::string& text, const std::string& before, const std::string& after) {
    std::smatch found;
    EXPECT_TRUE(std::regex_search(text, found, std::regex(before + "(\\d+)" + after))) << text;
    return found.empty() ? -1 : std::stoll(found.str(1));
  }
};

TEST_F(Offers, TheMaterialOfferComesEveryTenMinutesAndIsSavedWhenTaken) {
  start(PreparedSave().launches(1).set("PL_ACC_STAGE", 10).retirements(23).materials(kMaterials).gems(100));
  wait(590);
  EXPECT_FALSE(can_tap("MOVIEICONS"));
  wait(15);
  tap("MOVIEICONS");

  // 10 × 6 + 80 of each; 40 to 55 gems and a fifth of the 23 retirements.
  const std::string result = text("KEKKA");
  EXPECT_TRUE(result.starts_with("each material140pieces and 1 Adventurer Record, Orvane Gem")) << result;
  const int64_t gems = number_in(result, "Orvane Gem", "obtained\\.");
  EXPECT_THAT(gems, AllOf(Ge(44), Le(59)));
  expect_clean("material_offer");

  const SavedFile file = saved();
  for (int kind = 0; kind < 6; ++kind) EXPECT_EQ(file.material(kind), kMaterials + 140) << kind;
  EXPECT_EQ(file.gems(), 100 + gems);
  EXPECT_EQ(file.item_count("0018"), 1);
  EXPECT_EQ(file.number("PLDACC"), 1);
  EXPECT_TRUE(says(std::to_string(kMaterials + 140)));  // the currency bar has it too

  tap("MVCHECKWND/OKBTN");
  EXPECT_FALSE(can_tap("MOVIEICONS"));
  wait(590);
  EXPECT_FALSE(can_tap("MOVIEICONS"));
  wait(15);
  EXPECT_TRUE(can_tap("MOVIEICONS"));
}

TEST_F(Offers, TheMaterialOffersGemsStopAtTheirCeiling) {
  start(PreparedSave().launches(1).retirements(200000).gems(0));
  wait(605);
  tap("MOVIEICONS");
  EXPECT_EQ(text("KEKKA"), "each material80pieces and 1 Adventurer Record, Orvane Gem32767obtained.");
  EXPECT_EQ(saved().gems(), 32767);
}

TEST_F(Offers, TheOrbOfferWaitsForTheSecondLaunch) {
  start(PreparedSave().launches(0).orbs(5));
  wait(620);
  tap("AbilityBTN");
  EXPECT_FALSE(can_tap("MOVIEICONS2"));
  tap("MENUWND/CloseBTN");

  restart();
  wait(620);
  tap("AbilityBTN");
  expect_clean("orb_offer");
  tap("MOVIEICONS2");
  const int64_t orbs = number_in(text("KEKKA"), "^Obtained", "Orbs\\.$");
  EXPECT_THAT(orbs, AllOf(Ge(10), Le(17)));
  EXPECT_EQ(saved().orbs(), 5 + orbs);
  EXPECT_EQ(saved().number("PLDACC"), 1);
  tap("MVCHECKWND/OKBTN");
  EXPECT_FALSE(can_tap("MOVIEICONS2"));
}

TEST_F(Offers, TheFreeOrbsLockTheButtonForHalfAnHourThroughAKillAndARestart) {
  start(PreparedSave().orbs(40));
  open_orb_shop();
  EXPECT_EQ(orb_label(), "观看广告");
  tap("ORBREWARDBTN");
  EXPECT_TRUE(says("获得了30个光珠"));
  expect_clean("free_orbs_alert");
  tap("PUBALERTWND/OKBTN");
  EXPECT_EQ(text("SHOPPANEL/ShopMatG/ORB_IMG/Count"), "70");
  wait(3);
  EXPECT_EQ(orb_label(), "00:29:57");
  EXPECT_FALSE(can_tap("ORBREWARDBTN"));
  expect_clean("free_orbs_locked");

  // The orbs and the lock are on disk together at once, so a power cut keeps both.
  kill();
  EXPECT_EQ(saved().orbs(), 70);
  clock = "2026-03-10T12:10:00Z";
  launch();
  open_orb_shop();
  // Ten minutes, less the moments between the click and the power cut, and the title's.
  EXPECT_THAT(orb_label(), testing::AnyOf("00:20:00", "00:20:01", "00:20:02"));
  EXPECT_FALSE(can_tap("ORBREWARDBTN"));

  // Five minutes in, then gone for twenty-five: the half hour is over.
  wait(300);
  quit();
  clock = "2026-03-10T12:40:05Z";
  launch();
  open_orb_shop();
  EXPECT_EQ(orb_label(), "观看广告");
  tap("ORBREWARDBTN");
  tap("PUBALERTWND/OKBTN");
  EXPECT_EQ(saved().orbs(), 100);
}

TEST_F(Offers, TheReviewInvitationComesOnceToALoyalPlayerOutOfDebt) {
  struct Case {
    int launches, retirements, gold;
    bool invited;
  };
  for (const Case& c : {Case{13, 10, 0, false}, Case{14, 10, -1, false}, Case{14, 9, 5, false}}) {
    start(PreparedSave().launches(c.launches).retirements(c.retirements).gold(c.gold).set("PL_RFLG", 0));
    wait(62);
    EXPECT_EQ(can_tap("REVICONS"), c.invited) << c.launches << " " << c.retirements << " " << c.gold;
  }

  start(PreparedSave().launches(14).retirements(10).gold(0).set("PL_RFLG", 0));
  wait(58);
  EXPECT_FALSE(can_tap("REVICONS"));
  wait(4);
  tap("REVICONS");
  expect_clean("review_invitation");
  EXPECT_EQ(saved().number("PL_RFLG"), 1);
  tap("StoreBTN");
  tap("ShareBTN");
  EXPECT_TRUE(shows("REVIEWWND"));
  tap("REVIEWWND/CloseBTN");
  EXPECT_FALSE(shows("REVIEWWND"));
  wait(1);
  EXPECT_TRUE(can_tap("SettingsBTN"));  // only the window went
  EXPECT_FALSE(can_tap("REVICONS"));

  restart();
  wait(62);
  EXPECT_FALSE(can_tap("REVICONS"));
}

}  // namespace
