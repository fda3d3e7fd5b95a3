#include "support/game_test.h"

namespace {

using WindowManager = GameTest;

// The Settings' Updates button opens the small store window over them, and its OK takes it away again.
TEST_F(WindowManager, TheStoreWindowOpensFromTheSettingsAndCloses) {
  start();
  tap({"SettingsBTN", "StoreCheckBTN"});
  EXPECT_TRUE(shows("STORECHECK"));
  EXPECT_FALSE(can_tap("SETTINGWND/CloseBTN")) << "the window is modal";
  expect_clean("store_check");
  tap("STORECHECK/OKBTN");
  EXPECT_FALSE(shows("STORECHECK"));
  EXPECT_TRUE(can_tap("SETTINGWND/CloseBTN"));
  expect_clean("settings");
}

}  // namespace
