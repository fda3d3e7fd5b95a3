#include "support/game_test.h"

namespace {

using CurrencyBar = GameTest;

// Ten digits fit a cell; a larger gem count is shown in billions and up, cut to three figures and never rounded up.
TEST_F(CurrencyBar, ALargeGemCountIsShortenedToFitItsCell) {
  const std::vector<std::pair<int64_t, std::string>> cases = {
      {9'999'999'999, "9999999999"},
      {12'345'678'901, "12.3B"},
      {999'999'999'999, "999B"},
      {1'009'000'000'000, "1.00T"},
      {9'223'372'036'854'775'807, "9.22Qi"},
  };
  for (const auto& [gems, shown] : cases) {
    start(PreparedSave().gems(gems));
    EXPECT_EQ(text("MMat06/Text"), shown) << gems;
    tap({"PetsBTN"});
    EXPECT_EQ(text("PETWND/Currencies/Mat06/Text"), shown) << gems;
    expect_clean("gems_" + std::to_string(gems));
  }
}

}  // namespace
