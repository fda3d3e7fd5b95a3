#include <limits>

#include "support/game_test.h"

namespace {

using CurrencyBar = GameTest;

// Each count in full, however long, on the HUD's bar and on those of the pet and the trade window.
TEST_F(CurrencyBar, EveryBarShowsTheWholeNumber) {
  constexpr int kMostOfAMaterial = std::numeric_limits<int>::max();
  const std::vector<std::pair<int64_t, std::string>> cases = {
      {0, "0"},
      {12'345'678'901, "12345678901"},
      {std::numeric_limits<int64_t>::max(), "9223372036854775807"},
  };
  for (const auto& [gems, shown] : cases) {
    SCOPED_TRACE(shown);
    start(PreparedSave().gems(gems).materials(kMostOfAMaterial).orbs(kMostOfAMaterial));
    EXPECT_EQ(text("MMat06/Text"), shown);
    EXPECT_EQ(text("MMat05/Text"), "2147483647");
    expect_clean("gems-" + shown);
    tap("PetsBTN");
    EXPECT_EQ(text("PMaterialGroups/Mat06/Text"), shown);
    EXPECT_EQ(text("PMaterialGroups/Mat07/Text"), "2147483647");
    expect_clean("pet-gems-" + shown);
    tap({"PETWND/CloseBTN", "ExchangeBTN", "TradeBTN"});
    EXPECT_EQ(text("MaterialGroups/Mat06/Text"), shown);
    expect_clean("trade-gems-" + shown);
    quit();
  }
}

// The Mecha's converter refreshes the HUD's bar alone. The pet and the trade window still open on the counts of now.
TEST_F(CurrencyBar, AWindowOpensOnTheCountsThatTheHudAloneWasToldOf) {
  start(PreparedSave().set("PL_BSVER", 1).set_entry("RENO_LIST_GL2", 0, 3).materials(0).material(MAT_KIND::kGrass, 43));
  tap("PetsBTN");
  EXPECT_EQ(text("PMaterialGroups/Mat01/Text"), "0");
  tap("PETWND/CloseBTN");
  tap({"2FBTN", "3FBTN", "RENOOBJ_B1", "R_P", "Convert10BTN"});
  EXPECT_EQ(text("MMat01/Text"), "5");
  tap({"MATCHANGEWND/CloseBTN", "PetsBTN"});
  EXPECT_EQ(text("PMaterialGroups/Mat00/Text"), "3");
  EXPECT_EQ(text("PMaterialGroups/Mat01/Text"), "5");
  tap({"PETWND/CloseBTN", "2FBTN", "1FBTN", "ExchangeBTN", "TradeBTN"});
  EXPECT_EQ(text("MaterialGroups/Mat01/Text"), "5");
}

}  // namespace
